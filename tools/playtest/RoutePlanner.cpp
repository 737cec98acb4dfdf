/*
 * Plans routes over a terrain by simulating the hero. The constructor strews spots along every
 * floor, and edgesOf finds out which other spots a walk, jump or portal leads to from one of them.
 * It does so through tryMove, which runs a Body frame by frame with stepSideways and
 * stepVertically until it comes to rest. findRoute then searches these edges for a quick way to
 * the goal. Edges are worked out when first asked for and kept with their spot, so later searches
 * on the same planner get cheaper.
 */
#include "playtest/RoutePlanner.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <utility>

namespace zeko::playtest {
namespace {

// Spots lie at most this far apart along a floor; spotAt looks twice as far around.
constexpr float kSpotSpacing = 32;
constexpr float kSameLevel = 36;
constexpr float kBorder = 50;
constexpr Size kBody{60, 140};

// The hero's flight in real seconds, rounded against him so that a planned jump always has some room to spare.
constexpr float kStep = 1.f / 30;
// Speeds of the first and second jump. Under the rising gravity they lift the feet by about 120
// and 226, so a double jump gets some 345 high.
constexpr float kJumpSpeeds[] = {590, 810};
constexpr float kRisingGravity = 1452;
constexpr float kFallingGravity = 1875;
constexpr float kAirPace = 0.76f;
// Seconds after which tryMove gives a move up.
constexpr float kLongestMove = 4;

/// Makes walking the choice whenever it is about as quick.
constexpr float kJumpPenalty = 0.4f;
/// A portal may have to recharge first.
constexpr float kPortalSeconds = 6;
/// A hero standing this close to a portal is sent through it.
constexpr float kPortalReach = 70;

// Distances from the spot at which a move aims, not where it ends: a walk may be stopped by a wall
// or drop off an edge.
constexpr float kWalkAims[] = {-96, -kSpotSpacing, kSpotSpacing, 96};
constexpr float kJumpAims[] = {0, -64, 64, -144, 144, -240, 240, -352, 352};

// Nothing for an upright segment or an x beyond its ends. From (0, 100) to (200, 140), x = 50
// gives 110.
std::optional<float> heightAt(const Terrain::Segment& segment, float x) {
    const auto [a, b] = segment;
    if (a.x == b.x || x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) return {};
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

// Each segment must have its ends on different sides of the other's line. A product of zero counts
// too, so merely touching a wall is a hit.
bool crosses(const Terrain::Segment& segment, Vec2 from, Vec2 to) {
    const auto straddles = [](Vec2 a, Vec2 b, Vec2 p, Vec2 q) {
        return (b - a).cross(p - a) * (b - a).cross(q - a) <= 0;
    };
    return straddles(segment.a, segment.b, from, to) && straddles(from, to, segment.a, segment.b);
}

}  // namespace

// The simulated hero between two frames; feet is the middle of his lower edge. Made from a
// position alone, he stands still on the ground.
struct RoutePlanner::Body {
    Vec2 feet;
    float speedY = 0;
    bool grounded = true;
};

// The tops of solids become floors, 28 wider on each side because he can stand with half his body
// over the edge: a solid from 100 to 200 carries him from 72 to 228. This comes first, since the
// spots and the portals' ground are both taken from the floors.
RoutePlanner::RoutePlanner(Terrain terrain, float runSpeed) : terrain_(std::move(terrain)), runSpeed_(runSpeed) {
    const float overhang = kBody.width / 2 - 2;
    for (const Rect& solid : terrain_.solids) {
        terrain_.floors.push_back({{solid.minX() - overhang, solid.maxY()}, {solid.maxX() + overhang, solid.maxY()}});
    }
    for (const auto& floor : terrain_.floors) addSpots(floor);
    for (auto& portal : terrain_.portals) portal = {groundUnder(portal.a), groundUnder(portal.b)};
}

void RoutePlanner::addSpots(const Terrain::Segment& surface) {
    // Cuts the surface into equal parts and puts a spot in the middle of each. A length of 100
    // makes 4 parts, with spots at 12.5, 37.5, 62.5 and 87.5. Even a tiny floor gets one.
    const int count = std::max(1, static_cast<int>(std::ceil(surface.a.distance(surface.b) / kSpotSpacing)));
    for (int i = 0; i < count; ++i) {
        const Vec2 position = surface.a + (surface.b - surface.a) * ((i + 0.5f) / count);
        const bool withinBorders = position.x >= kBorder && position.x <= terrain_.width - kBorder;
        if (withinBorders && !isInsideSolid(position)) spots_.push_back({position});
    }
}

bool RoutePlanner::isInsideSolid(Vec2 feet) const {
    // The box begins 1 above the feet and ends 1 below the head, so that standing on a solid is
    // not being inside it.
    const Rect body(feet.x - kBody.width / 2, feet.y + 1, kBody.width, kBody.height - 2);
    return std::ranges::any_of(terrain_.solids, [&](const Rect& solid) { return solid.intersects(body); });
}

bool RoutePlanner::isAtPortal(Vec2 feet) const {
    return std::ranges::any_of(terrain_.portals,
                               [=](const auto& portal) { return portal.a.distance(feet) < kPortalReach; });
}

std::optional<float> RoutePlanner::surfaceBetween(float x, float low, float high) const {
    std::optional<float> highest;
    for (const auto& floor : terrain_.floors) {
        const auto y = heightAt(floor, x);
        if (y && *y >= low && *y <= high && (!highest || *y > *highest)) highest = y;
    }
    return highest;
}

// Looks up to 36 above the point as well, for one that lies slightly below its floor. Without any
// floor the point stays as it is.
Vec2 RoutePlanner::groundUnder(Vec2 point) const {
    return {point.x, surfaceBetween(point.x, 0, point.y + kSameLevel).value_or(point.y)};
}

std::optional<int> RoutePlanner::spotAt(Vec2 position) const {
    std::optional<int> nearest;
    // The limit shrinks to the best distance so far, so the nearest spot wins, and the first one
    // on a tie. Nothing within 64, or within 36 in height, means no spot.
    float least = 2 * kSpotSpacing;
    for (int i = 0; i < static_cast<int>(spots_.size()); ++i) {
        const Vec2 apart = spots_[i].position - position;
        if (std::abs(apart.x) >= least || std::abs(apart.y) > kSameLevel || apart.length() >= least) continue;
        least = apart.length();
        nearest = i;
    }
    return nearest;
}

// One frame of steering. False means he got no further, being there already or blocked, and then
// the body is unchanged.
bool RoutePlanner::stepSideways(Body& body, float toX) const {
    const float reach = runSpeed_ * kStep * (body.grounded ? 1 : kAirPace);
    const float step = std::clamp(std::clamp(toX, kBorder, terrain_.width - kBorder) - body.feet.x, -reach, reach);
    if (std::abs(step) < 0.5f) return false;

    Vec2 next = body.feet + Vec2(step, 0);
    const Vec2 shin(0, 5);
    // The probe runs 5 above the feet and half a body ahead, so he stops with his side at the wall
    // and steps over anything lower.
    const Vec2 ahead = next + shin + Vec2(std::copysign(kBody.width / 2, step), 0);
    const auto blocks = [&](const Terrain::Segment& wall) { return crosses(wall, body.feet + shin, ahead); };
    if (std::ranges::any_of(terrain_.walls, blocks)) return false;

    // On the ground he follows a floor up or down by twice the step plus 2, so a step of 10 allows
    // 22. If there is none in that range he has walked off an edge and is in the air from now on.
    const float slope = 2 * std::abs(step) + 2;
    const auto ground = body.grounded ? surfaceBetween(next.x, next.y - slope, next.y + slope) : std::nullopt;
    next.y = ground.value_or(next.y);
    if (isInsideSolid(next)) return false;
    body.feet = next;
    body.grounded = ground.has_value();
    return true;
}

void RoutePlanner::stepVertically(Body& body) const {
    const float gravity = body.speedY > 0 ? kRisingGravity : kFallingGravity;
    // Moves by the mean speed of the frame, which keeps the height of a jump true despite the
    // coarse steps.
    const Vec2 next = body.feet + Vec2(0, (body.speedY - gravity * kStep / 2) * kStep);
    body.speedY -= gravity * kStep;
    // On the way up only solids and ceilings count, so he passes through floors from below. A bump
    // ends the rise but leaves him where he is, and he falls from the next frame on.
    if (next.y > body.feet.y) {
        const Vec2 head(0, kBody.height);
        const auto blocks = [&](const Terrain::Segment& line) { return crosses(line, body.feet + head, next + head); };
        if (isInsideSolid(next) || std::ranges::any_of(terrain_.ceilings, blocks)) {
            body.speedY = 0;
        } else {
            body.feet = next;
        }
        return;
    }
    // The slack catches a body that has just stepped sideways into a slope.
    const auto ground = surfaceBetween(next.x, next.y, body.feet.y + 8);
    // Landing makes a fresh body, with no speed and grounded again.
    body = ground ? Body{{next.x, *ground}} : Body{next, body.speedY, false};
}

std::optional<RoutePlanner::Edge> RoutePlanner::tryMove(const Move& move) const {
    Body body{move.from};
    const bool startsAtPortal = isAtPortal(move.from);
    int jumped = 0;
    for (float seconds = kStep; seconds < kLongestMove && body.feet.y > 0; seconds += kStep) {
        // The first jump starts at once, as a standing body has no speed, and the second when the
        // first stops rising. A move may ask for two jumps at most, one for each entry of
        // kJumpSpeeds.
        if (jumped < move.jumps && body.speedY <= 0) body = {body.feet, kJumpSpeeds[jumped++], false};
        const bool advanced = stepSideways(body, move.aimX);
        const bool wasInAir = !body.grounded;
        if (wasInAir) stepVertically(body);
        // Touching the ground at a portal would send him off elsewhere, so such a move is no good.
        // A move that starts there is exempt, or no route could lead away from an exit that is an
        // entrance too.
        if (body.grounded && !startsAtPortal && isAtPortal(body.feet)) return {};
        // Goes on while he is in the air, has a jump left or is still walking. So a walk ends when
        // he gets no further, and a jump or drop as soon as he lands.
        if (!body.grounded || jumped < move.jumps || (advanced && !wasInAir)) continue;

        const auto spot = spotAt(body.feet);
        if (!spot) return {};
        return Edge{move, *spot, seconds + kJumpPenalty * move.jumps};
    }
    // He took too long or fell below the map.
    return {};
}

const std::vector<RoutePlanner::Edge>& RoutePlanner::edgesOf(int spot) {
    // spots_ does not grow after the constructor, so this reference and the returned one stay
    // valid.
    auto& [from, edges] = spots_[spot];
    if (edges) return *edges;
    edges.emplace();
    const auto attempt = [&, from = from](float aim, int jumps) {
        const auto edge = tryMove({from, from.x + aim, jumps});
        if (edge && edge->to != spot) spots_[spot].edges->push_back(*edge);
    };
    for (const float aim : kWalkAims) attempt(aim, 0);
    for (const float aim : kJumpAims) {
        attempt(aim, 1);
        attempt(aim, 2);
    }
    for (const auto& portal : terrain_.portals) {
        // Walks end short of portals, as tryMove refuses to touch them, so one is entered from any
        // spot up to 134 away. The move just walks at the portal's x.
        if (portal.a.distance(from) > kPortalReach + 2 * kSpotSpacing) continue;
        if (const auto exit = spotAt(portal.b)) {
            edges->push_back({{from, portal.a.x, 0}, *exit, kPortalSeconds});
        }
    }
    return *edges;
}

std::optional<RoutePlanner::Route> RoutePlanner::findRoute(Vec2 from, Vec2 goal) {
    const auto start = spotAt(from);
    if (!start) return {};
    goal = groundUnder(goal);
    const auto end = spotAt(goal);
    // Straight distance to the goal; it picks the spot to settle for if the goal cannot be
    // reached.
    const auto distanceLeft = [&](int spot) { return spots_[spot].position.distance(goal); };

    struct Visit {
        float seconds = std::numeric_limits<float>::max();
        int previous = -1;
        Move move;
        bool done = false;
    };
    std::vector<Visit> visits(spots_.size());
    using Candidate = std::pair<float, int>;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    visits[*start].seconds = 0;
    open.push({0, *start});

    int closest = *start;
    // Without an end spot this comparison holds to the last, so everything reachable is searched
    // and closest ends up as the spot nearest to the goal.
    while (!open.empty() && closest != end) {
        const int spot = open.top().second;
        open.pop();
        // A spot is pushed again whenever a quicker way to it turns up; the older entries are
        // skipped here.
        if (std::exchange(visits[spot].done, true)) continue;
        if (spot == end || distanceLeft(spot) < distanceLeft(closest)) closest = spot;
        for (const Edge& edge : edgesOf(spot)) {
            const float seconds = visits[spot].seconds + edge.seconds;
            if (visits[edge.to].done || seconds >= visits[edge.to].seconds) continue;
            visits[edge.to] = {seconds, spot, edge.move};
            // Ordered by the time so far plus the time to run the remaining width, which draws the
            // search towards the goal.
            open.push({seconds + std::abs(spots_[edge.to].position.x - goal.x) / runSpeed_, edge.to});
        }
    }

    Route route{.moves = {}, .arrives = closest == end};
    // Follows the visits back from the end, hence the reversal. If the start itself is closest
    // there are no moves.
    for (int spot = closest; spot != *start; spot = visits[spot].previous) route.moves.push_back(visits[spot].move);
    std::ranges::reverse(route.moves);
    return route;
}

}  // namespace zeko::playtest
