#include "engine/render/OverdrawTrimmer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <ranges>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {
namespace {

/// Unblended parts need a draw call of their own, which pays off from a quarter of the screen on.
constexpr int kUnblendedScreenShare = 4;
/// Each further piece costs a quad to set up, which pays off only for so many pixels left out.
constexpr int kPixelsPerPiece = 64;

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

}  // namespace

/// Tells how solid the texels are that an upright item shows in a box of the screen.
class OverdrawTrimmer::TexelLookup {
public:
    explicit TexelLookup(const DrawItem& item)
        : low_(item.quad[0]),
          high_(item.quad[2]),
          map_(item.state.texture ? item.state.texture->getOpacityMap() : nullptr),
          solidPaint_(low_.color.a == 255) {
        // Flat colour is as solid as its paint; a picture without a map is taken to be mixed.
        if (!item.state.texture && solidPaint_) known_ = Opacity::Solid;
        if (!map_) return;
        const auto [width, height] = item.state.texture->getPixelSize();
        texelsPerPixel_ = {(high_.u - low_.u) * width / (high_.x - low_.x),
                           (high_.v - low_.v) * height / (high_.y - low_.y)};
        firstTexel_ = {low_.u * width, low_.v * height};
    }

    /// Also tells whether a smaller box inside might get another answer.
    RegionOpacity operator()(const PixelBox& box) const {
        if (!map_) return {known_, false, false};
        const auto [left, right] = columnsOf(box.left, box.right);
        const auto [top, bottom] = rowsOf(box.bottom, box.top);
        return adjusted(map_->classify(left, top, right, bottom));
    }

    /// Whether the item shows nothing in a box of the screen; false where it cannot tell.
    bool showsNothing(const PixelBox& box) const {
        if (!map_) return false;
        const auto [left, right] = columnsOf(box.left, box.right);
        const auto [top, bottom] = rowsOf(box.bottom, box.top);
        return map_->isEmpty(left, top, right, bottom);
    }
    bool knowsTexels() const { return map_ != nullptr; }

    /// The texel columns that pixels from `left` to `right` show, with the one further that filtering reaches.
    std::pair<int, int> columnsOf(int left, int right) const {
        const auto [first, last] = std::minmax({texelX(left), texelX(right)});
        return {static_cast<int>(first) - 1, static_cast<int>(last) + 1};
    }
    std::pair<int, int> rowsOf(int bottom, int top) const {
        const auto [first, last] = std::minmax({texelY(bottom), texelY(top)});
        return {static_cast<int>(first) - 1, static_cast<int>(last) + 1};
    }

    OpacityMap::Columns cellsOf(std::pair<int, int> columns) const {
        return map_ ? map_->columns(columns.first, columns.second) : OpacityMap::Columns{};
    }
    /// Readies a row of blocks showing the given texel rows and, at most, columns.
    void foldRow(std::pair<int, int> columns, std::pair<int, int> rows) {
        if (map_) map_->fold(columns.first, rows.first, columns.second, rows.second, band_);
    }
    /// As a call with a box of the row last readied.
    Opacity inRow(const OpacityMap::Columns& columns) const {
        if (!map_) return known_;
        const Opacity whole = map_->wholeOf(band_, columns);
        return whole == Opacity::Solid && !solidPaint_ ? Opacity::Mixed : whole;
    }

private:
    RegionOpacity adjusted(RegionOpacity region) const {
        if (!solidPaint_) {
            if (region.whole == Opacity::Solid) region.whole = Opacity::Mixed;
            region.solidParts = false;
        }
        return region;
    }
    float texelX(int x) const {
        return firstTexel_.x + (std::clamp(static_cast<float>(x), low_.x, high_.x) - low_.x) * texelsPerPixel_.x;
    }
    float texelY(int y) const {
        return firstTexel_.y + (std::clamp(static_cast<float>(y), low_.y, high_.y) - low_.y) * texelsPerPixel_.y;
    }

