#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/OpacityMap.h"
#include "engine/render/TileGrid.h"

namespace engine {

/// Saves pixels without changing the picture, since pixels are what a software rasteriser pays for. Upright quads
/// are cut along small blocks of the screen: the parts that are empty or lie behind something solid go, and solid
/// parts of large ones are drawn without blending. A sky behind four ridges then costs little more than one layer,
/// and many small solid pictures side by side hide what is behind them as well as one large one would.
class OverdrawTrimmer {
public:
    /// Pieces of a turned shape, a parallelogram or a triangle whose last corner repeats, that cover all of it but
    /// `hole`, an upright box well inside it. They keep the shape's corners and edges as they are, so the rasteriser
    /// colours the same pixels at its edges; new corners lie only on the hole. Texture positions of new corners
    /// follow the shape's. Appends quads, a lone triangle repeating its last corner, and answers false, appending
    /// nothing, for a shape that it cannot split so.
    static bool surround(const Quad& shape, const PixelBox& hole, std::vector<Quad>& pieces);

    static constexpr int kBlock = 8;
    static constexpr int kBlocksPerTile = 4;

    /// `items` are in drawing order, before and after.
    void trim(std::vector<DrawItem>& items, const PixelBox& screen);

private:
    /// Smaller pictures are judged by whole tiles only: what blocks would show of them is hardly worth the time.
    static constexpr int kSmallestBlockwiseArea = 32 * 32;

    using Blocks = TileGrid<Opacity, kBlock>;
    using Tiles = TileGrid<Opacity, kBlock * kBlocksPerTile>;

    class TexelLookup;
    struct Piece {
        PixelBox box;
        bool solid;
    };

    /// A bit for each pixel of a block, from its bottom row up, each row from the left.
    using PixelMask = uint64_t;
    static constexpr PixelMask kWholeBlock = ~PixelMask{0};

    bool isHidden(const PixelBox& box);
    /// Notes the pixels of a block that lie safely inside an upright quad as hidden, once the quad is cut.
    void hideInside(const Quad& quad, int column, int row);
    void hide(int column, int row, PixelMask pixels) {
        PixelMask& hidden = hidden_.at(column, row);
        if (hidden == kWholeBlock) return;
        hidden |= pixels;
        if (hidden == kWholeBlock) ++hiddenInTile_.at(column / kBlocksPerTile, row / kBlocksPerTile);
    }
    void cutTurned(const DrawItem& item);
    void cut(const DrawItem& whole);
    PixelBox shrunk(PixelBox box, TexelLookup& lookup);
    int classifyBlocks(const DrawItem& item, TexelLookup& lookup);
    int hideBehindSolid(const DrawItem& item, const PixelBox& blocks);

    PixelBox screen_;
    TileGrid<PixelMask, kBlock> hidden_;  ///< The pixels of each block that lie behind something solid.
    /// How many blocks of each tile are hidden, so that whole tiles can be judged at once.
    TileGrid<uint8_t, kBlock * kBlocksPerTile> hiddenInTile_;
    TileGrid<Opacity, kBlock> opacity_;  ///< Of the item being cut.
    struct BlockColumn {
        OpacityMap::Columns cells;  ///< Of the item's picture.
        int width;                  ///< Of the item within it.
        bool covered;               ///< Whether the item's solid blocks here hide what is behind them.
    };
    std::vector<BlockColumn> columns_;
    struct BlockToHide {
        int column;
        int row;
        PixelMask pixels;
    };
    std::vector<BlockToHide> toHide_;  ///< By the item being cut.
    std::vector<Piece> pieces_;
    std::vector<int> open_;  ///< The pieces that reach up to the row of blocks being cut, from left to right.
    std::vector<int> nextOpen_;
    std::vector<DrawItem> kept_;
    std::vector<uint8_t> turnedBlocks_;  ///< Of the turned item being cut, what each block under it is.
    std::vector<int> heights_;
    std::vector<Quad> turnedPieces_;
};

}  // namespace engine
