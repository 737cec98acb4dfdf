#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Renderer;

/// Where the visible area, in points from (0, 0), lies in the frame buffer. The rest of the buffer is black bars.
struct Viewport {
    Size visibleSize;
    Size framePixels;
    /// In pixels from the lower left corner.
    Rect area;

    /// The largest centred area of the visible size's shape.
    static Viewport fit(Size visibleSize, Size framePixels);
    float pixelsPerPoint() const { return area.size.height / visibleSize.height; }
    /// From pixels counted from the upper left corner, as pointers report them.
    Vec2 toWorld(Vec2 pixel) const;
};

/// The surface that the host gives the engine: a window, an offscreen buffer or nothing at all.
class View {
public:
    virtual ~View() = default;

    virtual Size getFramePixels() const = 0;
    virtual Renderer& getRenderer() = 0;
    /// Passes what has happened to the director: input, the background, the wish to quit.
    virtual void pollEvents() {}
    /// Shows the frame just drawn.
    virtual void present() {}
    /// Shows the frame just drawn as the next one is handed over, or earlier.
    virtual void presentLater() { present(); }
};

}  // namespace engine
