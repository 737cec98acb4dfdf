/*
 * Builds and refreshes a hero's panel in the HUD. Its look hangs on whether its hero is the one
 * the scene steers now, which is asked afresh each time and not stored: updateMsg sets size,
 * details and gauges by it, and changePoint slides the panel towards the other role. A tap hands
 * the switch to the scene's changeHero.
 */
#include "fight/HeroMsgBox.h"

#include "actors/HeroArmature.h"
#include "app/MusicManager.h"
#include "data/ActorDataTable.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widgets.h"
#include "fight/FightScene.h"
#include "fight/HudMetrics.h"
#include "ui/Spotlight.h"

namespace zeko {
namespace {

constexpr float kPartnerScale = 0.75f;
// These must match node names in the layout. The icon, its frame and the level are not listed, so
// the partner's panel keeps them.
constexpr const char* kDetailNames[] = {"imgActorBox",  "imgHpBarBox",    "hpLoadingBar",      "imgMpBarBox",
                                        "mpLoadingBar", "slayLoadingBar", "hpBitmapFontLabel", "mpBitmapFontLabel"};

}  // namespace

HeroMsgBox* HeroMsgBox::createMsgBox(FightScene* scene, HeroArmature* hero) {
    auto* box = make<HeroMsgBox>();
    // The hero must be set before initMsgBox, which takes the panel's name and icon from his ID.
    box->setHero(hero);
    box->setFightScene(scene);
    box->initMsgBox();
    return box;
}

Vec2 HeroMsgBox::slot(bool isSteered) {
    // On a screen 40 taller than the design size, both slots rise from 480 to 520.
    return Vec2(isSteered ? 6 : 306, 480) + hud::lift();
}

void HeroMsgBox::initMsgBox() {
    const int heroID = Hero_->getActorData()->getHeroID();
    Node* root = ui::loadLayout("scene/actorStatusBox.csb");
    addChild(root);
    setName(fmt::format("heroMsgBox{}", heroID));
    setAnchorPoint({0, 0.5f});
    setContentSize(root->getContentSize());

    for (const char* name : kDetailNames) details_.push_back(ui::child(root, name));
    ui::child<ui::ImageView>(root, "imgActorIcon")
        ->loadTexture(fmt::format("ui/fightScene/imgUI_actorIcon_{}.png", heroID));
    portraitFrame_ = ui::child<ui::ImageView>(root, "imgActorIconBg");
    levelLabel_ = ui::child<ui::TextBMFont>(root, "levelBitmapFontLabel");
    slayBar_ = ui::child<ui::LoadingBar>(root, "slayLoadingBar");
    hp_ = {ui::child<ui::LoadingBar>(root, "hpLoadingBar"), ui::child<ui::TextBMFont>(root, "hpBitmapFontLabel")};
    mp_ = {ui::child<ui::LoadingBar>(root, "mpLoadingBar"), ui::child<ui::TextBMFont>(root, "mpBitmapFontLabel")};

    touchPanel_ = ui::child(root, "touchPanel");
    touchPanel_->setTouchEnabled(true);
    touchPanel_->onClick([this] { onTap(); });
}

bool HeroMsgBox::isSteered() const {
    return FightScene_->getHero() == Hero_;
}

void HeroMsgBox::onTap() {
    // A slide from changePoint counts as a running action, so a second tap during it is ignored.
    if (getNumberOfRunningActions() > 0 || !FightScene_->acceptsTouches()) return;
    playEffect(sounds::kButton);
    FightScene_->changeHero();
    Spotlight::remove(FightScene_, touchPanel_);
}

void HeroMsgBox::showDetails(bool show) {
    for (Node* detail : details_) detail->setVisible(show);
}

void HeroMsgBox::Gauge::show(int value, int maximum) const {
    // A maximum of 0 empties the bar instead of dividing by it; 50 of 200 gives 25.
    bar->setPercent(maximum > 0 ? 100.f * value / maximum : 0);
    label->setString(fmt::format("{}/{}", value, maximum));
}

void HeroMsgBox::updateMsg() {
    showDetails(isSteered());
    setScale(isSteered() ? 1 : kPartnerScale);
    levelLabel_->setString(std::to_string(Hero_->getActorData()->getLevel()));
    hp_.show(Hero_->getHPValue(), Hero_->getTempHPValue());
    mp_.show(Hero_->getMPValue(), Hero_->getTempMPValue());
    slayBar_->setPercent(Hero_->getSlayValue());
}

void HeroMsgBox::changePoint() {
    // The steered hero has not changed yet, so the panel not steered now is the one coming in,
    // from x 306 to 6.
    const bool comesIn = !isSteered();
    if (!comesIn) showDetails(false);
    stopAllActions();
    runAction(act::spawn(act::scaleTo(0.5f, comesIn ? 1 : kPartnerScale),
                         act::ease(Ease::BackInOut, act::moveTo(1, slot(comesIn)))));
}

}  // namespace zeko
