/*
 * Fits the visible area into the frame buffer and maps pointer pixels back to points.
 */
#include "engine/scene/View.h"

namespace engine {

Viewport Viewport::fit(Size visibleSize, Size framePixels) {
    // The tighter side decides: 100x200 points in 300x400 pixels give scale 2, size 200x400 and
    // corner (50, 0).
    const float scale = std::min(framePixels.width / visibleSize.width, framePixels.height / visibleSize.height);
    const Size size(std::round(visibleSize.width * scale), std::round(visibleSize.height * scale));
    const Vec2 corner(std::floor((framePixels.width - size.width) / 2),
                      std::floor((framePixels.height - size.height) / 2));
    return {visibleSize, framePixels, {corner, size}};
}

Vec2 Viewport::toWorld(Vec2 pixel) const {
    // Flips y first, since the area is measured from the bottom.
    return (Vec2(pixel.x, framePixels.height - pixel.y) - area.origin) / pixelsPerPoint();
}

}  // namespace engine
