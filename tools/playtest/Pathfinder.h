#pragma once

#include <optional>

#include "playtest/RoutePlanner.h"

namespace zeko {
class FightScene;
}

namespace zeko::playtest {

class Thumbs;

/// Walks and jumps the steered hero towards a point of the map, planning anew whenever he has ground under his feet.
class Pathfinder {
public:
    Pathfinder(FightScene& scene, Thumbs& thumbs);

    /// One frame of the way. False when the hero has come as close as he can without being there.
    bool goTo(Vec2 goal, double now);
    /// One frame of the jump or fall that is under way; false when there is none.
    bool continueFlight();
    void jumpTowards(float aimX, int jumps);

private:
    std::optional<RoutePlanner::Route> plan(Vec2 goal, double now);
    Terrain survey(bool withMovingParts) const;
    /// Portals die with a boss, which changes the way.
    size_t countDeadPortals() const;
    /// False once the hero is there.
    bool steerTowards(float x);

    FightScene& scene_;
    Thumbs& thumbs_;
    RoutePlanner fixedGround_;
    size_t deadPortals_ = 0;
    /// With the moving platforms where they were a moment ago.
    std::optional<RoutePlanner> snapshot_;
    double snapshotTime_ = 0;

    std::optional<float> aimX_;
    int jumpsLeft_ = 0;
};

}  // namespace zeko::playtest
