/*
 * Brings a fight to its end once the foes are gone, by a different path for each kind of mode.
 * checkMode hands the time step to the path of the current mode, which runs EndTime_ down to zero
 * before it opens an exit, sets a win or ends the climb. While EndTime_ still equals kEndCountdown
 * the ending has not begun, and that test lets the banner, the sweep and the saving of a floor
 * happen once. climbOf supplies the save keys, so that recordClearedFloor and finishAllFloors
 * write to the same climb.
 */
#include "actors/NextStageEnterArmature.h"
#include "app/CommonUtil.h"
#include "app/LoadingScene.h"
#include "data/DBManager.h"
#include "data/DefaultsKeys.h"
#include "data/TaskDataTable.h"
#include "engine/action/Actions.h"
#include "engine/io/UserDefault.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/Widgets.h"
#include "fight/FightScene.h"
#include "fight/StageEvents.h"
#include "fight/StageMaps.h"
#include "fight/WaveSpawner.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "ui/TipDialog.h"

namespace zeko {
namespace {

/// Seconds of the end countdown that are left when the closing talk begins.
constexpr float kClosingTalkTime = 1.5f;
constexpr float kSweepSpacing = 0.5f;
/// Above the HUD and the skill buttons, under the dialogs: the cover is there to darken the whole fight and to take
/// every touch, which it could not do beneath the buttons. It spans the view as it is, and the banner stands in its
/// middle unstretched, so that both look the same on a wide screen as on a narrow one.
constexpr int kEndCoverZOrder = 100;

/// The run of floors that a fight belongs to.
struct Climb {
    int floorCount;
    std::string floorKey;
    std::string difficultyKey;
    int difficulty;
    int achievement;
    const char* completedText;
};

// Every mode but the task modes gets the endless climb, so this is meant for floor modes alone.
// Tower 0 has achievement 12 and tower 4 has 16, just below the 17 of the endless climb.
Climb climbOf(const FightScene& scene) {
    constexpr int kFirstTowerAchievement = 12;
    constexpr int kEndlessAchievement = 17;
    const int tower = scene.getStageID();
    if (isTaskMode(scene.getGameMode())) {
        return {100,
                keys::taskStageDanValue(tower),
                keys::taskStageDanValueLevel(tower),
                scene.getTaskStageDanValueLevel(),
                kFirstTowerAchievement + tower,
                "你已成功通过100层炼狱，下次进入副本将重置为1层，并加强所有层次难度"};
    }
    return {50,
            keys::kEndlessStageDanValue,
            keys::kEndlessStageDanValueLevel,
            scene.getEndlessStageDanValueLevel(),
            kEndlessAchievement,
            "你已成功通过50层炼狱，下次进入关卡将重置为1层，并加强所有层次难度"};
}

}  // namespace

bool FightScene::checkMode(float dt) {
    if (GameMode_ == GameModeNormal) return checkNormalStage(dt);
    if (isTaskMode(GameMode_) || isEndlessMode(GameMode_)) return checkFloor(dt);
    if (GameMode_ == GameModeMoku) checkBossRush(dt);
    return true;
}

bool FightScene::checkNormalStage(float dt) {
    // The order matters: the waves advance on every call, but checkWinDropGoods, which sends
    // pickups flying, is reached only when the waves are done and no enemy is left.
    const bool isCleared = waves_->updateStage(dt) && isNotEnemy() && checkWinDropGoods() && !hasLivingBoss();
    if (!isCleared) return true;

    events_->onMapCleared();
    const bool isLastMap = stage_maps::isLastMap(StageID_, SceneID_);
    // The exact comparison works because EndTime_ is untouched until the subtraction below.
    if (isLastMap && EndTime_ == kEndCountdown) playEndAnimation();
    EndTime_ -= dt;

    // std::exchange sets the flag while reading it, so the talk starts only once. It is asked for
    // by the stage id plus one.
    if (isLastMap && EndTime_ <= kClosingTalkTime && !std::exchange(isEndDialogueShown_, true)) {
        if (StageID_ < kStageCount) playTalk(StageID_ + 1, story::kClosingEvent);
    }
    if (EndTime_ > 0) return true;

    if (!isLastMap) {
        openExit();
        events_->onExitOpened();
    } else if (events_->offerPetGift()) {
        // With a pet gift on offer the win is not set here, and this is the only way to return
        // false.
        return false;
    } else {
        setGameStatus(GameStatusWin);
    }
    return true;
}

// Returns true while the floor is contested, and false through the countdown, the pickups and the
// exit.
bool FightScene::checkFloor(float dt) {
    const auto isMainEnemy = [](const ActorBase* actor) {
        return actor->isEnemy() && actor->getActorType() >= WaveSpawner::kFirstMainEnemy;
    };
    // Kills do not lower the count here: it falls to zero in one step, when no main enemy is left
    // among the actors.
    if (isTaskMode(GameMode_) && std::ranges::none_of(findActors<ActorBase>(), isMainEnemy))
        TaskStageMainEnemyCount_ = 0;
    if (isFloorContested()) {
        waves_->updateFloor(dt);
        return true;
    }

    if (EndTime_ == kEndCountdown) {
        // A tower's boss has taken its minions with it already.
        if (isEndlessMode(GameMode_) || !nowBoss_) sweepFoes();
        recordClearedFloor();
    }
    EndTime_ -= dt;
    // Pickups are called in only after the countdown, and later calls repeat the check until none
    // is left to fly.
    if (EndTime_ > 0 || !checkWinDropGoods()) return false;

    // SceneID_ counts from zero: of 50 floors, 48 still opens an exit (49 < 50) and 49 is the
    // last.
    if (SceneID_ + 1 < climbOf(*this).floorCount) {
        backButton_->setVisible(true);
        openExit();
    } else {
        finishAllFloors();
    }
    return false;
}

void FightScene::checkBossRush(float dt) {
    // The test of EndTime_ keeps a finished countdown from starting the ending again.
    if (MokuStageBossCount_ > 0 || EndTime_ <= 0) return;
    EndTime_ -= dt;
    if (EndTime_ <= 0 && !events_->playPrincessEnding()) setGameStatus(GameStatusWin);
}

void FightScene::playEndAnimation() {
    // Stays set until the banner reports "dead" and the cover has waited 0.5 and faded for 0.25
    // seconds.
    IsShowTip_ = true;
    auto* cover = ui::Layout::create(CommonUtil::getVisibleSize());
    cover->setBackgroundColor({colors::kBlack, 160});
    cover->setOpacity(0);
    cover->setTouchEnabled(true);
    addChild(cover, kEndCoverZOrder);

    const auto liftCover = [this, cover](const std::string& event) {
        if (event != "dead") return;
        cover->runAction(act::sequence(act::delay(0.5f), act::fadeOut(0.25f), act::call([this] { IsShowTip_ = false; }),
                                       act::removeSelf()));
    };
    const auto showBanner = [cover, liftCover] {
        auto* banner = Armature::createPlaying("ZEKO2-GameEnd");
        banner->setPosition(cover->getContentSize().center());
        banner->setEventListener(liftCover);
        cover->addChild(banner);
    };
    cover->runAction(act::sequence(act::fadeIn(0.5f), act::call(showBanner)));
}

// Foes die one after another: three of them at 0, 0.5 and 1 second. Those already dead take up no
// slot.
void FightScene::sweepFoes() {
    float delay = 0;
    for (ActorBase* actor : findActors<ActorBase>()) {
        if (actor->isFriendly() || actor->isIn(ActorBase::StatusDead)) continue;
        actor->runAction(act::after(delay, [actor] { actor->setStatus(ActorBase::StatusDead); }));
        delay += kSweepSpacing;
    }
}

void FightScene::recordClearedFloor() {
    const Climb climb = climbOf(*this);
    // After the last floor the saved one wraps to zero, as (49 + 1) % 50, while the achievement
    // gets the full 50.
    UserDefault::getInstance()->setInt(climb.floorKey, (SceneID_ + 1) % climb.floorCount);
    DBManager::setTaskPercent(task::kAchievement, climb.achievement, SceneID_ + 1);
}

void FightScene::openExit() {
    NextStageEnterArmature_ = NextStageEnterArmature::createNextStageEnterArmature(this, MapLayer_->getEndPoint());
    getActorLayer()->addChild(NextStageEnterArmature_);
}

// The saved floor is already back at zero through recordClearedFloor, so only the difficulty rises
// here. Both dialog callbacks do the same, and the scene is left only from the callback of the
// save.
void FightScene::finishAllFloors() {
    const Climb climb = climbOf(*this);
    UserDefault::getInstance()->setInt(climb.difficultyKey, climb.difficulty + 1);
    IsShowTip_ = true;
    const auto saveAndLeave = [this] {
        updateDBData(keepAlive(this, [this] {
            endFightWith("audio/win.mp3");
            LoadingScene::returnToWorldMap();
        }));
    };
    TipDialog::createDialog("成功", climb.completedText, saveAndLeave, saveAndLeave)->show(this);
}

}  // namespace zeko
