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
/// Overlap is judged by the quads' boxes on the screen, give or take a pixel, so that neighbours share a batch.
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
    /// Off, every quad is drawn whole, as the trimmed frame must look.
    void setTrimming(bool trimming) { trimming_ = trimming; }

protected:
    /// Puts the frame into `area` of the window, and answers the number of draw calls that took.
    virtual int submit(const DrawList& list, const PixelBox& area) = 0;

private:
    Vec2 toPixels(Vec2 local, const Affine& toWorld) const;
    Quad makeQuad(const Rect& target, const Rect& uv, const Affine& toWorld, Color4 color) const;
    void record(Quad quad, Texture* texture, const Shader* shader, bool rectangle);
    void pushClip(const Clip& clip);
    void gatherBatches();
    /// Whether something within `near` is drawn in a batch after `batch`, which an item there must then follow.
    bool drawnAfter(const PixelBox& near, int batch);
    void markDrawn(const PixelBox& box, int batch);

    PixelBox area_;    ///< In the window.
    PixelBox screen_;  ///< The same, from its own corner.
    Vec2 pixelsPerPoint_;
    std::vector<DrawItem> items_;
    std::vector<int> clipStack_;
    std::optional<Mask> openMask_;
    OverdrawTrimmer trimmer_;
    bool trimming_ = true;
    /// What each tile of the screen holds of the batches so far: a batch that covers it all, and later ones that
    /// cover parts of it, in a list through `partsInTiles_`; and the latest of them all, so that a tile with nothing
    /// after a batch need not be looked through.
    struct TileCover {
        int whole = 0;
        int firstPart = -1;
        int latest = 0;
    };
    struct PartInTile {
        PixelBox box;
        int batch;
        int next;
    };
    TileGrid<TileCover> covers_;
    std::vector<PartInTile> partsInTiles_;
    DrawList list_;
    FrameStats stats_;
};

}  // namespace engine
