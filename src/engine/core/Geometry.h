/*
 * Supplies the vectors, sizes, rectangles and affine maps for 2D layout, all plain values that are
 * copied freely. Affine ties the others together: placement() builds a map from position, turn and
 * scale, operator* chains maps, and apply() carries points and rectangles through them. inverse()
 * leads back, so that a point can be tested against a rectangle in its own untransformed space.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// The origin is bottom left, y points up, lengths are design points and angles are degrees.
namespace engine {

constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any mix of number types, since positions are often computed from counts.
    constexpr Vec2(auto xValue, auto yValue) : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    // Compares exactly, so results that differ by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    // Positive when `other` points counterclockwise from this: (1, 0) with (0, 1) gives 1.
    // Parallel vectors give 0.
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    float length() const { return std::sqrt(dot(*this)); }
    float distance(Vec2 other) const { return (*this - other).length(); }
    /// A zero vector stays zero.
    Vec2 normalized() const { return length() > 0 ? *this / length() : *this; }
};

constexpr Vec2 kAnchorCenter{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto w, auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;
    // Measured from the size's own corner, unlike Rect::center(), which includes the origin.
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

// Kept as a corner and an extent, with the far edges computed on demand. A negative extent puts
// max below min, and contains() is then false for all points.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(auto x, auto y, auto width, auto height) : origin(x, y), size(width, height) {}

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return {midX(), midY()}; }
    constexpr bool operator==(const Rect&) const = default;

    /// Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    /// Touching and empty rectangles intersect.
    constexpr bool intersects(const Rect& other) const {
        // Two boxes are apart when one ends strictly before the other begins on either axis. Spans
        // 0 to 10 and 10 to 20 are therefore not apart.
        return !(maxX() < other.minX() || other.maxX() < minX() || maxY() < other.minY() || other.maxY() < minY());
    }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    // (a, b) is where a unit step along x leads and (c, d) where one along y leads; the defaults
    // leave points unchanged.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Affine scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    /// Scales, then turns clockwise, then moves.
    static Affine placement(Vec2 position, float rotation, float scaleX, float scaleY) {
        // An unturned placement skips the trigonometry.
        const float cos = rotation == 0 ? 1 : std::cos(toRadians(rotation));
        const float sin = rotation == 0 ? 0 : std::sin(toRadians(rotation));
        // The signs make positive angles clockwise although y points up: at 90 degrees (1, 0) goes
        // to (0, -1). Each scale multiplies one whole column, which is what applies it before the
        // turn.
        return {cos * scaleX, -sin * scaleX, sin * scaleY, cos * scaleY, position.x, position.y};
    }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const {
        const Vec2 corner = apply(rect.origin);
        const Vec2 across = Vec2(a, b) * rect.size.width;
        const Vec2 up = Vec2(c, d) * rect.size.height;
        // Edges that point left or down pull the box's corner with them, and their absolute
        // lengths add up to its size. A 4 by 2 rectangle at the origin, turned by 90 degrees, has
        // edges (0, -4) and (2, 0), so its box starts at (0, -4) and measures 2 by 4. Mirrored
        // maps work the same way.
        return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
                corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
                std::abs(across.y) + std::abs(up.y)};
    }

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        // The order matters: translation by (10, 0) times scaling by 2 sends (1, 1) to (12, 2),
        // while the opposite product sends it to (22, 2).
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    /// A collapsed transform sends every point far away, so that nothing scaled to 0 can be hit.
    constexpr Affine inverse() const {
        constexpr float kFarAway = -1e9f;
        // The factor by which the map changes areas, negative when it mirrors and 0 when it
        // flattens the plane to a line or a point.
        const float det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
        // Undoes the move as well as the turn and scale. For scale 2 and a move by (10, 0), the
        // result has scale 0.5 and a move of -5, which takes x = 12 back to 1.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

}  // namespace engine
