#include "fight/map/KZMapLine.h"

#include <cmath>

namespace zeko {

namespace {

constexpr int kSteepestSpawnAngle = 74;
constexpr float kShortestSpawnLength = 252;
/// Rounded to the figure that the maps were tuned with: the exact one drops a leftward floor to 179 degrees.
constexpr float kDegreesPerRadian = 57.29578f;

/// From 0 (rightwards) to 180 (leftwards), whether the segment climbs or sinks.
float rawAngle(Vec2 from, Vec2 to) {
    const Vec2 direction = (to - from).normalized();
    return std::abs(std::atan2(direction.y, direction.x) * kDegreesPerRadian);
}

}  // namespace

KZMapLine* KZMapLine::create(Vec2 pointOne, Vec2 pointTwo) {
    float angle = rawAngle(pointOne, pointTwo);
    if (pointOne.y > pointTwo.y) angle = 180 - angle;
    if (pointOne.x > pointTwo.x) angle = static_cast<float>(static_cast<int>(angle) % 90);

    auto* line = create();
    line->setPointOne(pointOne);
    line->setPointTwo(pointTwo);
    line->setAngle(angle);
    return line;
}

bool KZMapLine::isEnemyCreateLine() const {
    return static_cast<int>(rawAngle(PointOne_, PointTwo_)) % 180 <= kSteepestSpawnAngle &&
           PointOne_.distance(PointTwo_) > kShortestSpawnLength;
}

}  // namespace zeko
