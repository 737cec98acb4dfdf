#include "engine/render/OverdrawTrimmer.h"

#include <cmath>
#include <ranges>

#include "engine/render/Texture.h"

namespace engine {
namespace {

using Tiles = TileGrid<Opacity>;

constexpr int kSmallestCutArea = 96 * 96;
/// Unblended parts need a draw call of their own, which pays off from a quarter of the screen on.
constexpr int kUnblendedScreenShare = 4;

/// The part of an upright quad that lies inside a box.
Quad slice(const Quad& quad, const PixelBox& box) {
    const Vertex& low = quad[0];
    const Vertex& high = quad[2];
    const auto corner = [&](int pixelX, int pixelY) {
        const float x = std::clamp(static_cast<float>(pixelX), low.x, high.x);
        const float y = std::clamp(static_cast<float>(pixelY), low.y, high.y);
        return Vertex{x, y, low.u + (high.u - low.u) * (x - low.x) / (high.x - low.x),
                      low.v + (high.v - low.v) * (y - low.y) / (high.y - low.y), low.color};
    };
    return {corner(box.left, box.bottom), corner(box.right, box.bottom), corner(box.right, box.top),
            corner(box.left, box.top)};
}

Opacity opacityOf(const Texture* texture, const Quad& part) {
    if (!texture) return Opacity::Solid;
    const OpacityMap* map = texture->getOpacityMap();
    if (!map) return Opacity::Mixed;
    const auto [width, height] = texture->getPixelSize();
    const auto [left, right] = std::minmax(part[0].u, part[2].u);
    const auto [top, bottom] = std::minmax(part[0].v, part[2].v);
    // Filtering reaches one texel further.
    return map->classify(static_cast<int>(left * width) - 1, static_cast<int>(top * height) - 1,
                         static_cast<int>(right * width) + 1, static_cast<int>(bottom * height) + 1);
}

/// Whether every pixel centre of the box is safely inside an upright quad.
bool covers(const Quad& quad, const PixelBox& box) {
    constexpr float kSlack = 0.25f;
    return quad[0].x <= box.left + kSlack && quad[0].y <= box.bottom + kSlack && quad[2].x >= box.right - kSlack &&
           quad[2].y >= box.top - kSlack;
}

}  // namespace

void OverdrawTrimmer::trim(std::vector<DrawItem>& items, const PixelBox& screen) {
    screen_ = screen;
    hidden_.reset(screen);
    opacity_.reset(screen);
    kept_.clear();
    for (const DrawItem& item : std::views::reverse(items)) {
        if (item.upright && item.bounds.area() >= kSmallestCutArea) {
            cut(item);
        } else if (!isHidden(item.bounds)) {
            kept_.push_back(item);
        }
    }
    items.assign(kept_.rbegin(), kept_.rend());
}

bool OverdrawTrimmer::isHidden(const PixelBox& box) {
    bool hidden = true;
    hidden_.forEachUnder(box, [&](uint8_t tile) { hidden = hidden && tile; });
    return hidden;
}

/// Fills `opacity_` under the item, hides what lies behind its solid tiles, and answers its solid area.
int OverdrawTrimmer::classifyTiles(const DrawItem& item) {
    const bool solidPaint = item.quad[0].color.a == 255;
    const bool unclipped = item.state.clip == 0;
    const PixelBox tiles = Tiles::tilesUnder(item.bounds);
    int solidArea = 0;
    for (int row = tiles.bottom; row < tiles.top; ++row) {
        for (int column = tiles.left; column < tiles.right; ++column) {
            const PixelBox tile = Tiles::pixelsOf(column, row).intersection(screen_);
            uint8_t& hidden = hidden_.at(column, row);
            Opacity& opacity = opacity_.at(column, row);
            opacity = hidden ? Opacity::Empty : opacityOf(item.state.texture, slice(item.quad, tile));
            if (opacity == Opacity::Solid && !solidPaint) opacity = Opacity::Mixed;
            if (opacity != Opacity::Solid) continue;
            solidArea += tile.intersection(item.bounds).area();
            hidden = unclipped && covers(item.quad, tile);
        }
    }
    return solidArea;
}

void OverdrawTrimmer::cut(const DrawItem& item) {
    const bool separateSolid = classifyTiles(item) >= screen_.area() / kUnblendedScreenShare;
    const auto kindAt = [&](int column, int row) {
        const Opacity opacity = opacity_.at(column, row);
        return opacity == Opacity::Solid && !separateSolid ? Opacity::Mixed : opacity;
    };

    pieces_.clear();
    const PixelBox tiles = Tiles::tilesUnder(item.bounds);
    for (int row = tiles.bottom; row < tiles.top; ++row) {
        for (int column = tiles.left; column < tiles.right;) {
            const Opacity kind = kindAt(column, row);
            PixelBox run = Tiles::pixelsOf(column, row);
            while (++column < tiles.right && kindAt(column, row) == kind) run.right += Tiles::kTile;
            if (kind != Opacity::Empty) addPiece({run.intersection(item.bounds), kind == Opacity::Solid});
        }
    }

    for (const Piece& piece : pieces_) {
        DrawItem& part = kept_.emplace_back(item);
        part.quad = slice(item.quad, piece.box);
        part.bounds = piece.box;
        part.state.blended = !piece.solid;
    }
}

/// Joins a run of tiles to an equal one just below it, if there is one.
void OverdrawTrimmer::addPiece(const Piece& piece) {
    for (Piece& below : pieces_) {
        if (below.box.top == piece.box.bottom && below.box.left == piece.box.left &&
            below.box.right == piece.box.right && below.solid == piece.solid) {
            below.box.top = piece.box.top;
            return;
        }
    }
    pieces_.push_back(piece);
}

}  // namespace engine
