#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/OverdrawTrimmer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TileGrid.h"

namespace engine {

/// The part of drawing that needs no graphics API. It records a frame, orders it by global z, trims overdraw, and
/// gathers the quads into few batches: a quad joins an earlier batch of its state if it overlaps nothing in between.
class BatchingRenderer : public Renderer {
public:
    void beginFrame(const Viewport& viewport) override;
    void endFrame() override;

    void drawQuad(Texture& texture, const Rect& texels, const Rect& target, const Affine& toWorld,
                  const Paint& paint) override;
    void drawTriangles(Texture& texture, std::span<const MeshPoint> points, const Affine& toWorld,
                       const Paint& paint) override;
    void fillRect(const Rect& rect, const Affine& toWorld, Color4 color) override;

    void pushScissor(const Rect& rect, const Affine& toWorld) override;
    void beginMask(float alphaThreshold) override;
    void pushMask(bool inverted) override;
    void popClip() override;

    FrameStats getStats() const override { return stats_; }

protected:
    /// Puts the frame into `area` of the window, and answers the number of draw calls that took.
    virtual int submit(const DrawList& list, const PixelBox& area) = 0;

private:
    Vec2 toPixels(Vec2 local, const Affine& toWorld) const;
    Quad makeQuad(const Rect& target, const Rect& uv, const Affine& toWorld, Color4 color) const;
    void record(Quad quad, Texture* texture, const Shader* shader, bool rectangle);
    void pushClip(const Clip& clip);
    void gatherBatches();

    PixelBox area_;    ///< In the window.
    PixelBox screen_;  ///< The same, from its own corner.
    Vec2 pixelsPerPoint_;
    std::vector<DrawItem> items_;
    std::vector<int> clipStack_;
    std::optional<Mask> openMask_;
    OverdrawTrimmer trimmer_;
    TileGrid<int> topBatch_;
    DrawList list_;
    FrameStats stats_;
};

}  // namespace engine
