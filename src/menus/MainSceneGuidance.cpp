// The badges on the world map's buttons, and the spotlights that lead a new player from one screen to the next.

#include <algorithm>

#include "app/MusicManager.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/Tables.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Widgets.h"
#include "menus/MainScene.h"
#include "menus/MapTips.h"
#include "ui/Spotlight.h"

namespace zeko {
namespace {

constexpr const char* kSparksName = "ItemRoundEffectBox";
/// Sets the sparks of a learnable skill apart from those of the other buttons.
constexpr int kSkillSparksTag = 10001;

// The stages at which a lesson is given.
constexpr int kRankUpStage = 4;
constexpr int kStoreStage = 5;
constexpr int kVxStage = 7;

void unmark(ui::Button* button) {
    if (!button) return;
    KZBaseLayer::removeTipIcon(button);
    button->removeChildByName(kSparksName);
}

/// Shows that something is waiting behind the button. The sparks keep the button's own depth: raised above everything,
/// those of the buttons that a spotlight leaves dark would shine through its shade and through every screen over the
/// map.
ui::Button* mark(ui::Button* button, int sparksTag = Node::kNoTag) {
    unmark(button);
    Node* sparks = MapScreen::addSparks(button);
    sparks->setName(kSparksName);
    sparks->setTag(sparksTag);
    KZBaseLayer::addTipIcon(button);
    return button;
}

bool isClaimable(const UserTaskDataTable& task) {
    return task.getProgressValue() >= 1 && task.isComplete() && !task.getIsReceiveReward();
}

bool isLearnable(const ActorSkillDataTable& skill) {
    if (skill.getHeroID() == kHeroTwo && !flags::isSet(keys::kIsUnLockHeroTwo)) return false;
    const ActorDataTable* hero = ActorDataTable::hero(skill.getHeroID());
    return hero && hero->getLevel() >= skill.getNeedHeroLevel() && skill.getLevel() == 0 &&
           UserDataTable::player()->getGoldValue() >= skill.getUpgradeGoldValue();
}

}  // namespace

void MainScene::checkMenuTip() {
    setMusicLowered(false);
    removeSpotlight();
    ++guideRound_;
    for (ui::Button* button : {taskButton_, actorButton_, skillButton_, drugButton_, blackStoreButton_}) unmark(button);
    const auto guide = chooseGuide();
    if (!guide) return;
    if (guide->onceKey) flags::set(guide->onceKey);
    // The back key would leave the map from under the spotlight; the screen that the lit button opens gives it back.
    removeKeyEventListener();
    const bool onMenuRow =
        guide->button != firstChapterButton_ && guide->button != signButton_ && guide->button != activityButton_;
    if (!onMenuRow) return showGuideWhenUncovered(*guide);
    // Built once the caller has finished, when the menu row has settled into place, unless a later check or a tap
    // has come first.
    Scheduler::post(keepAlive(this, [this, guide = *guide, round = guideRound_] {
        if (round == guideRound_) showGuideWhenUncovered(guide);
    }));
}

void MainScene::showGuideWhenUncovered(const Guide& guide) {
    // A lit button would shine through a talk or dialog over the map, so the spotlight waits for it.
    if (!isCovered() && acceptsTaps()) return showGuide(guide);
    whenUncovered([this, guide] { showGuide(guide); });
}

std::optional<MainScene::Guide> MainScene::chooseGuide() {
    if (const auto start = guideToStage(0, tips::kFirstChapter)) return start;
    skillTipHeroIndex_ = kNoHero;
    for (const auto check : {&MainScene::checkEquipment, &MainScene::checkTasks, &MainScene::checkSkills,
                             &MainScene::checkFirstVisits, &MainScene::checkLaterLessons}) {
        if (const auto guide = (this->*check)()) return guide;
    }
    return {};
}

std::optional<MainScene::Guide> MainScene::guideToStage(int stageID, int tipID) const {
    if (getProgress() != stageID || flags::isSet(keys::isFinishStartStage(stageID))) return {};
    return Guide{firstChapterButton_, tipID};
}

std::optional<MainScene::Guide> MainScene::checkEquipment() {
    if (!flags::isSet(keys::kIsFinishEquipmentOpt)) {
        constexpr int kFirstFind = equipment::id(kHeroOne, eq_sort::kMissItem, 0);
        // Each first find calls out for itself.
        const auto finds = std::ranges::count_if(UserEquipmentDataTable::getDataList(),
                                                 [](const auto& piece) { return piece->getEqID() == kFirstFind; });
        for (auto i = 0; i < finds; ++i) playEffect("audio/optBackPackSound.mp3");
        if (finds > 0) return Guide{mark(actorButton_), tips::kFirstEquipment};
    } else if (getProgress() == kRankUpStage && !flags::isSet(keys::kIsFinishShengJieOpt)) {
        return Guide{mark(actorButton_), tips::kRankUp};
    } else if (getProgress() == kVxStage && !flags::isSet(keys::kIsFinishVxTeachTip)) {
        return Guide{mark(actorButton_), tips::kVxEquipment};
    }
    return {};
}

std::optional<MainScene::Guide> MainScene::checkTasks() {
    const bool knowsTasks = flags::isSet(keys::kIsFinishTaskOpt);
    const bool hasReward = std::ranges::any_of(UserTaskDataTable::getDataList(), [knowsTasks](const auto& row) {
        return isClaimable(*row) && (knowsTasks || (row->getTaskType() == task::kMain && row->getTaskID() == 0));
    });
    if (!hasReward) return {};
    mark(taskButton_);
    if (knowsTasks) return {};
    playEffect("audio/optTaskSound.mp3");
    return Guide{taskButton_, tips::kFirstTask};
}

std::optional<MainScene::Guide> MainScene::checkSkills() {
    if (!skillButton_) return {};
    const auto& skills = ActorSkillDataTable::getDataList();
    const auto skill = std::ranges::find_if(skills, [](const auto& row) { return isLearnable(*row); });
    if (skill == skills.end()) {
        skillTipHeroIndex_ = UserDefault::getInstance()->getInt(keys::kNowSelHeroID);
        return {};
    }
    skillTipHeroIndex_ = (*skill)->getHeroID();
    mark(skillButton_, kSkillSparksTag);
    if (flags::isSet(keys::kIsFinishSkillOpt)) return {};
    return Guide{skillButton_, tips::kFirstSkill};
}

std::optional<MainScene::Guide> MainScene::checkFirstVisits() {
    if (const auto guide = guideToStage(2, tips::kStage2)) return guide;
    if (drugButton_ && !flags::isSet(keys::kIsFinishDrugOpt)) {
        playEffect("audio/optDrugSound.mp3");
        return Guide{mark(drugButton_), tips::kPotions};
    }
    if (const auto guide = guideToStage(3, tips::kStage3)) return guide;
    if (getProgress() == kStoreStage && !flags::isSet(keys::kIsFinishStoreOpt))
        return Guide{mark(storeButton_), tips::kStore};
    if (blackStoreButton_ && !flags::isSet(keys::kIsFinishBlackStoreOpt)) {
        playEffect("audio/optBlackStoreSound.mp3");
        return Guide{mark(blackStoreButton_), tips::kBlackStore};
    }
    return {};
}

std::optional<MainScene::Guide> MainScene::checkLaterLessons() {
    if (getProgress() < kRankUpStage) return {};
    if (!flags::isSet(keys::kIsFinishStartStageSkill4))
        return Guide{
            .button = mark(skillButton_), .tipID = tips::kMoreSkills, .onceKey = keys::kIsFinishStartStageSkill4};
    if (!flags::isSet(keys::kIsFinishStartStageTask4))
        return Guide{.button = mark(taskButton_), .tipID = tips::kMoreTasks, .onceKey = keys::kIsFinishStartStageTask4};
    if (const auto guide = guideToStage(4, tips::kStage4)) return guide;
    if (signButton_ && signButton_->isVisible() && !flags::isSet(keys::kIsFinishSign))
        return Guide{.button = signButton_, .tipID = tips::kSignIn, .onceKey = keys::kIsFinishSign};
    if (!flags::isSet(keys::kIsFinishShare)) return Guide{activityButton_, tips::kShare};
    return guideToStage(5, tips::kStage5);
}

void MainScene::showGuide(const Guide& guide) {
    constexpr float kHoleScale = 1.05f;
    // Again, since a dialog that the spotlight waited for may have given the key back as it closed.
    removeKeyEventListener();
    setMusicLowered(true);

    if (guide.button != firstChapterButton_) {
        return showSpotlight(
            {.target = guide.button, .point = centerOf(guide.button), .tipID = guide.tipID, .holeScale = kHoleScale});
    }
    // The chapter's hole has a shape of its own, which takes in the title too.
    scrollTo(guide.button);
    auto* hole = ui::child<ui::Button>(guide.button, guide.button->getName());
    // The hand points down at the top of the picture; lower, the lit chapter would hide it.
    const Vec2 point = centerOf(guide.button) + Vec2(0, guide.button->getContentSize().height / 2);
    showSpotlight({.target = hole,
                   .touched = guide.button,
                   .point = point,
                   .tipID = guide.tipID,
                   .holeOffset = centerOf(hole) - point},
                  ui::child(getMapScrollView(), "btStageTitle_0"));
}

}  // namespace zeko