    Vertex low_;
    Vertex high_;
    const OpacityMap* map_;
    bool solidPaint_;
    Opacity known_ = Opacity::Mixed;
    Vec2 texelsPerPixel_;
    Vec2 firstTexel_;
    OpacityMap::Band band_;
};

namespace {

/// The pixels that an upright item may colour. The rasteriser snaps corners to a fine grid, so an edge a hair short of
/// a pixel centre may still take that pixel in; pieces that reach it keep the quad's own edge and so decide alike.
PixelBox reachOf(const DrawItem& item, const PixelBox& screen) {
    constexpr float kNear = 1.f / 128;
    const auto near = [](float edge) { return std::abs(edge - std::floor(edge) - 0.5f) < kNear ? 1 : 0; };
    const PixelBox& bounds = item.bounds;
    return PixelBox{bounds.left - near(item.quad[0].x), bounds.bottom - near(item.quad[0].y),
                    bounds.right + near(item.quad[2].x), bounds.top + near(item.quad[2].y)}
        .intersection(screen);
}

/// How far inside an upright quad, in pixels, the edges of a pixel must stay for it to be hidden by the quad.
constexpr float kSlack = 0.25f;

/// The pixels of a block that lie in a box, a bit each, from the block's bottom row up.
uint64_t maskOf(const PixelBox& block, const PixelBox& box) {
    const PixelBox in = block.intersection(box);
    if (in.isEmpty()) return 0;
    const auto span = [](int first, int last) { return ((uint64_t{1} << (last - first)) - 1) << first; };
    const uint64_t rowBits = span(in.left - block.left, in.right - block.left);
    uint64_t pixels = 0;
    for (int y = in.bottom - block.bottom; y < in.top - block.bottom; ++y) pixels |= rowBits << (8 * y);
    return pixels;
}

}  // namespace

void OverdrawTrimmer::trim(std::vector<DrawItem>& items, const PixelBox& screen) {
    screen_ = screen;
    hidden_.reset(screen);
    hiddenInTile_.reset(screen);
    // Pixels of the blocks along the edges that lie off the screen are as good as hidden.
    const PixelBox blocks = Blocks::tilesUnder(screen);
    for (int row = blocks.bottom; row < blocks.top; ++row) {
        const bool partRow = (row + 1) * kBlock > screen.top;
        for (int column = partRow ? blocks.left : blocks.right - 1; column < blocks.right; ++column) {
            const PixelBox block = Blocks::pixelsOf(column, row);
            if (block.intersection(screen).area() < kBlock * kBlock) hide(column, row, ~maskOf(block, screen));
        }
    }
    opacity_.reset(screen);
    kept_.clear();
    for (const DrawItem& item : std::views::reverse(items)) {
        if (item.upright) {
            cut(item);
        } else if (!isHidden(item.bounds)) {
            cutTurned(item);
        }
    }
    items.assign(kept_.rbegin(), kept_.rend());
}

void OverdrawTrimmer::hideInside(const Quad& quad, int column, int row) {
    // The pixels that lie safely inside.
    const PixelBox inside{
        static_cast<int>(std::ceil(quad[0].x - kSlack)), static_cast<int>(std::ceil(quad[0].y - kSlack)),
        static_cast<int>(std::floor(quad[2].x + kSlack)), static_cast<int>(std::floor(quad[2].y + kSlack))};
    const PixelMask pixels = maskOf(Blocks::pixelsOf(column, row), inside);
    if (pixels) toHide_.push_back({column, row, pixels});
}

bool OverdrawTrimmer::isHidden(const PixelBox& box) {
    bool hidden = true;
    hidden_.forEachUnder(box, [&](PixelMask block) { hidden = hidden && block == kWholeBlock; });
    return hidden;
}

