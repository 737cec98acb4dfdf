#pragma once

#include <optional>
#include <vector>

#include "Prelude.h"

namespace zeko::playtest {

/// What a hero can stand on and bump into.
struct Terrain {
    struct Segment {
        Vec2 a;
        Vec2 b;
    };

    float width = 0;
    std::vector<Segment> floors;
    std::vector<Segment> walls;
    std::vector<Segment> ceilings;
    std::vector<Rect> solids;
    /// Each leads from `a` to `b`.
    std::vector<Segment> portals;
};

/// Finds the way over a map by trying out walks and jumps on a rough copy of the hero's physics.
class RoutePlanner {
public:
    /// Standing at `from`, jump so often (the second time at the top of the first) while steering towards `aimX`.
    struct Move {
        Vec2 from;
        float aimX = 0;
        int jumps = 0;
    };

    struct Route {
        /// Empty when there is nowhere better to go.
        std::vector<Move> moves;
        /// False when the route only comes as close to the goal as is possible.
        bool arrives = false;
    };

    RoutePlanner(Terrain terrain, float runSpeed);

    /// Leads to the ground under `goal`. Nothing when `from` is not on this terrain.
    std::optional<Route> findRoute(Vec2 from, Vec2 goal);

private:
    struct Edge {
        Move move;
        int to;
        float seconds;
    };
    struct Spot {
        Vec2 position;
        std::optional<std::vector<Edge>> edges = {};
    };
    struct Body;

    void addSpots(const Terrain::Segment& surface);
    std::optional<int> spotAt(Vec2 position) const;
    Vec2 groundUnder(Vec2 point) const;
    const std::vector<Edge>& edgesOf(int spot);
    std::optional<Edge> tryMove(const Move& move) const;
    bool stepSideways(Body& body, float toX) const;
    void stepVertically(Body& body) const;
    /// The highest surface at `x` between the two heights.
    std::optional<float> surfaceBetween(float x, float low, float high) const;
    bool isInsideSolid(Vec2 feet) const;
    bool isAtPortal(Vec2 feet) const;

    Terrain terrain_;
    float runSpeed_;
    std::vector<Spot> spots_;
};

}  // namespace zeko::playtest
