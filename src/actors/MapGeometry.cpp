/*
 * Stateless geometry for the fight map, worked from the end points of a line and the caller's
 * numbers. One function treats the map line as a bounded segment, one as an endless line, and one
 * tests it against a box in whole numbers. The last needs no map line and turns an angle into a
 * movement.
 */
#include "actors/MapGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "fight/map/KZMapLine.h"

namespace zeko {

// In double precision, so that a probe exactly on the joint of two lines cannot slip between them.
std::optional<Vec2> crossing(Vec2 from, Vec2 to, const KZMapLine& line) {
    const Vec2 start = line.getPointOne();
    const Vec2 end = line.getPointTwo();
    const double probeX = double{to.x} - from.x, probeY = double{to.y} - from.y;
    const double lineX = double{end.x} - start.x, lineY = double{end.y} - start.y;
    const double gapX = double{start.x} - from.x, gapY = double{start.y} - from.y;

    // The cross product of the two directions. It is 0 when they are parallel or either has no
    // length, so leaving here also keeps the divisions below from dividing by 0.
    const double determinant = probeX * lineY - probeY * lineX;
    if (determinant == 0) return std::nullopt;
    // Both results are fractions of their segment, 0 at its start and 1 at its end. A probe from
    // (0, 0) to (10, 0) against a line from (5, -5) to (5, 5) has determinant 100 and gives 0.5
    // for both, so they cross at (5, 0).
    const double alongProbe = (gapX * lineY - gapY * lineX) / determinant;
    const double alongLine = (gapX * probeY - gapY * probeX) / determinant;
    if (alongProbe < 0 || alongProbe > 1 || alongLine < 0 || alongLine > 1) return std::nullopt;
    return Vec2(static_cast<float>(from.x + alongProbe * probeX), static_cast<float>(from.y + alongProbe * probeY));
}

float heightAt(const KZMapLine& line, float x) {
    const Vec2 start = line.getPointOne();
    const Vec2 run = line.getPointTwo() - start;
    return run.x == 0 ? start.y : start.y + run.y * (x - start.x) / run.x;
}

bool line_rect_intersection(const KZMapLine& line, const Rect& rect) {
    const auto whole = [](float value) { return static_cast<std::int64_t>(value); };
    const Vec2 one = line.getPointOne();
    const Vec2 two = line.getPointTwo();
    const auto left = whole(rect.minX()), right = whole(rect.maxX());
    const auto bottom = whole(rect.minY()), top = whole(rect.maxY());

    // a * x + b * y + c is 0 on the line and has opposite signs on its two sides. If all four
    // corners share a sign, the line passes the box by. The casts cut fractions off towards zero.
    const auto a = whole(one.y - two.y), b = whole(two.x - one.x), c = whole(one.x * two.y - two.x * one.y);
    const auto side = [&](std::int64_t x, std::int64_t y) { return a * x + b * y + c; };
    const auto [lowest, highest] =
        std::minmax({side(left, bottom), side(left, top), side(right, bottom), side(right, top)});
    if (highest < 0 || lowest > 0) return false;

    // The corner test takes the line as endless, so a line that stops short of the box is ruled
    // out here by its extent in x and y.
    const auto overlaps = [](float p, float q, std::int64_t low, std::int64_t high) {
        return std::max(p, q) >= static_cast<float>(low) && std::min(p, q) <= static_cast<float>(high);
    };
    return overlaps(one.x, two.x, left, right) && overlaps(one.y, two.y, bottom, top);
}

Vec2 stepAtAngle(float angle, float span, double radiansPerDegree) {
    const double radians = angle * radiansPerDegree;
    // The cosine of a rounded right angle is a tiny number instead of 0, which would let an
    // upright step drift sideways.
    const double cosine = angle == 90 || angle == 270 ? 0 : std::cos(radians);
    return {static_cast<float>(span * cosine), static_cast<float>(-span * std::sin(radians))};
}

}  // namespace zeko
