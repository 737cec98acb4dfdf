#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Image;
class Shader;
class SpriteFrame;
class Texture;
struct Viewport;

enum class BlendMode : uint8_t { Normal, Additive };

/// How a picture is put on the screen. Colour and blend mode are free to vary; a shader starts a new draw call.
struct Paint {
    Color4 color{255, 255, 255, 255};  ///< Multiplies the picture. Not premultiplied.
    BlendMode blend = BlendMode::Normal;
    const Shader* shader = nullptr;
};

/// A corner of a triangle: where it is, in points, and which pixel of the texture it shows (y down).
struct MeshPoint {
    Vec2 position;
    Vec2 texel;
};

struct FrameStats {
    int drawCalls = 0;
    double coveredPixels = 0;  ///< Every pixel counts as often as it is drawn.
    double screenPixels = 0;

    double overdraw() const { return screenPixels > 0 ? coveredPixels / screenPixels : 0; }
};

/// Draws a frame. World coordinates are design points with the origin at the bottom left of the visible area.
/// Whatever is off screen or fully transparent is dropped here, so callers need not cull.
/// Textures and shaders handed in must stay alive until `endFrame`.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(const Viewport& viewport) = 0;
    virtual void endFrame() = 0;

    /// Draws a picture at its natural size, the bottom left corner of its untrimmed box at the local origin.
    void drawFrame(const SpriteFrame& frame, const Affine& toWorld, const Paint& paint = {});
    /// Stretches the part `source` of a picture (in points of its untrimmed box, y up) over `target`.
    void drawFrame(const SpriteFrame& frame, const Rect& source, const Rect& target, const Affine& toWorld,
                   const Paint& paint = {});

    /// Stretches `texels` (pixels, y down) over `target`.
    virtual void drawQuad(Texture& texture, const Rect& texels, const Rect& target, const Affine& toWorld,
                          const Paint& paint) = 0;
    /// Every three points are one triangle.
    virtual void drawTriangles(Texture& texture, std::span<const MeshPoint> points, const Affine& toWorld,
                               const Paint& paint) = 0;
    virtual void fillRect(const Rect& rect, const Affine& toWorld, Color4 color) = 0;

    /// What is drawn from now on comes out above everything of a lower global z, and keeps its clipping.
    void setGlobalZ(float z) { globalZ_ = z; }
    float getGlobalZ() const { return globalZ_; }

    /// Limits drawing to the upright box around `rect`, until the matching `popClip`. Clips nest.
    virtual void pushScissor(const Rect& rect, const Affine& toWorld) = 0;
    /// What is drawn between `beginMask` and `pushMask` is not shown but forms a mask, of those pixels whose alpha
    /// is above the threshold (1 takes whole quads). Drawing is then limited to the mask, or with `inverted` to
    /// what is outside it, until the matching `popClip`.
    virtual void beginMask(float alphaThreshold) = 0;
    virtual void pushMask(bool inverted) = 0;
    virtual void popClip() = 0;

    /// True when nothing drawn here is kept, so that nodes may leave out the work of drawing and do only what every
    /// frame needs, such as posing their rigs.
    virtual bool discardsDrawing() const { return false; }

    /// Waits until the driver has put every pixel of the last frame into the frame buffer. A frame is handed over as
    /// it ends and finished, at the latest, as the next one is handed over, so that the driver may draw it while the
    /// game works out the next.
    virtual void finish() {}

    /// How a window shows a frame: a swap, which waits until the driver has finished it. Without one, frames are only
    /// handed over.
    void setSwap(std::function<void()> swap) { swap_ = std::move(swap); }
    /// Shows the frame handed over last: at once, or `later` as the next frame is handed over, once that frame's quads
    /// are worked out and before the driver takes them, so that the rasteriser finishes this one meanwhile.
    void show(bool later = false) {
        unshown_ = static_cast<bool>(swap_);
        if (!later) showWaitingFrame();
    }

    /// Figures of the last finished frame.
    virtual FrameStats getStats() const = 0;
    /// The last finished frame; call it before the view presents. Empty when nothing is really drawn.
    virtual Image capture() = 0;

protected:
    void showWaitingFrame() {
        if (std::exchange(unshown_, false)) swap_();
    }

private:
    float globalZ_ = 0;
    std::function<void()> swap_;
    bool unshown_ = false;
};

}  // namespace engine
