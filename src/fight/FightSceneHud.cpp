/*
 * Puts the controls over a fight and keeps what they show in step with the hero, the purse and the
 * potions. initHud loads one layout, finds its widgets by name and shifts them from their laid-out
 * places to fit the screen; it runs without a hero, since the potion handlers look at Hero_ only
 * when clicked. The skill buttons live apart, on a layer of the scene itself that resetSkillLayer
 * rebuilds from heroes_ and Hero_, so both must be set by then. The potion labels follow four
 * timers, which updatePotionTimers lowers; buyResetMsg reloads the two for unlimited use from
 * storage.
 */
#include "actors/HeroArmature.h"
#include "app/MusicManager.h"
#include "data/DefaultsKeys.h"
#include "data/Tables.h"
#include "engine/action/Actions.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/Widgets.h"
#include "fight/AttackPad.h"
#include "fight/BuffBar.h"
#include "fight/ClearSkill.h"
#include "fight/ComboDisplay.h"
#include "fight/FightScene.h"
#include "fight/HeroMsgBox.h"
#include "fight/HudMetrics.h"
#include "fight/SkillButton.h"
#include "fight/VirtualStick.h"
#include "shop/RechargeDialog.h"
#include "ui/Spotlight.h"

namespace zeko {
namespace {

constexpr int kHudZOrder = 4;
constexpr int kSkillLayerZOrder = 10;
constexpr int kSkillRows = 4;
constexpr float kSlideSeconds = 0.5f;

/// Pausing and zooming are kept from the player during the first stages.
bool isBeginner() {
    constexpr int kLastBeginnerStage = 3;
    return UserDataTable::player()->getStageID() <= kLastBeginnerStage;
}

// Adds the shift to the place the layout gave the widget, so a second call for the same widget
// would move it twice.
template <class T>
T* shiftedChild(const Node* root, const char* name, Vec2 shift) {
    T* widget = ui::child<T>(root, name);
    widget->setPosition(widget->getPosition() + shift);
    return widget;
}

// A cooldown wins over unlimited use, and unlimited use wins over the stock. The cast drops the
// fraction: 4.7 seconds of cooldown show as 4, and the last part of a second shows as 0.
void showPotionState(ui::TextBMFont* label, float coolTime, float unlimitedTime, int stock) {
    label->setFntFile(coolTime > 0 || unlimitedTime > 0 ? hud::kTextFont : hud::kTitleFont);
    label->setGlyphScale(coolTime > 0 || unlimitedTime > 0 ? 0.8f : 0.7f);
    if (coolTime > 0) {
        label->setString(fmt::format("{}{}{}", CommonUtil::GetTextValue("cooling"), static_cast<int>(coolTime),
                                     CommonUtil::GetTextValue("second")));
    } else {
        label->setString(unlimitedTime > 0 ? CommonUtil::GetTextValue("infinitude") : std::to_string(stock));
    }
}

/// Answers whether the whole seconds, which are all that a label shows, have changed or the timer has run out.
bool countDown(float& seconds, float dt) {
    // A timer that has run out, and may rest a little below 0, is not lowered again, so its end is
    // reported once.
    if (seconds <= 0) return false;
    // With a step of 0.1, 3.05 becomes 2.95 and the floor falls from 3 to 2, so the answer is
    // true; 3.5 becomes 3.4 and the answer is false.
    const float before = std::exchange(seconds, seconds - dt);
    return seconds <= 0 || std::floor(seconds) != std::floor(before);
}

}  // namespace

void FightScene::initHud() {
    addTouchAreas();
    addKeyboard();
    // FightUINode_ has to be set this early because initPotionButtons reads it instead of taking
    // the root as an argument.
    Node* root = FightUINode_ = ui::loadLayout("scene/fightScene.csb");
    addChild(root, kHudZOrder);

    stick_ = std::make_unique<VirtualStick>(root);
    stick_->getRing()->setTouchEnabled(true);
    stick_->getRing()->addTouchEventListener(std::bind_front(&FightScene::leftTouchControl, this));
    attackPad_ = std::make_unique<AttackPad>(root);
    comboDisplay_ = std::make_unique<ComboDisplay>(root);
    buffBar_ = std::make_unique<BuffBar>(*this, root);
    clearSkill_ = std::make_unique<ClearSkill>(*this, shiftedChild<ui::Button>(root, "btClear", hud::toMiddle()));

    shiftedChild<ui::ImageView>(root, "imgTopBar", hud::toMiddle() + hud::lift())
        ->setScaleX(CommonUtil::getlongScreenScaleValue());
    initTopPanel(root);
    initPotionButtons();

    backButton_ = shiftedChild<ui::Button>(root, "btBack", hud::toRightEdge() + hud::lift());
    backButton_->addTouchEventListener(std::bind_front(&FightScene::touchControl, this));
    // Hidden in the normal mode alone, and there only up to stage 3; from stage 4 on it shows.
    backButton_->setVisible(GameMode_ != GameModeNormal || !isBeginner());

    expPanel_ = shiftedChild<ui::Layout>(root, "expPanel", hud::toMiddle());
    ExpLoadingBar_ = ui::child<ui::LoadingBar>(expPanel_, "expLoadingBar");

    scaleButton_ = shiftedChild<ui::Button>(root, "btScale", hud::toMiddle());
    scaleButton_->onClick([this] { onScaleButton(); });
    scaleButton_->setVisible((GameMode_ != GameModeTeach && GameMode_ != GameModeNormal) || !isBeginner());
    if (GameMode_ == GameModeMoku) UserDefault::getInstance()->setBool(keys::kIsScaleMinMap, true);
}

void FightScene::initTopPanel(Node* root) {
    constexpr Vec2 kSlideDown{0, -80};
    // Taking away a slide of -80 puts the panel 80 above its resting place, and the move below
    // brings it down by the same 80. Both use kSlideDown, so the panel still lands right if the
    // distance changes.
    topPanel_ = shiftedChild<ui::Layout>(root, "topMsgPanel", hud::toMiddle() + hud::lift() - kSlideDown);
    topPanel_->runAction(act::moveBy(kSlideSeconds, kSlideDown));
    // The panel as a whole keeps touches from the fight under it; its bar and its potions each answer one.
    for (ui::Widget* widget : std::initializer_list<ui::Widget*>{topPanel_, ui::child(topPanel_, "imgTopBar"),
                                                                 ui::child(topPanel_, "goodsPanel")}) {
        widget->setTouchEnabled(true);
        widget->addTouchEventListener(std::bind_front(&FightScene::touchControl, this));
    }
    GoldTextBMFont_ = ui::child<ui::TextBMFont>(topPanel_, "goldLabel");
    NowHeightTextBMFont_ = ui::child<ui::TextBMFont>(topPanel_, "nowHeightLabel");
    NowHeightTextBMFont_->setVisible(false);
}

void FightScene::initPotionButtons() {
    HpPropButton_ = shiftedChild<ui::Button>(FightUINode_, "btHpDrug", hud::lift());
    // Hero_ is read at the click, so the potion goes to whoever is in play then.
    HpPropButton_->onClick([this] { Hero_->usedHpDrug(); });
    HpPropTextBMFont_ = ui::child<ui::TextBMFont>(HpPropButton_, "hpPropBitmapFontLabel");
    MpPropButton_ = shiftedChild<ui::Button>(FightUINode_, "btMpDrug", hud::lift());
    MpPropButton_->onClick([this] { Hero_->usedMpDrug(); });
    MpPropTextBMFont_ = ui::child<ui::TextBMFont>(MpPropButton_, "mpPropBitmapFontLabel");
}

void FightScene::onScaleButton() {
    Spotlight::remove(this, scaleButton_);
    IsShowTip_ = false;
    playEffect(sounds::kButton);
    // The current scale decides, not the last choice: at 1 the map starts to shrink, while a press
    // halfway through, say at 0.8, turns it back towards full size.
    setZoomedOut(MapShowScale_ >= 1);
}

// Needs the skill layer, both hero boxes, the clear skill and the buff bar to exist, because it
// uses them unchecked. Touch is switched along with visibility for the widgets in the second list.
void FightScene::setShowUI(bool show) {
    for (Node* node :
         std::initializer_list<Node*>{HpPropButton_, MpPropButton_, HeroSkillLayer_, clearSkill_->getButton(),
                                      topPanel_, expPanel_, buffBar_->getPanel(), heroBoxes_[kHeroOne]}) {
        node->setVisible(show);
    }
    for (ui::Widget* widget : std::initializer_list<ui::Widget*>{HpPropButton_, MpPropButton_, clearSkill_->getButton(),
                                                                 scaleButton_, topPanel_}) {
        widget->setTouchEnabled(show);
    }
    // The second hero's box exists even while he is locked, so showing the controls must not
    // reveal it by mistake.
    heroBoxes_[kHeroTwo]->setVisible(show && IsUnLockHeroTwo_);
    scaleButton_->setVisible(show && !isBeginner());
    backButton_->setVisible(false);
}

void FightScene::updateHeroMsgBox() {
    // The heroes call this while they are still being made.
    for (HeroMsgBox* box : heroBoxes_) {
        if (box) box->updateMsg();
    }
}

void FightScene::resetTopPanel() {
    GoldTextBMFont_->setString(std::to_string(UserDataTable::player()->getGoldValue()));
}

void FightScene::resetGoodsListView() {
    showPotionState(HpPropTextBMFont_, HpPropsCoolTimes_, HpPropsUseTime_, UserPropsDataTable::getHpDrugPropsCount());
    showPotionState(MpPropTextBMFont_, MpPropsCoolTimes_, MpPropsUseTime_, UserPropsDataTable::getMpDrugPropsCount());
}

void FightScene::updatePotionTimers(float dt) {
    bool isChanged = false;
    for (float* timer : {&HpPropsUseTime_, &MpPropsUseTime_, &HpPropsCoolTimes_, &MpPropsCoolTimes_}) {
        // The call stands on the right of |= so that it runs for each timer; with a
        // short-circuiting || the timers after the first change would miss this step.
        isChanged |= countDown(*timer, dt);
    }
    // One redraw covers both labels, however many timers changed in this step.
    if (isChanged) resetGoodsListView();
}

void FightScene::buyResetMsg() {
    resetTopPanel();
    // The stored times replace the ones counted down in memory. Time spent since the last save
    // would come back, so updateDBData has to store the running values before anything is added to
    // them.
    HpPropsUseTime_ = UserDefault::getInstance()->getFloat(keys::kHpPropsUseTime);
    MpPropsUseTime_ = UserDefault::getInstance()->getFloat(keys::kMpPropsUseTime);
    buffBar_->refresh();
    // Each setter gets the value it already returns, so the call matters only for what the setter
    // does besides. A hero with no HP left is kept out of it.
    if (Hero_->getHPValue() > 0) Hero_->setHPValue(Hero_->getHPValue());
    Hero_->setMPValue(Hero_->getMPValue());
    resetGoodsListView();
    updateHeroMsgBox();
}

void FightScene::offerIngots(const char* toastKey) {
    // Stays set until the dialog's close callback clears it; the same callback redraws the gold.
    IsShowTip_ = true;
    auto* packs = RechargeDialog::createDialog();
    packs->setCloseCallback([this] {
        IsShowTip_ = false;
        resetTopPanel();
    });
    packs->show(this);
    CommonUtil::showToast(CommonUtil::GetTextValue(toastKey));
}

// Builds a fresh set while skillButtons_ still holds the old one, from which running cooldowns are
// copied. The caller must therefore not clear the old set first.
FightScene::SkillButtons FightScene::createSkillButtons(int heroIndex) {
    SkillButtons buttons;
    for (int skillID = 0; skillID < kSkillsPerHero; ++skillID) {
        auto* skill = ActorSkillDataTable::getActorSkillData(heroIndex, skillID);
        // Skips a skill that has no data, has not reached level 1 or is not an active one.
        if (!skill || skill->getLevel() < 1 || !skill->getIsActiveSkills()) continue;

        auto* button = SkillButton::createSkillButton(this, skill);
        // The height follows the number of buttons made so far, not the skill's id, so a skipped
        // skill leaves no gap: the first four stand at 220, 300, 380 and 460.
        button->setPosition({CommonUtil::getVisibleSize().width - 64, 220 + buttons.size() % kSkillRows * 80});
        button->addTouchEventListener(std::bind_front(&FightScene::touchControl, this));
        // Compares with the MP of the hero who owns the skill, who need not be the one in play.
        button->setAvailable(heroes_[heroIndex]->getMPValue() >= skill->getUseMPValue());
        for (const SkillButton* old : skillButtons_[heroIndex]) {
            if (old->getSkillData()->getSkillID() != skillID) continue;
            // Without this, rebuilding the layer in the middle of a fight would make a cooling
            // skill ready at once.
            button->setCoolTimeValue(old->getCoolTimeValue());
            button->resetSkillStatus();
        }
        buttons.emplace_back(button);
    }
    return buttons;
}

void FightScene::resetSkillLayer() {
    // A button that goes from under a finger never hears it lift, and the hero would go on blocking.
    for (const SkillButtons& buttons : skillButtons_) {
        if (std::ranges::any_of(buttons, [](const SkillButton* old) { return old->getIsHeld(); }))
            endAttackTouch(false);
    }
    // The new set is complete before the assignment lets go of the old one, which
    // createSkillButtons reads.
    for (const int heroIndex : {kHeroOne, kHeroTwo}) skillButtons_[heroIndex] = createSkillButtons(heroIndex);

    if (HeroSkillLayer_) HeroSkillLayer_->removeFromParent();
    HeroSkillLayer_ = Layer::create();
    addChild(HeroSkillLayer_, kSkillLayerZOrder);
    // Buttons are made for both heroes, but only those of the hero in play go on the layer.
    for (SkillButton* button : skillButtons_[Hero_->getActorType()]) HeroSkillLayer_->addChild(button);

    // The tutorial teaches no skills, and parks them off the screen.
    HeroSkillLayer_->setPositionX(GameMode_ == GameModeTeach ? 2560 : 250);
    // The layer starts 250 to the right and slides to 0, where the buttons' own positions hold.
    if (GameMode_ != GameModeTeach) HeroSkillLayer_->runAction(act::moveTo(kSlideSeconds, {0, 0}));
}

void FightScene::refreshSkillButtons(int mp) {
    if (!Hero_ || GameMode_ == GameModeTeach) return;
    for (SkillButton* button : skillButtons_[Hero_->getActorType()]) {
        // A cooling button is left alone, so a gain of MP cannot make it available before its
        // cooldown ends.
        if (!button->getIsCooling()) button->setAvailable(mp >= button->getSkillData()->getUseMPValue());
    }
}

}  // namespace zeko
