/*
 * Defines 8-bit colours with and without alpha, and a few named ones. Both types start as white,
 * opaque where there is alpha.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3 {
    uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(const Color3&) const = default;
    /// Tints one colour by another.
    constexpr Color3 operator*(Color3 tint) const {
        // White leaves a colour unchanged and black gives black. The products are computed as int,
        // so they cannot overflow a byte, and the division rounds down: 128 by 128 gives 64.
        return {static_cast<uint8_t>(r * tint.r / 255), static_cast<uint8_t>(g * tint.g / 255),
                static_cast<uint8_t>(b * tint.b / 255)};
    }
};

/// Not premultiplied.
struct Color4 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4() = default;
    constexpr Color4(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    // Deliberately implicit, so a Color3 can be passed where a Color4 is expected and is opaque.
    constexpr Color4(Color3 color, uint8_t alpha = 255) : Color4(color.r, color.g, color.b, alpha) {}

    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4&) const = default;
};

namespace colors {
constexpr Color3 kWhite{255, 255, 255};
constexpr Color3 kBlack{0, 0, 0};
constexpr Color3 kGray{166, 166, 166};
constexpr Color3 kRed{255, 0, 0};
constexpr Color3 kGreen{0, 255, 0};
constexpr Color3 kBlue{0, 0, 255};
constexpr Color3 kYellow{255, 255, 0};
constexpr Color3 kMagenta{255, 0, 255};
constexpr Color3 kOrange{255, 127, 0};
}  // namespace colors

}  // namespace engine
