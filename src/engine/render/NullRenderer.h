/*
 * Implements the renderer interface with bodies that ignore their arguments and draw nothing, so
 * code that draws can run unchanged without output.
 */
#pragma once

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws nothing, for headless runs.
class NullRenderer : public Renderer {
public:
    void beginFrame(const Viewport&) override {}
    void endFrame() override {}
    void drawQuad(Texture&, const Rect&, const Rect&, const Affine&, const Paint&) override {}
    void drawTriangles(Texture&, std::span<const MeshPoint>, const Affine&, const Paint&) override {}
    void fillRect(const Rect&, const Affine&, Color4) override {}
    void pushScissor(const Rect&, const Affine&) override {}
    void beginMask(float) override {}
    void pushMask(bool) override {}
    void popClip() override {}
    // Callers can ask this before they prepare any drawing, since every drawing call above drops
    // what it is given.
    bool discardsDrawing() const override { return true; }
    FrameStats getStats() const override { return {}; }
    Image capture() override { return {}; }
};

}  // namespace engine
