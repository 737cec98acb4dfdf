/*
 * Moves one map node to and fro along an axis and, if the node is a line, takes the actors on it
 * along. Each tick shifts the node first, so riders are tested against the line's new place, and
 * turns the direction round last, once the leg is complete. Pets are left out, and a sinking
 * platform first tries to hand each rider to another floor before it carries him.
 */
#include "fight/map/KZMapMoveTile.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "actors/HeroArmature.h"
#include "engine/scene/Director.h"
#include "fight/FightScene.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "fight/map/MapStep.h"

namespace zeko {

namespace {

using Direction = KZMapMoveTile::Direction;

struct Heading {
    Vec2 unit;
    Direction opposite;
};

/// In the order of Direction.
const std::array<Heading, 4> kHeadings{{
    {{-1, 0}, Direction::Right},
    {{1, 0}, Direction::Left},
    {{0, 1}, Direction::Down},
    {{0, -1}, Direction::Up},
}};

/// Lifts a rider clear of a sinking platform so that it lands on the floor that the platform is passing.
constexpr float kHandOverLift = 10;

// Lines and rectangles keep their place in their own properties, so those are moved; any other
// node is moved by its position.
void shift(Node* node, Vec2 delta) {
    if (auto* line = dynamic_cast<KZMapLine*>(node)) {
        line->setPointOne(line->getPointOne() + delta);
        line->setPointTwo(line->getPointTwo() + delta);
    } else if (auto* solid = dynamic_cast<KZMapRect*>(node)) {
        Rect rect = solid->getCollisionRect();
        rect.origin += delta;
        solid->setCollisionRect(rect);
    } else {
        node->setPosition(node->getPosition() + delta);
    }
}

// An actor rides when the line it is recorded on is this very object. A rising platform also takes
// actors that checkMoveLineIntersect reports, though they are not recorded on it yet.
bool rides(ActorBase& actor, KZMapLine* platform, Direction direction) {
    if (actor.getIsLineIntersect() && actor.getRecordLine() == platform) return true;
    return direction == Direction::Up && actor.checkMoveLineIntersect(platform);
}

bool handOverToAnotherFloor(FightScene& scene, ActorBase& rider, const KZMapLine* platform) {
    for (const auto& floor : scene.getMapLayer()->getLinePointVector() | std::views::reverse) {
        if (floor.get() == platform || !rider.checkMoveLineIntersect(floor.get())) continue;
        // Cleared before the move, because the flag together with the recorded line is what makes
        // rides count him as this platform's rider.
        rider.setIsLineIntersect(false);
        rider.place(rider.getPosition() + Vec2(0, kHandOverLift));
        return true;
    }
    return false;
}

/// The view keeps a carried hero where he is on the screen, as far as the map's edges allow.
void followWithCamera(FightScene& scene, float dx) {
    // A map 2000 wide at scale 0.5 in a view of 800 gives a rightmost offset of -200, so an offset
    // of -195 and a dx of 10 end at -200 instead of -205. If the zoomed map is narrower than the
    // view, the limit is positive and wins over 0.
    const float zoomedWidth = scene.getMapLayer()->getMapSize().width * scene.getMapShowScale();
    const float rightmost = Director::getInstance()->getVisibleSize().width - zoomedWidth;
    const Vec2 offset = scene.getOffsetPoint();
    scene.setOffsetPoint({std::max(rightmost, std::min(offset.x - dx, 0.0f)), offset.y});
}

void carry(FightScene& scene, ActorBase& rider, Direction direction, Vec2 delta) {
    auto* hero = dynamic_cast<HeroArmature*>(&rider);
    if (direction == Direction::Up || direction == Direction::Down) {
        // Riders going up or down are moved whatever their StartVY is; sideways, one whose StartVY
        // is above 0 is not taken along.
        rider.setPosition(rider.getPosition() + delta);
    } else if (rider.getStartVY() <= 0) {
        // Off before the step, so that the hero's own move cannot scroll the view on top of the follow below.
        if (hero) hero->setIsCheckScrollLayer(false);
        rider.place(rider.getPosition() + delta);
        if (hero) followWithCamera(scene, delta.x);
    }
    if (hero) hero->setIsCheckScrollLayer(true);
}

void carryRiders(FightScene& scene, KZMapLine* platform, Direction direction, Vec2 delta) {
    for (ActorBase* actor : scene.findActors<ActorBase>() | std::views::reverse) {
        if (actor->getKind() == ActorKind::Pet || !rides(*actor, platform, direction)) continue;
        // A rider that was handed over is not carried in this tick, so the lift is not undone by
        // the platform's own step.
        if (direction == Direction::Down && handOverToAnotherFloor(scene, *actor, platform)) continue;
        carry(scene, *actor, direction, delta);
    }
}

}  // namespace

void KZMapMoveTile::setMoveDir(int dir) {
    // The bound is the size of kHeadings, which CheckMoveUpdate also indexes by direction, so a
    // new Direction needs its row there at the same position.
    if (dir >= 0 && dir < std::ssize(kHeadings)) MoveDir_ = static_cast<Direction>(dir);
}

void KZMapMoveTile::CheckMoveUpdate(FightScene* scene, float dt) {
    const Heading& heading = kHeadings[static_cast<size_t>(MoveDir_)];
    const float step = mapStep(MoveSpan_, dt);
    const Vec2 delta = heading.unit * step;
    NowMoveDis_ += step;
    shift(MoveNode_, delta);
    auto* platform = dynamic_cast<KZMapLine*>(MoveNode_);
    if (platform && scene) carryRiders(*scene, platform, MoveDir_, delta);

    // The leg ends on the first tick that reaches MoveDis_, so it may run over by less than one
    // step: 100 points in steps of 3 turn at 102. The excess is not taken into the next leg.
    if (NowMoveDis_ >= MoveDis_) {
        NowMoveDis_ = 0;
        MoveDir_ = heading.opposite;
    }
}

}  // namespace zeko
