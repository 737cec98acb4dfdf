// The chapter map's two gift buttons, its running boosts and its guidance.

#include <algorithm>

#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/Tables.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widgets.h"
#include "menus/MainScene.h"
#include "menus/MapTips.h"
#include "menus/SelStageScene.h"
#include "shop/GiftDialog.h"
#include "ui/Spotlight.h"

namespace zeko {
namespace {

/// The stage from which the online-time gift is offered and the tower is shown.
constexpr int kSeasonedStage = 6;
constexpr const char* kBoostLabelName = "overTimeTextBMFont";

int nextLevelGift() {
    return UserDefault::getInstance()->getInt(keys::kLevelGiftRewardID);
}

bool isLevelGiftOffered() {
    constexpr int kLastLevelGift = 28;
    return nextLevelGift() <= kLastLevelGift && flags::isSet(keys::kIsUnLockHeroTwo) &&
           flags::isSet(keys::kIsFinishFirstTimeRewardTip);
}

/// The badge follows the gift; the sparks stay once they are there.
void showReady(ui::Button* button, bool ready) {
    constexpr const char* kSparksName = "roundEffectBox";
    if (!ready) return KZBaseLayer::removeTipIcon(button);
    if (!button->getChildByName(kSparksName)) MapScreen::addSparks(button)->setName(kSparksName);
    if (!button->getChildByTag(tags::kTipIcon)) KZBaseLayer::addTipIcon(button);
}

std::string formatCountdown(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("0{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

Node* createBoostIcon(const std::string& picture, int slot) {
    constexpr Vec2 kFirstSlot{80, 24};
    constexpr float kPitch = 120;
    auto* icon = ui::ImageView::create(picture);
    icon->setAnchorPoint({0.5f, 0});
    icon->setPosition(kFirstSlot + Vec2(kPitch * static_cast<float>(slot), 0));
    icon->setScale(0.85f);

    auto* glow = ui::ImageView::create(picture);
    glow->setPosition(icon->getContentSize().center());
    glow->runAction(
        act::forever(act::sequence(act::spawn(act::fadeOut(0.5f), act::scaleTo(0.5f, 1.25f)),
                                   act::spawn(act::fadeIn(0.01f), act::scaleTo(0.01f, 1)), act::delay(0.25f))));
    icon->addChild(glow);

    auto* label = ui::TextBMFont::create({}, "fonts/zekoNormalText.fnt");
    label->setPosition({icon->getContentSize().width / 2 + 6, -4});
    label->setColor({255, 237, 204});
    label->setScale(0.9f);
    icon->addChild(label, 0, kBoostLabelName);
    return icon;
}

}  // namespace

void SelStageScene::initTimeReward() {
    constexpr float kTickSeconds = 0.1f;
    timeRewardButton_ = wireButton("btTimeReward", Edge::Left, [this] { openGift(gift::kOnlineTimePage); });
    timeRewardButton_->setVisible(getProgress() >= kSeasonedStage);

    auto* label = ui::child<ui::TextWidget>(timeRewardButton_, "timeBitmapFontLabel");
    label->setString(formatCountdown(mainScene_->getTimeRewardTime()));
    // The badge waits for the next refresh of the top panel; the countdown only offers the introduction.
    label->schedule("countdown", kTickSeconds, [this, label](float) {
        label->setString(formatCountdown(mainScene_->getTimeRewardTime()));
        if (!isShowRewardTip_ && !isShowStageTip_) checkShowFirstTimeRewardTip();
    });
    if (isTimeGiftReady()) {
        MapScreen::addSparks(timeRewardButton_);
        KZBaseLayer::addTipIcon(timeRewardButton_);
    }
}

bool SelStageScene::isTimeGiftReady() const {
    return mainScene_->getTimeRewardTime() <= 0;
}

void SelStageScene::initLevelReward() {
    levelRewardButton_ = wireButton("btLevelReward", Edge::Left, [this] { openGift(gift::kLevelPage); });
    if (isLevelGiftOffered())
        showGiftSpotlight(levelRewardButton_, tips::kLevelGift, keys::kIsFinishFirstLevelRewardTip);
}

void SelStageScene::checkShowFirstTimeRewardTip() {
    if (isTimeGiftReady() && timeRewardButton_->isVisible())
        showGiftSpotlight(timeRewardButton_, tips::kTimeGift, keys::kIsFinishFirstTimeRewardTip);
}

void SelStageScene::showGiftSpotlight(ui::Button* button, int tipID, const char* onceKey) {
    if (flags::isSet(onceKey)) return;
    isShowRewardTip_ = true;
    whenUncovered([this, button, tipID, onceKey] {
        flags::set(onceKey);
        Spotlight spotlight = Spotlight::fromBelow(button, centerOf(button));
        spotlight.tipID = tipID;
        showSpotlight(spotlight);
    });
}

void SelStageScene::checkButtonTip() {
    showReady(timeRewardButton_, isTimeGiftReady());
    // Ready by the same rule as the gift dialog's, on the lower of the two heroes' levels: a badge that a claim would
    // answer with "level not reached" would only mislead.
    showReady(levelRewardButton_, GiftDialog::hasLevelForNextGift());
    // Never shown from here: a visit on which it first appears introduces it.
    if (!isLevelGiftOffered()) levelRewardButton_->setVisible(false);
}

void SelStageScene::showBoosts() {
    struct Boost {
        int propsID;
        const char* name;
        const char* picture;
    };
    static constexpr Boost kBoosts[] = {
        {props::kExpBoost, "expPropsImageView", "ui/goods/props/3-0.png"},
        {props::kDamageBoost, "hurtPropsImageView", "ui/goods/props/3-1.png"},
        {props::kAttackSpeedBoost, "attackSpeedPropsImageView", "ui/goods/props/3-2.png"}};

    // Laid out afresh, since a boost bought meanwhile may take an earlier slot.
    int slot = 0;
    for (const Boost& boost : kBoosts) {
        root_->removeChildByName(boost.name);
        const int seconds = UserPropsDataTable::getStock(boost.propsID);
        if (seconds <= 0) continue;
        Node* icon = createBoostIcon(boost.picture, slot++);
        ui::child<ui::TextWidget>(icon, kBoostLabelName)->setString(fmt::format("剩余{}分钟", seconds / 60));
        root_->addChild(icon, 0, boost.name);
    }
}

void SelStageScene::checkStageTip() {
    static constexpr std::pair<int, int> kStageTips[] = {
        {0, tips::kStage0}, {2, tips::kStage2}, {3, tips::kStage3}, {4, tips::kStage4}, {5, tips::kStage5}};

    const int stage = getProgress();
    if (stage >= kSeasonedStage) {
        auto* tower = ui::find<ui::Button>(getMapScrollView(), "btTaskStage");
        if (tower && !flags::isSet(keys::kIsFinishTaskStageOpt)) showTowerSpotlight(tower);
        return;
    }
    // The boss rush has buttons of the same names, and its fights would be refused for ever.
    if (bigStageID_ != 0 || flags::isSet(keys::isFinishStartStage(stage))) return;
    if (stage == 0 && isTimeGiftReady()) return;
    for (const auto& [stageID, tipID] : kStageTips) {
        if (stageID == stage) showStageSpotlight(getStageButton(stage), tipID);
    }
}

void SelStageScene::showStageSpotlight(ui::Button* button, int tipID) {
    guideTo(button, {.target = button, .tipID = tipID, .holeScale = 1.5f});
}

void SelStageScene::showTowerSpotlight(ui::Button* tower) {
    auto* hole = ui::child<ui::Button>(tower, "btTaskStage");
    // The hand points down at the tower's top, since the lit tower would hide it anywhere lower.
    const Vec2 top(0, tower->getContentSize().height / 2);
    guideTo(tower, {.target = hole,
                    .touched = tower,
                    .point = top,
                    .tipID = tips::kTower,
                    .tipOffsetY = -200,
                    .holeScale = 0.85f,
                    .holeOffset = -top});
}

void SelStageScene::guideTo(ui::Button* button, const Spotlight& spotlight) {
    isShowStageTip_ = true;
    removeSpotlight();
    whenUncovered([this, button, spotlight] {
        scrollTo(button);
        Spotlight placed = spotlight;
        placed.point += centerOf(button);
        showSpotlight(placed);
        setMusicLowered(true);
    });
}

}  // namespace zeko
