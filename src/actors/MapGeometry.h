#pragma once

#include <optional>

#include "Prelude.h"

namespace zeko {

class KZMapLine;

// The fight turns angles into degrees by this factor, which lies an ulp above 180 / pi in float.
constexpr float kDegreesPerRadian = 57.29578f;

// Where the segment from `from` to `to` crosses a map line, ends included. Parallel segments never cross.
std::optional<Vec2> crossing(Vec2 from, Vec2 to, const KZMapLine& line);

// The height at x of the endless straight line through a map line that is not upright.
float heightAt(const KZMapLine& line, float x);

// A step of `span` at `angle` degrees, clockwise from the x axis, in double: an upright angle moves in y alone. Actors
// and the stick each turn degrees into radians by a factor of their own, and their steps round differently for it.
Vec2 stepAtAngle(float angle, float span, double radiansPerDegree);

// Whether a map line meets a rectangle, to the nearest whole point.
bool line_rect_intersection(const KZMapLine& line, const Rect& rect);

}  // namespace zeko
