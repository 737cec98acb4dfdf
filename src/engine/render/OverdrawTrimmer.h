#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/OpacityMap.h"
#include "engine/render/TileGrid.h"

namespace engine {

/// Saves pixels without changing the picture, since pixels are what a software rasteriser pays for. Large upright
/// quads are cut along screen tiles: the parts that are empty or lie behind something solid go, and solid parts are
/// drawn without blending. A sky behind four ridges then costs little more than one layer.
class OverdrawTrimmer {
public:
    /// `items` are in drawing order, before and after.
    void trim(std::vector<DrawItem>& items, const PixelBox& screen);

private:
    struct Piece {
        PixelBox box;
        bool solid;
    };

    bool isHidden(const PixelBox& box);
    void cut(const DrawItem& item);
    int classifyTiles(const DrawItem& item);
    void addPiece(const Piece& piece);

    PixelBox screen_;
    TileGrid<uint8_t> hidden_;
    TileGrid<Opacity> opacity_;  ///< Of the item being cut.
    std::vector<Piece> pieces_;
    std::vector<DrawItem> kept_;
};

}  // namespace engine