/// Fills `opacity_` under the item, notes in `toHide_` what its solid blocks hide, and answers its solid area. A small
/// item is judged by whole tiles, a larger one block by block, each row of blocks looking at its texel rows once.
int OverdrawTrimmer::classifyBlocks(const DrawItem& item, TexelLookup& lookup) {
    const PixelBox blocks = Blocks::tilesUnder(item.bounds);
    if (item.bounds.area() < kSmallestBlockwiseArea) {
        const PixelBox tiles = Tiles::tilesUnder(item.bounds);
        for (int tileRow = tiles.bottom; tileRow < tiles.top; ++tileRow) {
            for (int tileColumn = tiles.left; tileColumn < tiles.right; ++tileColumn) {
                const Opacity whole = hiddenInTile_.at(tileColumn, tileRow) < kBlocksPerTile * kBlocksPerTile
                                          ? lookup(Tiles::pixelsOf(tileColumn, tileRow).intersection(screen_)).whole
                                          : Opacity::Empty;
                const PixelBox inTile = PixelBox{tileColumn * kBlocksPerTile, tileRow * kBlocksPerTile,
                                                 (tileColumn + 1) * kBlocksPerTile, (tileRow + 1) * kBlocksPerTile}
                                            .intersection(blocks);
                for (int row = inTile.bottom; row < inTile.top; ++row) {
                    for (int column = inTile.left; column < inTile.right; ++column) {
                        opacity_.at(column, row) = hidden_.at(column, row) == kWholeBlock ? Opacity::Empty : whole;
                    }
                }
            }
        }
        return hideBehindSolid(item, blocks);
    }
    // Along a row or a column of blocks, where the item's solid blocks would hide what is behind them and how much of
    // them it covers.
    const auto coveredX = [&](const PixelBox& block) {
        return item.quad[0].x <= block.left + kSlack && item.quad[2].x >= block.right - kSlack;
    };
    const auto coveredY = [&](const PixelBox& block) {
        return item.quad[0].y <= block.bottom + kSlack && item.quad[2].y >= block.top - kSlack;
    };
    const bool unclipped = item.state.clip == 0;
    columns_.clear();
    std::pair<int, int> allColumns{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (int column = blocks.left; column < blocks.right; ++column) {
        const PixelBox block = Blocks::pixelsOf(column, 0).intersection(screen_);
        const std::pair<int, int> texels = lookup.columnsOf(block.left, block.right);
        const int width = std::min(block.right, item.bounds.right) - std::max(block.left, item.bounds.left);
        columns_.push_back({lookup.cellsOf(texels), width, unclipped && coveredX(block)});
        allColumns = {std::min(allColumns.first, texels.first), std::max(allColumns.second, texels.second)};
    }
    int solidArea = 0;
    for (int row = blocks.bottom; row < blocks.top; ++row) {
        const PixelBox rowBox = Blocks::pixelsOf(0, row).intersection(screen_);
        const int height = std::min(rowBox.top, item.bounds.top) - std::max(rowBox.bottom, item.bounds.bottom);
        const bool rowCovered = coveredY(rowBox);
        bool folded = false;
        Opacity* opacityInRow = &opacity_.at(blocks.left, row) - blocks.left;
        const PixelMask* hiddenInRow = &hidden_.at(blocks.left, row) - blocks.left;
        for (int column = blocks.left; column < blocks.right; ++column) {
            Opacity& opacity = opacityInRow[column];
            if (hiddenInRow[column] == kWholeBlock) {
                opacity = Opacity::Empty;
                continue;
            }
            if (!folded) {
                lookup.foldRow(allColumns, lookup.rowsOf(rowBox.bottom, rowBox.top));
                folded = true;
            }
            const BlockColumn& blockColumn = columns_[column - blocks.left];
            opacity = lookup.inRow(blockColumn.cells);
            if (opacity != Opacity::Solid) continue;
            solidArea += blockColumn.width * height;
            if (blockColumn.covered && rowCovered) {
                toHide_.push_back({column, row, kWholeBlock});
            } else if (unclipped) {
                hideInside(item.quad, column, row);
            }
        }
    }
    return solidArea;
}

int OverdrawTrimmer::hideBehindSolid(const DrawItem& item, const PixelBox& blocks) {
    const bool unclipped = item.state.clip == 0;
    int solidArea = 0;
    for (int row = blocks.bottom; row < blocks.top; ++row) {
        for (int column = blocks.left; column < blocks.right; ++column) {
            if (opacity_.at(column, row) != Opacity::Solid) continue;
            const PixelBox block = Blocks::pixelsOf(column, row).intersection(screen_);
            solidArea += block.intersection(item.bounds).area();
            if (unclipped) hideInside(item.quad, column, row);
        }
    }
    return solidArea;
}

void OverdrawTrimmer::cut(const DrawItem& whole) {
    DrawItem item = whole;
    item.bounds = reachOf(whole, screen_);
    TexelLookup lookup(item);
    toHide_.clear();
    const bool separateSolid = classifyBlocks(item, lookup) >= screen_.area() / kUnblendedScreenShare;
    const auto kindAt = [&](int column, int row) {
        const Opacity opacity = opacity_.at(column, row);
        return opacity == Opacity::Solid && !separateSolid ? Opacity::Mixed : opacity;
    };

    // Runs of equal blocks along each row, joined to an equal run just below.
    pieces_.clear();
    open_.clear();
    const PixelBox blocks = Blocks::tilesUnder(item.bounds);
    for (int row = blocks.bottom; row < blocks.top; ++row) {
        nextOpen_.clear();
        size_t below = 0;
        for (int column = blocks.left; column < blocks.right;) {
            const Opacity kind = kindAt(column, row);
            PixelBox run = Blocks::pixelsOf(column, row);
            while (++column < blocks.right && kindAt(column, row) == kind) run.right += kBlock;
            if (kind == Opacity::Empty) continue;
            const Piece piece{run.intersection(item.bounds), kind == Opacity::Solid};
            while (below < open_.size() && pieces_[open_[below]].box.left < piece.box.left) ++below;
            if (below < open_.size()) {
                Piece& under = pieces_[open_[below]];
                if (under.box.left == piece.box.left && under.box.right == piece.box.right &&
                    under.solid == piece.solid) {
                    under.box.top = piece.box.top;
                    nextOpen_.push_back(open_[below++]);
                    continue;
                }
            }
            nextOpen_.push_back(static_cast<int>(pieces_.size()));
            pieces_.push_back(piece);
        }
        std::swap(open_, nextOpen_);
    }

    int keptArea = 0;
    bool anySolid = false;
    for (Piece& piece : pieces_) {
        if (!piece.solid) piece.box = shrunk(piece.box, lookup);
        keptArea += piece.box.area();
        anySolid = anySolid || piece.solid;
    }
    const int savedArea = item.bounds.area() - keptArea;
    if (pieces_.size() > 1 && !anySolid && savedArea < static_cast<int>(pieces_.size() - 1) * kPixelsPerPiece) {
        pieces_.assign(1, {item.bounds, false});
        pieces_[0].box = shrunk(item.bounds, lookup);
    }
    // What the item hides counts only for what lies behind it, and so only once its own pieces are cut.
    for (const BlockToHide& block : toHide_) hide(block.column, block.row, block.pixels);
    if (pieces_.size() == 1 && !pieces_[0].solid && pieces_[0].box == item.bounds) {
        kept_.push_back(whole);
        return;
    }
    for (const Piece& piece : pieces_) {
        DrawItem& part = kept_.emplace_back(item);
        part.quad = slice(item.quad, piece.box);
        // The pixels counted are those whose centres are inside, as for the whole item.
        const PixelBox inside = piece.box.intersection(whole.bounds);
        part.bounds = inside.isEmpty() ? piece.box : inside;
        part.state.blended = !piece.solid;
    }
}

/// Moves a piece's sides inwards past the pixel columns and rows along them that show nothing of the picture, or that
/// lie behind something solid drawn above it, keeping at least a pixel each way. Sides move at most to the end of the
/// blocks they lie in, which is where the blocks' judgement leaves such pixels.
PixelBox OverdrawTrimmer::shrunk(PixelBox box, TexelLookup& lookup) {
    // Of the lines of pixels across a block (columns or rows) that the piece holds, those wholly behind something
    // solid.
    const auto hiddenLines = [&](int column, int row, int first, int last, bool columns) -> uint8_t {
        const PixelMask mask = hidden_.at(column, row);
        if (!mask) return 0;
        const auto wanted = static_cast<uint8_t>(((1u << (last - first)) - 1) << first);
        uint8_t lines = 0;
        if (columns) {
            lines = 0xff;
            for (int y = first; y < last; ++y) lines &= static_cast<uint8_t>(mask >> (kBlock * y));
        } else {
            for (int y = 0; y < kBlock; ++y) {
                if ((static_cast<uint8_t>(mask >> (kBlock * y)) & wanted) == wanted) lines |= uint8_t(1u << y);
            }
        }
        return lines;
    };
    const auto hiddenColumns = [&](int x) {
        uint8_t lines = 0xff;
        for (int row = box.bottom / kBlock; row * kBlock < box.top && lines; ++row) {
            const int first = std::max(box.bottom, row * kBlock) - row * kBlock;
            const int last = std::min(box.top, (row + 1) * kBlock) - row * kBlock;
            lines &= hiddenLines(x / kBlock, row, first, last, true);
        }
        return lines;
    };
    const auto hiddenRows = [&](int y) {
        uint8_t lines = 0xff;
        for (int column = box.left / kBlock; column * kBlock < box.right && lines; ++column) {
            const int first = std::max(box.left, column * kBlock) - column * kBlock;
            const int last = std::min(box.right, (column + 1) * kBlock) - column * kBlock;
            lines &= hiddenLines(column, y / kBlock, first, last, false);
        }
        return lines;
    };
    // How many lines from a side inwards are hidden, from the side's own line in a block's lines.
    const auto fromLow = [](uint8_t lines, int at) { return std::countr_one(static_cast<unsigned>(lines >> at)); };
    const auto fromHigh = [](uint8_t lines, int at) {
        return std::countl_one(static_cast<uint8_t>(lines << (kBlock - 1 - at)));
    };
    // Each line is tried on its own, which together take in the texels that the lines as one would. Most sides show
    // something on their first line, which is tried alone, as far as the first cell that shows anything; past it, the
    // columns are tried against the piece's rows folded into one, as far as the side may move.
    const bool texels = lookup.knowsTexels();
    const auto clearColumns = [&](int from, int step, int most) {
        const PixelBox first{from, box.bottom, from + 1, box.top};
        if (!texels || most == 0 || !lookup.showsNothing(first)) return 0;
        const int last = from + step * (most - 1);
        lookup.foldRow(lookup.columnsOf(std::min(from, last), std::max(from, last) + 1),
                       lookup.rowsOf(box.bottom, box.top));
        int count = 1;
        for (int x = from + step; count < most; x += step, ++count) {
            if (lookup.inRow(lookup.cellsOf(lookup.columnsOf(x, x + 1))) != Opacity::Empty) break;
        }
        return count;
    };
    const auto clearRows = [&](int from, int step, int most) {
        if (!texels) return 0;
        int count = 0;
        for (int y = from; count < most && lookup.showsNothing({box.left, y, box.right, y + 1}); y += step) ++count;
        return count;
    };

    int most = std::min(kBlock - box.left % kBlock, box.right - box.left - 1);
    box.left +=
        std::min(most, std::max(clearColumns(box.left, 1, most), fromLow(hiddenColumns(box.left), box.left % kBlock)));
    most = std::min((box.right - 1) % kBlock + 1, box.right - box.left - 1);
    box.right -= std::min(most, std::max(clearColumns(box.right - 1, -1, most),
                                         fromHigh(hiddenColumns(box.right - 1), (box.right - 1) % kBlock)));
    most = std::min(kBlock - box.bottom % kBlock, box.top - box.bottom - 1);
    box.bottom +=
        std::min(most, std::max(clearRows(box.bottom, 1, most), fromLow(hiddenRows(box.bottom), box.bottom % kBlock)));
    most = std::min((box.top - 1) % kBlock + 1, box.top - box.bottom - 1);
    box.top -= std::min(
        most, std::max(clearRows(box.top - 1, -1, most), fromHigh(hiddenRows(box.top - 1), (box.top - 1) % kBlock)));
    return box;
}

}  // namespace engine
