/*
 * Keeps its values row by row in one array, so that work on a box of pixels reaches just the tiles
 * under it. `reset` must come first, and boxes must stay on its screen, as the index is not
 * checked.
 */
#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// One value for each square tile of the screen.
template <typename T, int kSide = 32>
class TileGrid {
public:
    static constexpr int kTile = kSide;

    // Columns are counted from 0, so the screen must start at 0, 0.
    void reset(const PixelBox& screen) {
        const PixelBox tiles = tilesUnder(screen);
        columns_ = tiles.right;
        values_.assign(static_cast<size_t>(tiles.area()), T{});
    }

    /// The columns and rows that a box on the screen touches.
    static PixelBox tilesUnder(const PixelBox& pixels) {
        // Right and top round up and are excluded: with tiles of 32, pixels 30 to 65 give columns
        // 0 to 3, so 0, 1 and 2.
        return {pixels.left / kTile, pixels.bottom / kTile, (pixels.right + kTile - 1) / kTile,
                (pixels.top + kTile - 1) / kTile};
    }
    static PixelBox pixelsOf(int column, int row) {
        return {column * kTile, row * kTile, (column + 1) * kTile, (row + 1) * kTile};
    }

    T& at(int column, int row) { return values_[row * columns_ + column]; }

    template <typename Visitor>
    void forEachUnder(const PixelBox& pixels, Visitor visit) {
        const PixelBox tiles = tilesUnder(pixels);
        for (int row = tiles.bottom; row < tiles.top; ++row) {
            for (int column = tiles.left; column < tiles.right; ++column) visit(at(column, row));
        }
    }

private:
    int columns_ = 0;
    std::vector<T> values_;
};

}  // namespace engine
