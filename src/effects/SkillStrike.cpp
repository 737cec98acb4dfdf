/*
 * Places a skill's strike, stands it on the ground and turns its armature's events into hits and
 * travel. launch comes first and attaches the listeners; a subclass then calls settle on the first
 * tick and fall on later ones. The strike ends through leave, which the end of the animation also
 * posts.
 */
#include "effects/SkillStrike.h"

#include <utility>

#include "engine/core/Scheduler.h"
#include "engine/skeleton/Armature.h"

namespace zeko {
namespace {

constexpr float kPlacementStep = 50;
constexpr float kGroundTolerance = 10;
constexpr int kUpwardProbes = 10;

}  // namespace

void SkillStrike::launch(int dir, int pointTypeX, int pointTypeY, Vec2 origin) {
    PointTypeX_ = pointTypeX;
    PointTypeY_ = pointTypeY;
    HeroPoint_ = origin;
    setBaseZOrder(kStrikeZOrder);
    setDir(dir);
    // With a sign of 1, steps of 3 and 1 from (100, 200) give (250, 250).
    setPosition(origin + Vec2(signOf(dir) * static_cast<float>(pointTypeX), pointTypeY) * kPlacementStep);
    initEventListener();
}

void SkillStrike::initEventListener() {
    getActorArmature()->setEventListener([this](const std::string& event) {
        if (isIn(StatusDead)) return;
        // Any event uses up the flag, so an "attack" that follows a "move" is not the first of its
        // pass.
        const bool isFirstOfPass = std::exchange(isPassFresh_, false);
        if (event == "attack") onAttackEvent(isFirstOfPass);
        if (event == "move") isTravelling_ = true;
    });
    // The animation ends inside the armature's update: the strike stays whole until that is over.
    getActorArmature()->setMovementListener([this](MovementEvent event, const std::string&) {
        if (event == MovementEvent::Complete) Scheduler::post(keepAlive(this, [this] { leave(); }));
        isPassFresh_ = true;
    });
}

void SkillStrike::settle(bool seeksGround) {
    if (seeksGround) {
        findGround();
    } else {
        setIsCheckLineIntersect(false);
        setIsCheckCollisionMapRect(false);
    }
    setStatus(StatusWaiting);
}

// Looks for a floor close by, then further down the further out the strike stands, then upwards.
void SkillStrike::findGround() {
    // With y 300 and PointTypeX_ 3, the start is raised to 310. The probes then try 300, 160 and,
    // going up, 310 to 760 in steps of 50. If none finds a floor, the strike stays at 310.
    setPositionY(getPositionY() + kGroundTolerance);
    const Vec2 start = getPosition();
    if (getIsLineIntersect() || probe(start, start.y - kGroundTolerance)) return;

    const float below = start.y - kPlacementStep * static_cast<float>(PointTypeX_);
    if (probe(start, below > 0 ? below : 1)) return;
    for (int step = 0; step < kUpwardProbes; ++step) {
        if (probe(start, start.y + kPlacementStep * static_cast<float>(step))) return;
    }
    place(start);
}

bool SkillStrike::probe(Vec2 from, float y) {
    // Each probe sets out from the same point, not from where the last one ended.
    place(from);
    setPositionY(y);
    return getIsLineIntersect();
}

void SkillStrike::fall(float dt) {
    if (!getIsLineIntersect() && isIn(StatusWaiting, StatusReset)) {
        setStatus(StatusLand);
        restartFlight(0);
    }
    if (isIn(StatusLand) && dropHeavily(dt)) setStatus(StatusWaiting);
}

void SkillStrike::leave() {
    // Stores the status directly, so the onSpent call and the posted removal of setStatus are
    // bypassed.
    storeStatus(StatusDead);
    removeFromParent();
}

bool SkillStrike::reaches(const ActorBase& foe) const {
    return !foe.isIn(StatusDead, StatusBlow) && !foe.getIsBySkillHurt() && touches(foe);
}

}  // namespace zeko
