/*
 * Builds a hero who is steered by the scene's move direction, and runs his life from tick to tick.
 * createHero() stores the caps and the skeleton first, because the first status changes depend on
 * both. From then on setStatus() is the gate: it may refuse a status, and otherwise stores it and
 * runs the entry work in enterStatus(). checkStatus() first applies the walking order, then move()
 * carries out the motion of the current status, which often leads back to setStatus() on landing
 * or at the top of a jump.
 */
#include "tutorial/TeachHeroArmature.h"

#include <algorithm>

#include "app/MusicManager.h"
#include "data/ActorDataTable.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

constexpr int kVitals = 9999999;
constexpr int kAttack = 87968;
constexpr int kDefense = 100;
constexpr const char* kFatherSkin = "eq_father";
constexpr HeroSkins::Slots kDressedSlots = HeroSkins::Slots::WithoutBeltAndSleeve;
constexpr float kDoubleRunFactor = 1.5f;

}  // namespace

TeachHeroArmature* TeachHeroArmature::createHero(FightScene* scene, int heroIndex) {
    auto* hero = make<TeachHeroArmature>();
    if (!hero->initHero(scene, heroIndex)) return nullptr;

    const ActorDataTable& row = *hero->getActorData();
    hero->setTempHPValue(kVitals);
    hero->setTempMPValue(kVitals);
    hero->setHitValue(static_cast<float>(row.getHitValue()));
    hero->setMissValue(static_cast<float>(row.getMissValue()));
    hero->setAttackValue(kAttack);
    hero->setPDefenseValue(kDefense);
    hero->setSDefenseValue(kDefense);

    const bool isMage = hero->isMage();
    hero->initActorSpine(isMage ? "heroTwo" : "heroOne", isMage ? HeroSkins::kBare : kFatherSkin, "waiting", true);
    hero->addMovementMixes("");
    // The skeleton must exist by now, because setStatus() sets its time scale. StatusReset fills
    // HP and MP up to the temp values, so those have to be stored earlier as well.
    hero->setStatus(StatusClearEffects);
    hero->setStatus(StatusReset);
    hero->listenToSkeleton();
    return hero;
}

void TeachHeroArmature::initSpineSlots() {
    skins_ = isMage() ? HeroSkins::worn(*getActorData()) : HeroSkins::all(kFatherSkin);
    skins_.dress(*getActorSpine(), kDressedSlots);
}

void TeachHeroArmature::createWarriorsSpine() {
    leaveAfterImage(HeroSkins::kBare, kDressedSlots);
}

int TeachHeroArmature::steering() const {
    return getFightScene()->getTeachHeroMoveDir();
}

// The temp value is the cap and 0 the floor. At 60 HP a loss of 100 asks for -40, which is stored
// as 0 and leads to StatusDead.
void TeachHeroArmature::setHPValue(int hp) {
    storeHPValue(std::clamp(hp, 0, getTempHPValue()));
    if (HPValue_ == 0) setStatus(StatusDead);
}

void TeachHeroArmature::setMPValue(int mp) {
    ActorBase::setMPValue(std::clamp(mp, 0, getTempMPValue()));
}

// ---- Statuses

void TeachHeroArmature::setStatus(ActorStatusEnum status) {
    if (!admitStatus(status)) return;
    storeStatus(status);
    // With the flag up, the warrior's new status is stored but enterStatus() is skipped, so
    // neither its animation nor its side effects start.
    if (!isMage() && IsUseHeroOneSkill_0_) return;
    setIsCheckLineIntersectLess20(status != StatusLeap);
    // animationSpeed() reads the stored status, so this has to follow storeStatus().
    getActorSpine()->setTimeScale(animationSpeed());
    // Old charge effects stop before enterStatus(), which may add new ones for StatusDefense. In
    // the other order those would be stopped at once.
    for (const int tag : {kChargeAuraTag, kChargeGaugeTag}) {
        const Node* batch = getChildByTag(tag);
        if (auto* particles = batch ? batch->getChildByTag<ParticleSystem>(tag) : nullptr) particles->stopSystem();
    }
    enterStatus();
}

// While a buff holds him stunned, he accepts no status but death. A refused landing still restarts
// the flight from 0, as entering StatusLand would, so that a hero stunned in the air comes down
// through fly().
bool TeachHeroArmature::admitStatus(ActorStatusEnum status) {
    if (isIn(StatusStunned) && isHeldByBuff() && status != StatusDead) {
        if (status == StatusLand) restartFlight(0);
        return false;
    }
    return !isRefusedAsDead(status) && !diesInsteadOf(status);
}

