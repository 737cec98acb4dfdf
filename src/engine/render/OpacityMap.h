#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

enum class Opacity : uint8_t { Empty, Mixed, Solid };

/// How opaque a region is, and whether a smaller part of a mixed one might be empty or solid.
struct RegionOpacity {
    Opacity whole = Opacity::Mixed;
    bool emptyParts = true;
    bool solidParts = true;
};

/// Tells quickly whether a region of a picture is wholly transparent or wholly opaque.
class OpacityMap {
public:
    /// The side of the small squares that the map judges, in texels. Small enough that the few translucent texels at
    /// the rim of a solid picture spoil little of what it hides.
    static constexpr int kCell = 2;

    /// A band of rows folded into one, so that many regions of the same rows are judged without going through them
    /// again: which cells show anything or let light through in any row.
    struct Band {
        int firstWord = 0;
        std::vector<uint64_t> anyVisible;
        std::vector<uint64_t> anyTranslucent;
    };

    /// The cells of a run of pixel columns, as words of a row and the bits wanted of the first and last.
    struct Columns {
        int firstWord = 0;
        int lastWord = 0;
        uint64_t firstBits = 0;  ///< Of the last word too, when it is the first.
        uint64_t lastBits = 0;
    };

    explicit OpacityMap(const Image& image);
    /// A map of a picture of this size that is yet to be filled with `addRow`, so that a picture can be mapped while
    /// it is decoded. Until then it holds nothing but empty cells.
    OpacityMap(int width, int height);

    /// Takes in the pixels of row `y`, once for each row.
    void addRow(int y, std::span<const Color4> pixels);

    /// The map of a picture of this size as the content builder writes it beside the pixels: the cells that show
    /// anything, then those that let light through, each row of cells in words of 64, the first cell in the lowest
    /// bit, little-endian. Null when the bytes are not as long as that.
    static std::unique_ptr<OpacityMap> read(int width, int height, std::string_view bytes);

    /// Of the pixels from (left, top) to (right, bottom) inclusive, as far as they are in the picture.
    /// Errs towards `Mixed`.
    RegionOpacity classify(int left, int top, int right, int bottom) const;

    /// As `classify(...).whole`, looking only as far as it takes to be sure.
    Opacity wholeOf(int left, int top, int right, int bottom) const;
    /// Whether the pixels from (left, top) to (right, bottom) inclusive, as far as they are in the picture, show
    /// nothing: as `classify(...).whole == Opacity::Empty`, looking only as far as the first cell that shows anything.
    bool isEmpty(int left, int top, int right, int bottom) const;

    /// Folds the pixel rows from `top` to `bottom` inclusive, between the columns `left` and `right`.
    void fold(int left, int top, int right, int bottom, Band& band) const;
    /// As `classify(...).whole` for columns of a folded band, which must lie within it.
    Opacity wholeOf(const Band& band, const Columns& columns) const {
        uint64_t visible = 0;
        uint64_t translucent = 0;
        for (int word = columns.firstWord; word <= columns.lastWord; ++word) {
            const uint64_t wanted = word == columns.firstWord  ? columns.firstBits
                                    : word == columns.lastWord ? columns.lastBits
                                                               : ~uint64_t{0};
            const auto at = static_cast<size_t>(word - band.firstWord);
            visible |= band.anyVisible[at] & wanted;
            translucent |= band.anyTranslucent[at] & wanted;
        }
        return !visible ? Opacity::Empty : !translucent ? Opacity::Solid : Opacity::Mixed;
    }
    /// The pixel columns from `left` to `right` inclusive, as far as they are in the picture.
    Columns columns(int left, int right) const;

private:
    int cellColumn(int x) const;
    int cellRow(int y) const;

    int columns_;
    int rows_;
    int wordsPerRow_;
    /// A bit for each small square of the picture: whether it shows anything, and whether any of it lets light
    /// through.
    std::vector<uint64_t> visible_;
    std::vector<uint64_t> translucent_;
};

}  // namespace engine
