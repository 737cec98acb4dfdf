/*
 * Drives an enemy through each tick: timers first, then the choice of target, then the movement
 * that its status calls for. checkStatus branches to walk, fly or charge, and these hand over by
 * calling setStatus at a ledge, on landing or at the end of a rush. Dead and entering enemies are
 * skipped. movedDistance_ serves both patrols and rushes, so a rush sets it to zero at both ends.
 */
#include <algorithm>

#include "data/Saturating.h"
#include "foes/EnemyArmature.h"
#include "foes/EnemyBars.h"

namespace zeko {
namespace {

constexpr float kRegenerationPeriod = 1;
constexpr double kRegeneratedShare = 0.01;
constexpr float kChargePerSecond = 132;
constexpr float kRushPace = 6;
constexpr float kRushLength = 640;

}  // namespace

void EnemyArmature::checkStatus(float dt) {
    if (isIn(StatusDead, StatusReset)) return;
    if (getForcedTime() > 0) {
        setForcedTime(std::max(getForcedTime() - dt, 0.f));
        if (getForcedTime() == 0) setIsForcedStatus(false);
    }
    bars_->tick(dt);
    ActorBase::checkStatus(dt);
    // An enemy in the air passes this test, so its flight is carried on.
    if (!getIsCanCheckActor() && getIsLineIntersect()) return;

    checkAttackActor(dt);
    // Taken after checkAttackActor, which may have just changed the pace.
    const float step = getMoveSpanValue() * dt * moveSpeedFactor_;
    if (isIn(StatusRunning)) {
        regenerate(dt);
        walk(step);
    } else if (isIn(StatusJump, StatusLand, StatusBlow) || (isIn(StatusStunned) && !getIsLineIntersect())) {
        fly(dt);
    } else if (isIn(StatusAttack)) {
        charge(dt, step);
    } else if (isIn(StatusByAttack)) {
        hurtTime_ -= dt;
        if (hurtTime_ <= 0) setStatus(StatusWaiting);
    }
}

void EnemyArmature::regenerate(float dt) {
    if (getHPValue() <= 0) return;
    restoreTime_ += dt;
    if (restoreTime_ < kRegenerationPeriod) return;
    restoreTime_ = 0;
    // With a limit of 500, a life of 300 becomes 305.
    storeHPValue(std::min(saturatingInt(getHPValue() + getTempHPValue() * kRegeneratedShare), getTempHPValue()));
    bars_->setLife(getLifePercent());
}

void EnemyArmature::walk(float step) {
    if (RunStatus_ == RunPatrol) {
        movedDistance_ += step;
        if (movedDistance_ >= static_cast<float>(EnemyData_->getMoveCheckDis())) {
            movedDistance_ = 0;
            setDir(opposite(getDir()));
        }
    }

    const Vec2 before = getPosition();
    setPositionX(before.x + signOf(getDir()) * step);
    if (getIsLineIntersect()) return;

    // Only those who must get close follow their target over a ledge.
    if (isMelee()) return setStatus(StatusLand);
    // Stepping back comes before StatusWaiting, which picks running or falling by whether the
    // enemy stands on a line.
    setPosition(before);
    setDir(opposite(getDir()));
    setStatus(StatusWaiting);
}

void EnemyArmature::fly(float dt) {
    advanceFlight(dt);
    // Without the test for falling, a jump could end on the very line it leaves.
    if (getIsLineIntersect() && getVy() < 0) {
        if (!isIn(StatusStunned)) setStatus(StatusWaiting);
    } else if (hasReachedApex()) {
        setStatus(StatusLand);
    }
}

void EnemyArmature::charge(float dt, float step) {
    if (bars_->getCharge() < EnemyBars::kFullCharge) {
        // At 132 a second the gauge fills in about 0.76 seconds.
        bars_->setCharge(bars_->getCharge() + dt * kChargePerSecond);
        if (bars_->getCharge() < EnemyBars::kFullCharge) return;
        bars_->hideCharge();
        setCurrentSegment("attack");
        movedDistance_ = 0;
    }
    if (!isRusher()) return;

    setPositionX(getPositionX() + signOf(getDir()) * kRushPace * step);
    // Counts the pace, not the ground gained, so a rush held up at the map's end still finishes.
    // With a step of 2 it adds 12 a tick and ends on the 54th.
    movedDistance_ += kRushPace * step;
    if (movedDistance_ < kRushLength) return;
    movedDistance_ = 0;
    setStatus(StatusWaiting);
    startCoolDown();
    finishAttack();
}

Vec2 EnemyArmature::checkReachBorder(Vec2 position) {
    const bool isPastBorder = position.x < kBorderMargin || position.x + kBorderMargin > getMapWidth();
    if (isIn(StatusRunning) && isPastBorder) setDir(opposite(getDir()));
    return ActorBase::checkReachBorder(position);
}

void EnemyArmature::setPosition(Vec2 position) {
    if (isIn(StatusDead)) return;
    ActorBase::setPosition(position);
    const Size size(getActorSize().width + extraCollisionWidth_, getActorSize().height);
    // Uses the position the base call settled on, so the box follows any correction. A width of 80
    // with 10 extra reaches 45 to each side.
    setCollisionRect({getPosition() - Vec2(size.width / 2, 0), size});
}

}  // namespace zeko
