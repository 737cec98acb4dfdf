/*
 * Moves thrown and falling actors by formula instead of adding up small steps. A flight is a row
 * of segments, each with a start point, start speeds and start times; every tick places the actor
 * from these and the clock. startKnock opens the first segment, advanceFlight follows it, and
 * bounce opens the next from the landing point.
 */
#include <cmath>

#include "actors/ActorBase.h"
#include "actors/Dice.h"

namespace zeko {
namespace {

constexpr int kKnockSpread = 20;
constexpr float kApexSpeed = 30;
constexpr double kClockJumpLimit = 100;
constexpr double kClockJumpStep = 25;

}  // namespace

void ActorBase::setNowTime(double time) {
    // A long stall must not fling the actor: from 40, a time of 200 gives 65. The first tick is
    // taken whole.
    NowTime_ = NowTime_ > 0 && time - NowTime_ > kClockJumpLimit ? NowTime_ + kClockJumpStep : time;
}

void ActorBase::setBlow(int dir, int speedX, int speedY, float blowSpanX, float blowSpanY) {
    startKnock(StatusBlow, dir, speedX, speedY, blowSpanX, blowSpanY);
}

void ActorBase::setFallDown(int dir, int speedX, int speedY, float blowSpanX, float blowSpanY) {
    // A refused knock leaves the time of a fall already under way.
    if (startKnock(StatusFallDown, dir, speedX, speedY, blowSpanX, blowSpanY)) FallDownTime_ = 0;
}

bool ActorBase::startKnock(ActorStatusEnum status, int dir, int speedX, int speedY, float spanX, float spanY) {
    // The same status is refused too, so a second blow cannot restart the first.
    if (IsForcedStatus_ || isIn(status, StatusDead, StatusReset, StatusNone)) return false;
    // 160 becomes 140 to 180, while 0 stays 0 and the knock goes straight up.
    if (speedX != 0) speedX += rollSpread(kKnockSpread);
    setStatus(status);
    setFlightSpans(spanX, spanY);
    startFlightSegment(static_cast<float>(speedY), signOf(dir) * static_cast<float>(speedX));
    return true;
}

void ActorBase::restartFlight(float startVY, float vx) {
    startFlightSegment(startVY, vx);
    Vy_ = 0;
}

void ActorBase::startFlightSegment(float startVY, float vx) {
    // Zero start times mark a segment whose first tick is still to come.
    NowTime_ = TimeX_ = TimeY_ = 0;
    StartX_ = getPositionX();
    StartY_ = getPositionY();
    StartVY_ = startVY;
    Vx_ = vx;
}

void ActorBase::setFlightSpans(float spanX, float spanY) {
    BlowSpanX_ = spanX;
    BlowSpanY_ = spanY;
}

void ActorBase::advanceFlightClock(float dt) {
    setNowTime(NowTime_ + dt);
    // The first tick becomes the origin, so no time has passed on it and the actor stays at the
    // start.
    if (TimeX_ == 0 || TimeY_ == 0) TimeX_ = TimeY_ = NowTime_;
}

void ActorBase::advanceFlight(float dt, float spanX, float spanY) {
    advanceFlightClock(dt);
    const double tx = (NowTime_ - TimeX_) * spanX;
    const double ty = (NowTime_ - TimeY_) * spanY;
    setPosition(
        {static_cast<float>(StartX_ + Vx_ * tx), static_cast<float>(StartY_ + StartVY_ * ty - Weight_ * ty * ty / 2)});
    // The slope of the height above: with StartVY_ 240 and Weight_ 480, ty = 0.5 gives a height of
    // 60 and a Vy_ of 0.
    Vy_ = static_cast<float>(StartVY_ - Weight_ * ty);
}

bool ActorBase::dropHeavily(float dt) {
    advanceFlightClock(dt);
    const double time = (NowTime_ - TimeY_) * kDefaultSpanY;
    setPositionY(static_cast<float>(StartY_ - Weight_ * time * time));
    // The first tick does not count as a landing, even if the actor starts on a line.
    return IsLineIntersect_ && time > 0;
}

bool ActorBase::hasReachedApex() const {
    // A band, because ticks can step over the exact 0. Vy_ is current only after advanceFlight.
    return StartVY_ > 0 && std::abs(Vy_) <= kApexSpeed;
}

bool ActorBase::bounce() {
    Vx_ *= 1 - ImpactFactorX_;
    Vy_ = -Vy_ * (1 - ImpactFactorY_);
    if (std::abs(Vy_) < kRestingSpeed) return false;
    // The clock runs on here, so the next tick already moves the actor.
    TimeX_ = TimeY_ = NowTime_;
    StartX_ = getPositionX();
    StartY_ = getPositionY();
    StartVY_ = Vy_;
    return true;
}

}  // namespace zeko
