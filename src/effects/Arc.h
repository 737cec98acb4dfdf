#pragma once

#include <cmath>

#include "Prelude.h"

namespace zeko {

// How far a parabola bows out from the straight line between its ends, at `progress` 0 to 1 along it.
constexpr float arcBulge(float progress, float height) {
    return 4 * height * progress * (1 - progress);
}

// A throw that takes one second from start to end, and carries on along the same curve after that. Half way it is
// `lift` above its start. It runs on time rather than on x, so a throw straight up is as sound as any other.
class Arc {
public:
    Arc() = default;
    Arc(Vec2 start, Vec2 end, float lift) : start_(start), span_(end - start), bulge_(lift - span_.y / 2) {}

    // The next position. Its height is a whole number, and one step behind its x.
    Vec2 advance(float dt) {
        const float y = start_.y + span_.y * time_ + arcBulge(time_, bulge_);
        time_ += dt;
        return {start_.x + span_.x * time_, std::trunc(y)};
    }

    bool hasArrived() const { return time_ >= 1; }

private:
    Vec2 start_;
    Vec2 span_;
    float bulge_ = 0;
    float time_ = 0;
};

}  // namespace zeko
