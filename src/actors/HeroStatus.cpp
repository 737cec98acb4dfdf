/*
 * Decides which status the hero may enter and starts what comes with it: animation, voice, flight
 * path and charge effects. setStatus runs the whole change: admitStatus may refuse it, the old
 * status is checked for leaving effects, the new one is stored, and enterStatus acts on it. The
 * steps after storeStatus read the stored status, so they can't move above it. Entering a status
 * can change it again, as when waiting without a floor becomes landing or dying ends in
 * StatusNone, so the status after a call need not be the one asked for.
 */
#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "data/ActorDataTable.h"
#include "data/DefaultsKeys.h"
#include "data/UserPropsDataTable.h"
#include "engine/action/Actions.h"
#include "engine/io/UserDefault.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "fight/FightScene.h"
#include "fight/map/KZObjectTMXLayer.h"

namespace zeko {
namespace {

using Status = ActorBase::ActorStatusEnum;
using enum ActorBase::ActorStatusEnum;

// Time runs faster on the way down than on the way up, which makes a jump feel weighty.
constexpr float kRiseSpanY = 2.2f;
constexpr float kFallSpanY = 2.5f;
constexpr float kKnockDownInvincibility = 2;
constexpr float kDeathFlightSpeedY = 240;
constexpr float kDeathFlightLeftwards = -180;
constexpr float kDeathFlightRightwards = 240;
constexpr int kMageJoinsStage = 3;

bool interruptsAirMove(Status status) {
    return status == StatusSkillShow || status == StatusByAttack || status == StatusBlow || status == StatusFallDown ||
           status == StatusDead;
}

// Both moves are relative and opposite, so the layer ends where it began after 0.25 s. At a map
// scale of 0.5 the jolt is 4 points.
void thump(FightScene& scene) {
    constexpr float kTime = 0.125f;
    const Vec2 jolt(0, 8 * scene.getMapShowScale());
    scene.getMapLayer()->runAction(
        act::sequence(act::ease(Ease::BackOut, act::moveBy(kTime, jolt)), act::moveBy(kTime, -jolt)));
}

// Running again is the sign that the player has taken in the lesson on switching heroes.
void finishSwitchLesson(FightScene& scene) {
    // Both flags have to be cleared below: the stored one outlives the scene, and the scene's own
    // copy is what makes the next run return here at once.
    if (!scene.getIsThreeStageChangeHero() || scene.getStageID() != kMageJoinsStage) return;
    UserDefault::getInstance()->setBool(keys::kIsThreeStageChangeHero, false);
    scene.setIsThreeStageChangeHero(false);
}

}  // namespace

void HeroArmature::setStatus(ActorStatusEnum status) {
    if (!admitStatus(status)) return;
    // Has to come before storeStatus, while StatusLand is still the old status. touchDown goes
    // from landing to waiting and then perhaps to running, so the map shakes only on the first of
    // those two changes.
    if (isIn(StatusLand) && (status == StatusWaiting || status == StatusRunning)) thump(*getFightScene());
    // StatusByAttack starts no animation in enterStatus, so without this line the dive or leap
    // animation would carry on through the blow.
    if (isIn(StatusJumpDownAttack, StatusLeap) && interruptsAirMove(status)) setCurrentSegment("waiting", true);

    storeStatus(status);
    // Leap is the one status that switches this check off. The next status set here switches it on
    // again, so a leap needs no clean-up of its own.
    setIsCheckLineIntersectLess20(status != StatusLeap);
    getActorSpine()->setTimeScale(animationSpeed());
    // Must run before enterStatus, which adds the effects for StatusDefense; the other way round
    // they would vanish as soon as they were made.
    removeChargeEffects();
    enterStatus();
}

// A refusal leaves the stored status untouched and setStatus reports nothing, so a caller that
// depends on the change has to look at the status afterwards.
bool HeroArmature::admitStatus(ActorStatusEnum status) {
    if (isHeldByBuff() && status != StatusDead && status != StatusReset) {
        if (status == StatusLand) restartFlight(0);  // held in mid-air: drop straight down
        return false;
    }
    // A hero at no HP who is dead or flying dead is asked nothing more before dying again: a second death would count
    // twice and start the flight over. Only the tick ends a knock-down.
    return !isRefusedAsDead(status) && !diesInsteadOf(status) && !isIn(StatusFallDown);
}

// An attack speed value of 100 gives a base of 1. StatusAttack then plays at 1.75 for the warrior,
// or 2.5 when boosted, and at 2.5 or 4 for the mage. Leap, knock-down and a jump with JumpIndex_ 1
// ignore the base altogether.
float HeroArmature::animationSpeed() const {
    const float base = static_cast<float>(getActorData()->getAttackSpeedValue()) / 100;
    const bool boosted = IsUpSlayBar_ || UserPropsDataTable::getAttackSpeedPropsCount() > 0;
    const auto faster = [&](float plain, float whenBoosted) { return base + (boosted ? whenBoosted : plain); };

    if (isIn(StatusAttack)) return isMage() ? faster(1.5f, 3) : faster(0.75f, 1.5f);
    if (isIn(StatusDownAttack)) return faster(0.5f, 1.5f);
    if (isIn(StatusJumpDownAttack) && !isMage()) return faster(0.5f, 1);
    if (isIn(StatusLeap)) return boosted ? 1.2f : 1;
    if (isIn(StatusRunning)) return getIsRunDouble() ? base + 1 : base;
    if (isIn(StatusFallDown)) return 1.2f;
    if (isIn(StatusJump) && JumpIndex_ == 1) return 1.25f;
    return faster(0, 0.5f);
}

void HeroArmature::removeChargeEffects() {
    removeChildByTag(kChargeAuraTag);
    removeChildByTag(kChargeGaugeTag);
}

void HeroArmature::enterStatus() {
    switch (getStatus()) {
        case StatusReset: revive(); break;
        case StatusWaiting:
            setCurrentSegment("waiting", true);
            if (getIsLineIntersect()) {
                resetAirMoves();
            } else {
                // The nested call runs the complete change to StatusLand, so nothing that belongs
                // to waiting may follow it.
                setStatus(StatusLand);
            }
            break;
        case StatusRunning:
            setCurrentSegment("running", true);
            JumpIndex_ = 0;
            NowLeapDir_ = kNoDirection;
            finishSwitchLesson(*getFightScene());
            break;
        case StatusRunStop:
            setCurrentSegment("runStop");
            JumpIndex_ = 0;
            break;
        case StatusJump:
            setFlightSpans(kDefaultSpanX, kRiseSpanY);
            if (JumpIndex_ <= 1) playVoice("JumpSound_" + std::to_string(JumpIndex_));
            enterJump();
            break;
        case StatusLand:
            setFlightSpans(kDefaultSpanX, kFallSpanY);
            setCurrentSegment("land", true);
            restartFlight(0);
            break;
        case StatusAttack: enterAttack(); break;
        case StatusUpAttack: setCurrentSegment("upAttack"); break;
        case StatusDownAttack:
            playVoice(isMage() ? "AttackSound_1" : "AttackSound_2");
            setCurrentSegment("downAttack");
            break;
        case StatusJumpDownAttack:
            setFlightSpans(kDefaultSpanX, kFallSpanY);
            enterJumpDownAttack();
            if (isMage()) {
                rainBolts();
            } else {
                playVoice("AttackSound_2");
            }
            break;
        case StatusLeap:
            playEffect("audio/heroLeapSound.mp3");
            enterLeap();
            break;
        case StatusDefense:
            setCurrentSegment("defense", true);
            if (!IsUpSlayBar_) addChargeEffects();
            break;
        case StatusDead: die(); break;
        case StatusBlow: setCurrentSegment("byAttack", true); break;
        case StatusStunned: setCurrentSegment("byAttack"); break;
        case StatusSkillShow:
            playVoice("UseSkillSound_" + std::to_string(isMage() ? CommonUtil::getRand(0, 3) : 0));
            setCurrentSegment("skillShow");
            break;
        case StatusClearEffects: removeAuras(); break;
        case StatusFallDown:
            setInvincibleTime(kKnockDownInvincibility);
            setCurrentSegment("fallDown");
            break;
        case StatusByAttack:
        case StatusFollow:
        case StatusNone: break;
    }
}

// The refill works because StatusReset is already stored: setHPValue ignores calls made in
// StatusNone, the status in which die leaves a flying body.
void HeroArmature::revive() {
    setHPValue(getTempHPValue());
    setMPValue(getTempMPValue());
    getActorSpine()->setOpacity(255);
    // The next tick turns reset into waiting, and with this flag cleared waiting becomes a fall
    // unless a floor has been found by then.
    setIsLineIntersect(false);
    setIsCheckScrollLayer(true);
    setActorColor(colors::kWhite);
    for (const Buff buff : {Buff::Entangle, Buff::Stun, Buff::Poison, Buff::Weakness, Buff::Freeze}) cancelBuff(buff);
}

void HeroArmature::enterAttack() {
    if (isMage()) return setCurrentSegment("attackOne");
    constexpr const char* kShouts[kWarriorComboSteps] = {"AttackSound_0", "AttackSound_1", "AttackSound_3"};
    // AttackIndex_ is used unchecked, so it must lie between 0 and kWarriorComboSteps - 1.
    playVoice(kShouts[AttackIndex_]);
    if (AttackIndex_ == kWarriorComboSteps - 1) setFlightSpans(kDefaultSpanX, kFallSpanY);
    enterComboStep();
}

void HeroArmature::die() {
    FightScene& scene = *getFightScene();
    scene.setHeroDeadCount(scene.getHeroDeadCount() + 1);
    if (getSlayValue() > 0) {
        endSlayMode();
        scene.updateHeroMsgBox();
    }
    setCurrentSegment("fallDown");

    const HeroArmature& partner = isMage() ? *scene.getHeroOne() : *scene.getHeroTwo();
    // If the hero in play dies and the partner is dead too, the fight goes to changeHero at once
    // and the status stays StatusDead. In the other cases the body flies first.
    if (scene.getHero() == this && (partner.getHPValue() <= 0 || partner.isIn(StatusDead))) {
        scene.changeHero();
        return;
    }

    // The body flies backwards in StatusNone; the tick hands the fight over once it has come to rest.
    setIsInitPostion(true);
    setFlightSpans(kDefaultSpanX, kDefaultSpanY);
    // The push is against the facing: a hero facing right flies at -180 sideways, one facing left
    // at 240.
    startFlightSegment(kDeathFlightSpeedY, getDir() == kFacingRight ? kDeathFlightLeftwards : kDeathFlightRightwards);
    setIsLineIntersect(false);
    // Stored directly, as the checks and entry steps of setStatus aren't wanted here. The tick
    // returns early in StatusDead, so the body would hang in the air if it kept that status.
    storeStatus(StatusNone);
}

}  // namespace zeko
