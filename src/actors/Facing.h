#pragma once

namespace zeko {

// An actor's facing. Art is drawn facing right and mirrored for left.
constexpr int kFacingLeft = 0;
constexpr int kFacingRight = 1;
// A control or a leap that points nowhere.
constexpr int kNoDirection = -1;

constexpr int opposite(int dir) {
    return dir == kFacingLeft ? kFacingRight : kFacingLeft;
}

// -1 for left, +1 for right.
constexpr float signOf(int dir) {
    return dir == kFacingLeft ? -1.f : 1.f;
}

// The heading of a level shot, in degrees clockwise from the right.
constexpr float angleOf(int dir) {
    return dir == kFacingLeft ? 180.f : 0.f;
}

}  // namespace zeko
