/*
 * Steers the hero along planned routes, one frame per call. On the ground goTo asks plan for a
 * route, carries out the start of its first move and forgets the rest, so the next call plans
 * afresh from where he then stands. In the air continueFlight takes over and holds the aim that
 * goTo or jumpTowards left in aimX_. Two planners serve plan: one for the ground that stays put,
 * kept for long, and one with the moving parts, which soon goes stale.
 */
#include "playtest/Pathfinder.h"

#include "actors/ConveyEnterArmature.h"
#include "actors/HeroArmature.h"
#include "fight/FightScene.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "playtest/Session.h"
#include "playtest/Thumbs.h"

namespace zeko::playtest {
namespace {

// Age in seconds at which the picture of the moving parts is taken anew. Each new one also loses
// the moves its planner had worked out.
constexpr double kSnapshotSeconds = 0.15;

// Lines of 75 to 115 degrees block the way; survey takes the other ones for floors.
bool isWall(const KZMapLine& line) {
    return line.getAngle() >= 75 && line.getAngle() <= 115;
}

// The box reaches from 20 below the left end of the line to 60 above it, so a hero standing on the
// platform or slightly sunk into it counts. It assumes that point one is the left end.
bool isOnMovingFloor(const KZObjectTMXLayer& map, Vec2 point) {
    return std::ranges::any_of(map.getMoveTileVector(), [=](const KZMapMoveTile* mover) {
        const auto* line = dynamic_cast<const KZMapLine*>(mover->getMoveNode());
        if (!line) return false;
        const Vec2 left = line->getPointOne();
        return Rect(left.x, left.y - 20, line->getPointTwo().x - left.x, 80).contains(point);
    });
}

}  // namespace

// survey already reads scene_ here, so scene_ must stay declared before fixedGround_.
Pathfinder::Pathfinder(FightScene& scene, Thumbs& thumbs)
    : scene_(scene), thumbs_(thumbs), fixedGround_(survey(false), scene.getHero()->getMoveSpanValue()) {}

Terrain Pathfinder::survey(bool withMovingParts) const {
    const KZObjectTMXLayer& map = *scene_.getMapLayer();
    const auto counts = [&](const Node* part) {
        return withMovingParts || std::ranges::none_of(map.getMoveTileVector(), [=](const KZMapMoveTile* mover) {
                   return mover->getMoveNode() == part;
               });
    };

    Terrain terrain;
    terrain.width = map.getMapSize().width;
    for (const KZMapLine* line : map.getLinePointVector()) {
        if (counts(line))
            (isWall(*line) ? terrain.walls : terrain.floors).push_back({line->getPointOne(), line->getPointTwo()});
    }
    for (const KZMapLine* line : map.getCollisionLineVector()) {
        if (counts(line)) terrain.ceilings.push_back({line->getPointOne(), line->getPointTwo()});
    }
    for (const KZMapRect* solid : map.getCollisionRectVector()) {
        if (counts(solid)) terrain.solids.push_back(solid->getCollisionRect());
    }
    // Blocks of the collision layer count in both kinds of survey.
    for (const Node* block : scene_.getCollisionLayer()->getChildren())
        terrain.solids.push_back(block->getBoundingBox());

    for (const ConveyEnterArmature* from : scene_.getConveyEnterArmatureVector()) {
        for (const ConveyEnterArmature* to : scene_.getConveyEnterArmatureVector()) {
            // Both loops run over all portals, so a live pair with one ID gives two entries, one
            // for each direction. A dead portal is no entrance.
            const bool isPair = from != to && from->getMapConvey()->getConveyID() == to->getMapConvey()->getConveyID();
            if (isPair && !from->isIn(ActorBase::StatusDead))
                terrain.portals.push_back({from->getPosition(), to->getPosition()});
        }
    }
    return terrain;
}

std::optional<RoutePlanner::Route> Pathfinder::plan(Vec2 goal, double now) {
    const HeroArmature& hero = *scene_.getHero();
    const KZObjectTMXLayer& map = *scene_.getMapLayer();
    // The fixed ground knows nothing of platforms, so it is of no use when the hero or the goal is
    // on one. Otherwise it goes first, as its planner keeps the moves it has tried. A route that
    // falls short is accepted only on a map without moving parts.
    if (!isOnMovingFloor(map, goal) && !isOnMovingFloor(map, hero.getPosition())) {
        auto route = fixedGround_.findRoute(hero.getPosition(), goal);
        if ((route && route->arrives) || map.getMoveTileVector().empty()) return route;
    }

    if (!snapshot_ || now - snapshotTime_ > kSnapshotSeconds) {
        snapshot_.emplace(survey(true), hero.getMoveSpanValue());
        snapshotTime_ = now;
    }
    return snapshot_->findRoute(hero.getPosition(), goal);
}

bool Pathfinder::goTo(Vec2 goal, double now) {
    // Compares and stores the count in one go, so the planner is rebuilt once per change. The
    // snapshot needs no such care, since its age renews it.
    if (const size_t dead = countDeadPortals(); dead != std::exchange(deadPortals_, dead)) {
        fixedGround_ = RoutePlanner(survey(false), scene_.getHero()->getMoveSpanValue());
    }
    const auto route = plan(goal, now);
    if (!route || route->moves.empty()) {
        // No moves are left. If the route arrives, or the hero is on no known spot, he walks
        // straight at the goal until he is there. If it does not arrive he stands still, and the
        // answer is false.
        aimX_ = goal.x;
        if (route && !route->arrives) thumbs_.steer(kNoDirection);
        return (!route || route->arrives) && steerTowards(goal.x);
    }

    const RoutePlanner::Move& move = route->moves.front();
    if (move.jumps == 0) {
        aimX_ = move.aimX;
        steerTowards(move.aimX);
    } else if (!steerTowards(move.from.x)) {
        jumpTowards(move.aimX, move.jumps);
    }
    return true;
}

size_t Pathfinder::countDeadPortals() const {
    return std::ranges::count_if(scene_.getConveyEnterArmatureVector(),
                                 [](const ActorBase* portal) { return portal->isIn(ActorBase::StatusDead); });
}

void Pathfinder::jumpTowards(float aimX, int jumps) {
    aimX_ = aimX;
    // The first jump happens now; continueFlight makes the one that may be left.
    jumpsLeft_ = jumps - 1;
    thumbs_.jump();
    steerTowards(aimX);
}

bool Pathfinder::continueFlight() {
    const HeroArmature& hero = *scene_.getHero();
    if (!hero.isIn(ActorBase::StatusJump, ActorBase::StatusLand)) {
        jumpsLeft_ = 0;
        return false;
    }
    // He starts to land at the top of the jump.
    if (jumpsLeft_ > 0 && hero.isIn(ActorBase::StatusLand)) {
        --jumpsLeft_;
        thumbs_.jump();
    }
    // Also steers a fall off an edge, by the aim of the last walk. Without any aim his own
    // position serves, which lets go of the stick.
    steerTowards(aimX_.value_or(hero.getPositionX()));
    return true;
}

bool Pathfinder::steerTowards(float x) {
    const HeroArmature& hero = *scene_.getHero();
    const float way = x - hero.getPositionX();
    // Within one frame's run counts as there; a smaller tolerance would make him step to and fro
    // across the point.
    const bool isThere = std::abs(way) <= hero.getMoveSpanValue() * Session::kFrameSeconds;
    thumbs_.steer(isThere ? kNoDirection : way > 0 ? kFacingRight : kFacingLeft);
    return !isThere;
}

}  // namespace zeko::playtest
