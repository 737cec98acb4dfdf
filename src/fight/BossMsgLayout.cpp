#include "fight/BossMsgLayout.h"

#include "actors/ActorBase.h"
#include "data/BossDataTable.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widgets.h"
#include "fight/FightScene.h"
#include "fight/HudMetrics.h"
#include "foes/BossBase.h"

namespace zeko {
namespace {

constexpr Vec2 kBarCorner{80, 10};
constexpr const char* kBarPicture = "ui/imgBossHPBarFg.png";

template <class T>
T* addAtCorner(Node* parent, T* widget, Vec2 corner) {
    widget->setAnchorPoint({0, 0});
    widget->setPosition(corner);
    parent->addChild(widget);
    return widget;
}

}  // namespace

BossMsgLayout* BossMsgLayout::createBossMsgLayout(FightScene* scene, int maxHP) {
    auto* layout = make<BossMsgLayout>();
    layout->setFightScene(scene);
    layout->setMaxHPValue(maxHP);
    layout->initMsg(*static_cast<BossBase*>(scene->getNowBossArmature())->getBossData());
    return layout;
}

void BossMsgLayout::initMsg(const BossDataTable& boss) {
    // The endless floors' bosses come several at a time, so the bar names none of them.
    const bool isNameless = isEndlessMode(FightScene_->getGameMode());
    setPosition(Vec2(420, 500) + hud::lift());

    addAtCorner(this, ui::ImageView::create("ui/imgBossHPBarBg.png"), kBarCorner);
    auto* emptyBar = addAtCorner(this, ui::LoadingBar::create(kBarPicture), kBarCorner);
    CommonUtil::AddColorGray(emptyBar);
    emptyBar->setOpacity(160);
    hpBar_ = addAtCorner(this, ui::LoadingBar::create(kBarPicture), kBarCorner);

    // Our portraits are round medallions drawn to sit over the bar's left end, so the portrait comes after the bars.
    if (!isNameless) {
        auto* portrait = ui::ImageView::create(fmt::format("ui/bossIcon{}.png", boss.getID()));
        portrait->setFixedSize({100, 100});
        addAtCorner(this, portrait, {0, 0});
    }

    const std::string caption = fmt::format("Lv{} .{}", boss.getLevel(), isNameless ? "万魔" : boss.getName());
    CommonUtil::setTextOutLine(addAtCorner(this, ui::Text::create(caption, {}, 28), {100, 48}), {75, 58, 0, 255}, 1);

    hpLabel_ = ui::TextBMFont::create({}, hud::kTextFont);
    hpLabel_->setColor({68, 0, 0});
    hpLabel_->setOpacity(160);
    hpLabel_->setScale(1.1f);
    hpLabel_->setPosition({264, 28});
    addChild(hpLabel_, 0, "hpTextBMFont");
    fullBarHP_ = MaxHPValue_;
    setHpValue(MaxHPValue_);
}

void BossMsgLayout::setHpValue(int hp) {
    hpBar_->setVisible(true);
    hpBar_->setPercent(fullBarHP_ > 0 ? static_cast<float>(int64_t{hp} * 100 / fullBarHP_) : 0);
    hpLabel_->setString(fmt::format("{} / {}", hp, MaxHPValue_));
}

void BossMsgLayout::doRunAway(bool blink) {
    hpBar_->stopAllActions();
    // A blink stopped half-way would leave the bar hidden until the boss is next hit.
    hpBar_->setVisible(true);
    if (blink) hpBar_->runAction(act::forever(act::blink(0.5f, 3)));
}

}  // namespace zeko