// The row's value is a percentage. With 100 the base is 1.0: a double run plays at 2.0, and an
// attack at 1.5, or 2.0 with IsUpSlayBar_ set. A leap ignores the row.
float TeachHeroArmature::animationSpeed() const {
    const float base = static_cast<float>(getActorData()->getAttackSpeedValue()) / 100;
    if (isIn(StatusLeap)) return IsUpSlayBar_ ? 1.2f : 0.8f;
    if (isIn(StatusRunning)) return getIsRunDouble() ? base + 1 : base;
    const bool isQuickBlow = isIn(StatusAttack) || (isIn(StatusDownAttack) && !isMage());
    return base + (isQuickBlow ? 0.5f : 0) + (IsUpSlayBar_ ? 0.5f : 0);
}

void TeachHeroArmature::enterStatus() {
    switch (getStatus()) {
        case StatusReset:
            setHPValue(getTempHPValue());
            setMPValue(getTempMPValue());
            getActorSpine()->setOpacity(255);
            // With no ground line touched, the StatusWaiting that checkStatus() asks for on the
            // next tick turns into StatusLand, and the hero drops to the ground.
            return setIsLineIntersect(false);
        case StatusWaiting:
            setCurrentSegment("waiting", true);
            // Waiting needs ground underfoot. In the air this call goes straight on to StatusLand,
            // so a caller who asks for StatusWaiting may find another status afterwards.
            return getIsLineIntersect() ? stand() : setStatus(StatusLand);
        case StatusRunning:
            JumpIndex_ = LeapIndex_ = 0;
            NowLeapDir_ = kNoDirection;
            return setCurrentSegment("running", true);
        case StatusRunStop: JumpIndex_ = 0; return setCurrentSegment("runStop");
        case StatusJump:
            if (isMage()) playEffect("audio/heroTwoJumpSound.mp3");
            return enterJump();
        case StatusLand: restartFlight(0); return setCurrentSegment("land", true);
        case StatusAttack: return enterAttack();
        case StatusUpAttack: return setCurrentSegment("upAttack");
        case StatusDownAttack: return setCurrentSegment("downAttack");
        case StatusJumpDownAttack:
            enterJumpDownAttack();
            // This rain starts with the dive itself; an attack event during the dive asks for
            // another through onAttackEvent().
            if (isMage()) rainBolts();
            return;
        case StatusLeap: return enterLeap();
        case StatusDefense:
            if (!IsUpSlayBar_) addChargeEffects();
            return setCurrentSegment("defense", true);
        case StatusDead: return die();
        case StatusBlow: return setCurrentSegment("byAttack", true);
        case StatusSkillShow:
            playEffect(isMage() ? "audio/heroTwoAttackSound_1.mp3" : "audio/heroOneUseSkillSound_0.mp3");
            return setCurrentSegment("skillShow");
        case StatusClearEffects: return removeAuras();
        case StatusStunned: return setCurrentSegment("waiting");
        default: return;
    }
}

void TeachHeroArmature::stand() {
    resetAirMoves();
    LeapIndex_ = 0;
}

// Unlike the player's heroes, he counts his combo as a blow starts.
void TeachHeroArmature::enterAttack() {
    if (isMage()) {
        setCurrentSegment("attackOne");
    } else {
        enterComboStep();
    }
    // The index moves on after enterComboStep(), so an attack event finds the number already
    // advanced: from 0, shoot() sees 1 during the first blow.
    AttackIndex_ = (AttackIndex_ + 1) % kWarriorComboSteps;
    ComboTime_ = 0;
}

void TeachHeroArmature::die() {
    playEffect(isMage() ? "audio/heroTwoDeadSound.mp3" : "audio/heroOneDeadSound.mp3");
    setCurrentSegment("waiting");
    // He stays visible for half a second, fades for another half, and is removed after one second
    // in all.
    getActorSpine()->runAction(
        act::sequence(act::delay(0.5f), act::fadeOut(0.5f), act::call([this] { postRemoval(); })));
}

void TeachHeroArmature::onAnimationComplete() {
    // The name is read first because the base class's handler can move on to another segment.
    const bool hasLeapt = getCurrentSegmentName() == "leap";
    HeroBase::onAnimationComplete();
    if (hasLeapt) ++LeapIndex_;
}

// ---- The tick

