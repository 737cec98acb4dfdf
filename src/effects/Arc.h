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

// A curve y(x) through `start`, `end` and the point half way across that lies `height` above the start. It runs on
// x, so its ends must lie apart across. It is reckoned from the start rather than from x = 0: coefficients of x
// itself would lose the curve among the squares of x far out on a map, and would divide by zero when the end lies
// at -3 times the start's x.
class Parabola {
public:
    Parabola() = default;
    Parabola(Vec2 start, Vec2 end, float height) : start_(start), span_(end - start), bulge_(height - span_.y / 2) {}

    float at(float x) const {
        const float progress = (x - start_.x) / span_.x;
        return start_.y + span_.y * progress + arcBulge(progress, bulge_);
    }

private:
    Vec2 start_;
    Vec2 span_;
    float bulge_ = 0;
};

}  // namespace zeko
