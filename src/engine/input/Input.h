#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger. Locations are world points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

/// Letters are contiguous. Escape arrives as `Back`.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Backspace, Left, Right, Up, Down, Back,
};
// clang-format on

/// Any callback may be left empty.
struct TouchListener {
    /// Answers whether the node takes this finger; only then does it hear the rest.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// Whether a finger that was taken is kept from the nodes below.
    bool swallows = true;
};

/// Any callback may be left empty.
struct KeyListener {
    std::function<void(Key)> pressed;
    std::function<void(Key)> released;
    /// Typed characters, in UTF-8.
    std::function<void(const std::string&)> typed;
};

/// Names one listener of a node. 0 names none.
using ListenerId = unsigned;

}  // namespace engine
