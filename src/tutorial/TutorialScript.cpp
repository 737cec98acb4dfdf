/*
 * Plays the tutorial step by step, first the lessons and then the father's duel with the boss.
 * Entering a step sets the scene once: foes, hints, talks or a walking order. Watching it then
 * runs on ticks and tests positions and statuses until the goal is met, when updateTeach() asks
 * for the next step after a delay. Some steps move on from the callback of a talk or an alarm
 * instead. The father obeys the move direction and statuses set here, and finish() closes the
 * tutorial after the farewell, or at once when the boss cannot be made.
 */
#include "tutorial/TutorialScript.h"

#include "actors/HeroArmature.h"
#include "app/GameApplication.h"
#include "app/LoadingScene.h"
#include "app/MusicManager.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "fight/AttackPad.h"
#include "fight/FightScene.h"
#include "fight/StageEvents.h"
#include "fight/VirtualStick.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "tutorial/TeachBossArmature.h"
#include "tutorial/TeachHeroArmature.h"
#include "tutorial/TeachSkillArmature.h"
#include "tutorial/TutorialStep.h"

namespace zeko {
namespace {

using namespace tutorial;
using enum ActorBase::ActorStatusEnum;

constexpr int kLessonsOverTalk = 1000;
constexpr int kChallengeTalk = 1001;
constexpr int kFarewellTalk = 1002;

// Marks on the tutorial's map, from left to right.
constexpr float kHeroGoalX = 640;
constexpr float kFatherWaitX = 800;
constexpr Vec2 kFirstFoeSpot{1400, 320};
constexpr float kFatherJumpX = 1800;
constexpr Vec2 kCrowdSpot{2000, 320};
constexpr float kLastJumpX = 2100;
constexpr float kChallengeX = 2400;
constexpr float kLastAttackX = 2800;
constexpr float kBehindBossX = 3000;

constexpr float kPanSpeed = 480;
// This is a map offset, not a place on the map. At -480 the first foe's spot, 1400, lies 920 from
// the screen's left edge.
constexpr float kFirstFoeCameraX = -480;
/// From the screen's left edge, when the duel begins.
constexpr float kFatherScreenX = 128;

constexpr float kLessonMusicVolume = 0.3f;
constexpr int kDoubleJump = 2;

}  // namespace

// The split relies on the order of the steps: those up to and including kLessonsOver are lessons,
// the later ones belong to the duel.
void TutorialScript::enterStep(int step) {
    step <= kLessonsOver ? enterLesson(step) : enterDuel(step);
}

void TutorialScript::watchStep(int step, float dt) {
    step <= kLessonsOver ? watchLesson(step, dt) : watchDuel(step);
}

TeachHeroArmature& TutorialScript::father() const {
    return *scene_.getTeachHero();
}

// The order stands until it is changed. The father reads it on his ticks and keeps walking, so a
// later step has to call stopFather().
void TutorialScript::sendFatherOn() {
    father().setDir(kFacingRight);
    scene_.setTeachHeroMoveDir(kFacingRight);
}

void TutorialScript::stopFather() {
    // The walking order must go as well as the status. If it stayed, followWalkingOrder() would
    // set him running again on a following tick.
    scene_.setTeachHeroMoveDir(kNoDirection);
    father().setStatus(StatusWaiting);
}

/// Each jump waits for the top of the one before.
void TutorialScript::makeFatherJump() {
    // Callers may repeat this on every tick. During a jump it does nothing, and once the index is
    // 2 it refuses until standing or running has cleared the count.
    if (father().isIn(StatusJump) || father().getJumpIndex() >= kDoubleJump) return;
    father().setStatus(StatusJump);
    father().addJumpIndex();
}

void TutorialScript::stopHero() {
    scene_.setLeftContorlDir(kNoDirection);
    hero().setStatus(StatusWaiting);
}

void TutorialScript::alarm(std::function<void()> done) {
    hero().showWarnTip();
    father().showWarnTip();
    shakeMap(std::move(done));
}

// ---- The lessons

void TutorialScript::enterLesson(int step) {
    switch (step) {
        case kFatherWalksAhead: scene_.setIsTeaching(true); return sendFatherOn();
        case kMoveLesson:
            MusicManager::getInstance()->setBackgroundMusicVolume(kLessonMusicVolume);
            scene_.setIsTeaching(false);
            return hints_.showMove();
        case kFirstFoe:
            scene_.setIsTeaching(true);
            createAutoTeachEnemy(kFirstFoeSpot);
            // The next step is requested in the alarm's callback, so the lesson does not move on
            // at the moment the foe is created.
            return alarm([this] { updateTeach(0.1f, Controls::Release); });
        case kAttackLesson: father().setDir(kFacingRight); return hints_.showAttack();
        case kCrowd: addFoes(8, {120, 42}); return alarm([this] { updateTeach(0.1f, Controls::Keep); });
        case kFatherJumps: return sendFatherOn();
        case kJumpLesson: return hints_.showJump();
        case kDownAttackLesson: addFoes(4, {200, 80}); return hints_.showDownAttack();
        case kLeapLesson: addFoes(4, {200, 80}); return hints_.showLeap();
        case kLessonsOver: return endLessons();
        default: return;
    }
}

void TutorialScript::watchLesson(int step, float dt) {
    // A lesson waits as long as the player likes, and in time even mushrooms would wear anybody down.
    for (ActorBase* actor : std::initializer_list<ActorBase*>{&hero(), &father()}) {
        // Falling below half restores all of it at once. The half is rounded down: with a cap of
        // 1001, 499 is refilled and 500 is not.
        if (actor->getHPValue() < actor->getTempHPValue() / 2) actor->setHPValue(actor->getTempHPValue());
    }

    switch (step) {
        case kFatherWalksAhead:
            if (father().getPositionX() <= kFatherWaitX) return;
            stopFather();
            // The player's hero is still behind him, to the left, so he turns round to wait.
            father().setDir(kFacingLeft);
            scene_.setIsTeaching(true);
            return updateTeach(0.25f, Controls::Release);
        case kMoveLesson:
            if (hero().getPositionX() <= kHeroGoalX) return;
            stopHero();
            return updateTeach(0.1f, Controls::Release);
        case kAttackLesson: return watchAttackLesson(dt);
        case kFatherJumps: return watchFatherJumping();
        case kJumpLesson:
        case kDownAttackLesson:
            // Once the next step has been asked for, this stops another swipe from asking again
            // while the ten seconds run.
            if (getIsUpdateTeaching()) return;
            // The down attack lesson accepts the blow from the ground as well as the dive from the
            // air.
            if (step == kJumpLesson ? !hero().isIn(StatusJump) : !hero().isIn(StatusDownAttack, StatusJumpDownAttack))
                return;
            hints_.fadeSwipe(8, 1);
            return updateTeach(10, Controls::Keep);
        case kLeapLesson:
            if (getIsUpdateTeaching() || !hero().isIn(StatusLeap)) return;
            hints_.removeSwipe(3, 2);
            return updateTeach(6, Controls::Keep);
        case kLessonsOver:
            if (getIsUpdateTeaching()) return;
            // The target offset puts the father 128 from the screen's left edge: with him at 1800
            // it is -1672. The step ends when the camera has arrived.
            if (panCamera(kFatherScreenX - father().getPositionX(), kPanSpeed, dt)) updateTeach(1, Controls::Release);
            return;
        default: return;
    }
}

// Foes appear a tenth of a second apart, each one spacing further on. Eight foes at {120, 42} run
// from {2000, 320} to {2840, 614}, the last after 0.7 seconds.
void TutorialScript::addFoes(int count, Vec2 spacing) {
    for (int i = 0; i < count; ++i) {
        const auto place = static_cast<float>(i);
        // The values are captured by copy, because the callback runs after the loop has ended.
        after(0.1f * place, [=, this] { createAutoTeachEnemy(kCrowdSpot + spacing * place); });
    }
}

void TutorialScript::watchAttackLesson(float dt) {
    // The lesson has two phases, told apart by the teaching flag: first the camera moves to the
    // foe, then the fight runs until no enemy is left and the dropped goods are dealt with.
    if (scene_.getIsTeaching()) {
        // A camera already this far along or further stays put, instead of being drawn back.
        const bool isFoeInView = scene_.getOffsetPoint().x <= kFirstFoeCameraX;
        if (isFoeInView || panCamera(kFirstFoeCameraX, kPanSpeed, dt)) scene_.setIsTeaching(false);
    } else if (scene_.isNotEnemy() && scene_.checkWinDropGoods()) {
        updateTeach(FightScene::kTickInterval, Controls::Release);
    }
}

void TutorialScript::watchFatherJumping() {
    if (getIsUpdateTeaching() || father().getPositionX() < kFatherJumpX) return;
    // The standing order marks the first tick past the goal, so he is stopped and put on the mark
    // just once. Stopping him on later ticks would set StatusWaiting and break off his jumps.
    if (scene_.getTeachHeroMoveDir() != kNoDirection) {
        stopFather();
        father().setPositionX(kFatherJumpX);
    }
    makeFatherJump();
    // The index reaches 2 as the second jump begins, so the next step does not wait for his
    // landing.
    if (father().getJumpIndex() == kDoubleJump) updateTeach(0, Controls::Keep);
}

void TutorialScript::endLessons() {
    playEffect("audio/optFirstFinishSound.mp3");
    scene_.releaseControls();
    // The player may have been walking when the lesson ended, and the direction would otherwise
    // stay set during the talk.
    stopHero();
    scene_.setIsTeaching(true);
    scene_.setIsShowTip(true);
    // The tip flag is raised before the talk and lowered by its callback, so it covers the whole
    // conversation.
    scene_.playTalk(kLessonsOverTalk, story::kNoEvent, [this] { scene_.setIsShowTip(false); });
}

// ---- The duel

void TutorialScript::enterDuel(int step) {
    switch (step) {
        case kBossEnters: return bringBoss();
        case kChallenge:
            scene_.getAttackPad().getPicture()->setVisible(false);
            scene_.getStick().setVisible(false);
            // The step changes in the callback, so the father does not attack before the talk is
            // over.
            return scene_.playTalk(kChallengeTalk, story::kNoEvent, [this] {
                TeachBoss_->setDir(kFacingLeft);
                updateTeach(0, Controls::Release);
            });
        case kFatherAttacks: return sendFatherOn();
        case kFarewell: stopFather(); return scene_.playTalk(kFarewellTalk, story::kNoEvent, [this] { finish(); });
        default: return;
    }
}

void TutorialScript::watchDuel(int step) {
    switch (step) {
        case kBossEnters: return watchApproach();
        case kFatherAttacks: return watchAssault();
        case kFatherLeaps:
            if (leapAndDive()) updateTeach(0, Controls::Release);
            return;
        case kFatherCasts:
            // Waiting for StatusWaiting lets him come down from the leap and dive before he casts.
            if (getIsUpdateTeaching() || !father().isIn(StatusWaiting)) return;
            father().setDir(kFacingLeft);
            father().setStatus(StatusSkillShow);
            castVolley();
            // Three seconds outlast the volley: its last wave is cast at 2.2 seconds and its last
            // blast at 2.6.
            return updateTeach(3, Controls::Release);
        case kBossRages:
            // A rage still in force has to end first, so enrage() starts a new one.
            if (TeachBoss_->getIsForcedStatus()) return;
            TeachBoss_->enrage();
            return updateTeach(3, Controls::Release);
        case kFatherFallsBack:
            // The first test keeps him from leaping again while the next step is pending, the
            // second from restarting a leap already under way.
            if (getIsUpdateTeaching() || father().isIn(StatusLeap)) return;
            scene_.setTeachHeroMoveDir(kFacingLeft);
            father().setDir(kFacingLeft);
            father().setStatus(StatusLeap);
            return updateTeach(1, Controls::Release);
        default: return;
    }
}

void TutorialScript::bringBoss() {
    // The map is emptied before the boss is made, so this loop cannot strike him down too.
    for (ActorBase* actor : scene_.findActors<ActorBase>()) {
        if (!actor->isFriendly()) actor->setStatus(StatusDead);
    }
    auto* music = MusicManager::getInstance();
    music->stopBackgroundMusic();
    music->playBackgroundMusic(sounds::kBossMusic);

    TeachBoss_ = TeachBossArmature::createBoss(&scene_, scene_.getMapLayer()->getEndPoint());
    if (!TeachBoss_) {
        // Later steps use TeachBoss_ without testing it. Watching therefore stops before the
        // tutorial is closed.
        stopWatching();
        return finish();
    }
    scene_.getActorLayer()->addChild(TeachBoss_);
    hero().setIsLockMapScroll(false);
    father().setIsLockMapScroll(true);
    sendFatherOn();
    alarm();
}

void TutorialScript::watchApproach() {
    if (getIsUpdateTeaching()) return;
    if (father().getPositionX() > kChallengeX) {
        stopFather();
        father().setIsOpenWarriorsStatus(true);
        updateTeach(0, Controls::Release);
    } else if (father().getPositionX() < kLastJumpX) {
        makeFatherJump();
    }
}

void TutorialScript::watchAssault() {
    // The assault pauses while the map's scale is changed.
    if (scene_.getIsMapScaleChanged()) return;
    if (father().getPositionX() > kBehindBossX) {
        stopFather();
        // He attacks as long as he touches the boss short of 2800, starting a new blow when the
        // last has ended. Beyond that he runs on, and the step ends past 3000, behind the boss.
        updateTeach(0, Controls::Release);
    } else if (father().getPositionX() < kLastAttackX && father().touches(*TeachBoss_) &&
               !father().isIn(StatusAttack)) {
        father().setStatus(StatusAttack);
    }
}

/// Waves from both sides of the boss, while blasts spread outwards from under him.
void TutorialScript::castVolley() {
    using enum TeachSkillArmature::SkillType;
    constexpr float kFirstDelay = 0.2f;
    constexpr float kWaveInterval = 0.5f;
    constexpr float kWaveDistance = 240;
    /// By the wave's facing.
    constexpr int kWaveHeights[2][5] = {{0, 3, -2, 2, -1}, {-1, 2, -2, 3, 0}};
    constexpr float kBlastInterval = 0.3f;
    constexpr int kBlasts = 9;

    const auto cast = [this](float delay, auto type, int dir, int stepsOut, int stepsUp, float fromBoss) {
        after(delay, [=, this] {
            // The boss's position is read when the delay is over, so a late strike still finds him
            // if he has moved.
            const Vec2 origin = TeachBoss_->getPosition() + Vec2(fromBoss, 0);
            scene_.getEffectLayer()->addChild(
                TeachSkillArmature::createSkill(&scene_, type, dir, stepsOut, stepsUp, origin));
        });
    };
    for (const int dir : {kFacingLeft, kFacingRight}) {
        float delay = kFirstDelay;
        // The facing doubles as the row index, so the two facing constants must be 0 and 1.
        for (const int height : kWaveHeights[dir]) {
            // The minus sign starts a wave 240 behind the boss as seen along its own path. Sliding
            // at 200 a second, it reaches his place after 1.2 seconds.
            cast(delay, Wave, dir, 0, height, -signOf(dir) * kWaveDistance);
            delay += kWaveInterval;
        }
    }
    for (int i = 0; i < kBlasts; ++i) {
        // Integer division pairs the blasts: for i from 0 to 8 the steps out are 0, 2, 2, 4, 4, 6,
        // 6, 8, 8, while i % 2 switches sides, so the pairs move outwards evenly.
        cast(kFirstDelay + kBlastInterval * static_cast<float>(i), Blast, i % 2, 2 * ((i + 1) / 2), 0, 0);
    }
}

void TutorialScript::finish() {
    MusicManager::getInstance()->stopBackgroundMusic();
    // The flag is set before the way back to the world map begins, so it already stands when that
    // scene loads.
    flags::set(keys::kIsFinishFirstGame);
    LoadingScene::returnToWorldMap();
    GameApplication::onTCEvent("新手操作", "完成新手操作");
}

}  // namespace zeko
