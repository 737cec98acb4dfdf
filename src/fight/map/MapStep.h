#pragma once

namespace zeko {

/// How far something moves in `dt` seconds. The map gives its speeds in points per 0.01 s.
constexpr float mapStep(float speed, float dt) {
    return speed * (dt / 0.01f);
}

}  // namespace zeko