void TeachHeroArmature::checkStatus(float dt) {
    if (getFightScene()->getIsPauseWithoutDialog() || isIn(StatusDead)) return;
    if (IsUseHeroOneSkill_0_ && getActorType() == kHeroOne) return;
    // A new hero is still in StatusReset and leaves it here on his first tick.
    if (isIn(StatusReset)) setStatus(StatusWaiting);
    ActorBase::checkStatus(dt);
    if (canBeSteered()) followWalkingOrder(dt);
    if (getIsOpenWarriorsStatus() && isAfterImageDue(dt)) createWarriorsSpine();
    if (move(dt)) expireCombo(dt);
}

void TeachHeroArmature::followWalkingOrder(float dt) {
    if (steering() == kNoDirection) return;
    // With a move span of 200 and a tick of 0.1 seconds, a plain step is 20 and a double run's is
    // 30.
    const float step = getMoveSpanValue() * dt * (getIsRunDouble() ? kDoubleRunFactor : 1);
    // Noted before the status changes, so the tick that starts a run still covers the shorter
    // airborne distance, step / kAirDrag.
    const bool wasRunning = isIn(StatusRunning);
    if (getIsLineIntersect() && !isIn(StatusRunning, StatusJump)) setStatus(StatusRunning);
    walk(wasRunning ? step : step / kAirDrag);
}

// The motion of the current status. Answers whether the combo clock runs on this tick.
bool TeachHeroArmature::move(float dt) {
    if (isAttacking()) return moveInAttack(dt);
    if (isIn(StatusWaiting, StatusDefense)) regenerate(dt);
    if (isIn(StatusWaiting)) setIsInitPostion(false);

    if (isIn(StatusWaiting, StatusRunning)) {
        // Covers walking off an edge. The fall itself begins on the next tick, when StatusLand
        // reaches fly().
        if (!getIsLineIntersect()) setStatus(StatusLand);
    } else if (isIn(StatusLeap)) {
        advanceLeap(dt);
    } else if (isIn(StatusJump, StatusLand, StatusBlow) || (isIn(StatusStunned) && !getIsLineIntersect())) {
        fly(dt);
    }
    return true;
}

// An attack moves in one of four ways: the mage hovers during her dive, other airborne attacks
// fly, grounded ones stand, and the warrior's dive bounces until bounceOffGround() refuses and he
// waits or runs. Flying is the one case that lets the combo clock run.
bool TeachHeroArmature::moveInAttack(float dt) {
    const bool isDive = isIn(StatusJumpDownAttack);
    const bool isWarriorsDive = isDive && !isMage();
    if (!isAttackGrounded() && isDive && isMage()) {
        // Hovering takes the place of fly() here, so her dive does not follow the usual arc while
        // the bolts rain.
        hover(dt);
    } else if (!isAttackGrounded() || (isWarriorsDive && getStartVY() > 0)) {
        // A positive start speed means he is on his way up. Without this test a warrior still
        // touching the line would be handled as landed and could not leave the ground.
        fly(dt);
        return true;
    } else if (!isWarriorsDive) {
        stand();
    } else if (!bounceOffGround()) {
        waitOrRun();
    }
    return false;
}

void TeachHeroArmature::fly(float dt) {
    advanceFlight(dt, kDefaultSpanX, kDefaultSpanY);
    // A line counts as ground only when he is not rising, so he can jump up through a platform. A
    // stunned, diving or attacking hero keeps his status on touching down; moveInAttack() deals
    // with the attacks on a later tick.
    if (getIsLineIntersect() && getVy() <= 0) {
        if (!isIn(StatusStunned, StatusJumpDownAttack, StatusAttack)) waitOrRun();
    } else if (hasReachedApex() && isAttacking()) {
        // At the top of the arc an attack keeps its status and sideways speed and merely starts to
        // fall. Switching to StatusLand, as below, would cut the blow short.
        restartFlight(0, getVx());
    } else if (hasReachedApex()) {
        setStatus(StatusLand);
    }
}

void TeachHeroArmature::regenerate(float dt) {
    // The HP test comes first, so a hero without life neither heals nor advances the one-second
    // clock. The setters clamp whatever the row adds.
    if (HPValue_ <= 0 || !isSecondOver(dt)) return;
    setHPValue(HPValue_ + getActorData()->getRestoreHPValue());
    setMPValue(MPValue_ + getActorData()->getRestoreMPValue());
}

}  // namespace zeko
