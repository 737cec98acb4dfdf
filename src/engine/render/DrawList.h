#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class Shader;
class Texture;

/// Whole pixels of the game's area, y up; the right and top edges are outside.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool isEmpty() const { return right <= left || top <= bottom; }
    int area() const { return isEmpty() ? 0 : (right - left) * (top - bottom); }
    PixelBox intersection(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    bool operator==(const PixelBox&) const = default;
};

struct Vertex {
    float x, y;    ///< Pixels.
    float u, v;    ///< Fractions of the texture.
    Color4 color;  ///< Premultiplied; with zero alpha it adds light.
};

/// Corners in order round the edge. A triangle repeats its last one.
using Quad = std::array<Vertex, 4>;

/// What cannot change within one draw call.
struct DrawState {
    Texture* texture = nullptr;  ///< Null for flat colour.
    const Shader* shader = nullptr;
    int clip = 0;  ///< An index into `DrawList::clips`.
    bool blended = true;

    bool operator==(const DrawState&) const = default;
};

struct DrawItem {
    Quad quad;
    DrawState state;
    PixelBox bounds;  ///< On screen and inside the scissor box.
    float globalZ = 0;
    bool upright = false;  ///< A rectangle along the axes, its corners running from bottom left to top left.
};

struct Batch {
    DrawState state;
    std::vector<Quad> quads;
};

struct Mask {
    static constexpr int kNone = -1;

    int parent = kNone;
    float alphaThreshold = 1;
    bool inverted = false;
    std::vector<Batch> shapes;
};

struct Clip {
    PixelBox scissor;
    int mask = Mask::kNone;  ///< An index into `DrawList::masks`.
};

/// A finished frame, ready for a backend.
struct DrawList {
    std::vector<Clip> clips;  ///< The first is the whole screen.
    std::vector<Mask> masks;
    std::vector<Batch> batches;
};

}  // namespace engine
