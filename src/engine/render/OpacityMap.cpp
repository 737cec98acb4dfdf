#include "engine/render/OpacityMap.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr int kCell = 4;
constexpr int kWordBits = 64;

struct AlphaRange {
    uint8_t lowest = 255;
    uint8_t highest = 0;
};

AlphaRange alphaRangeOfCell(const Image& image, int column, int row) {
    const int right = std::min((column + 1) * kCell, image.getWidth());
    const int bottom = std::min((row + 1) * kCell, image.getHeight());
    AlphaRange range;
    for (int y = row * kCell; y < bottom; ++y) {
        const Color4* pixels = image.row(y);
        for (int x = column * kCell; x < right; ++x) {
            range.lowest = std::min(range.lowest, pixels[x].a);
            range.highest = std::max(range.highest, pixels[x].a);
        }
    }
    return range;
}

/// The bits from `first` up to `last` inclusive, both within one word.
uint64_t bitsBetween(int first, int last) {
    const uint64_t upToLast = last == kWordBits - 1 ? ~uint64_t{0} : (uint64_t{1} << (last + 1)) - 1;
    return upToLast & ~((uint64_t{1} << first) - 1);
}

/// From the cells of a region that show anything or let light through, and those that do not.
RegionOpacity judge(uint64_t visible, uint64_t invisible, uint64_t translucent, uint64_t opaque) {
    if (!visible) return {Opacity::Empty, true, false};
    if (!translucent) return {Opacity::Solid, false, true};
    return {Opacity::Mixed, invisible != 0, opaque != 0};
}

}  // namespace

OpacityMap::OpacityMap(const Image& image)
    : columns_((image.getWidth() + kCell - 1) / kCell),
      rows_((image.getHeight() + kCell - 1) / kCell),
      wordsPerRow_((columns_ + kWordBits - 1) / kWordBits),
      visible_(static_cast<size_t>(wordsPerRow_) * rows_),
      translucent_(visible_.size()) {
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const AlphaRange alpha = alphaRangeOfCell(image, column, row);
            const size_t word = static_cast<size_t>(row) * wordsPerRow_ + column / kWordBits;
            const uint64_t bit = uint64_t{1} << (column % kWordBits);
            if (alpha.highest > 0) visible_[word] |= bit;
            if (alpha.lowest < 255) translucent_[word] |= bit;
        }
    }
}

int OpacityMap::cellColumn(int x) const {
    return std::clamp(x / kCell, 0, columns_ - 1);
}

int OpacityMap::cellRow(int y) const {
    return std::clamp(y / kCell, 0, rows_ - 1);
}

RegionOpacity OpacityMap::classify(int left, int top, int right, int bottom) const {
    const int x0 = cellColumn(left);
    const int y0 = cellRow(top);
    const int x1 = cellColumn(right);
    const int y1 = cellRow(bottom);
    // The cells that show something or let light through, and those of the region that do not.
    uint64_t visible = 0;
    uint64_t invisible = 0;
    uint64_t translucent = 0;
    uint64_t opaque = 0;
    const int firstWord = x0 / kWordBits;
    const int lastWord = x1 / kWordBits;
    for (int row = y0; row <= y1; ++row) {
        const uint64_t* visibleRow = &visible_[static_cast<size_t>(row) * wordsPerRow_];
        const uint64_t* translucentRow = &translucent_[static_cast<size_t>(row) * wordsPerRow_];
        for (int word = firstWord; word <= lastWord; ++word) {
            const uint64_t wanted =
                bitsBetween(word == firstWord ? x0 % kWordBits : 0, word == lastWord ? x1 % kWordBits : kWordBits - 1);
            visible |= visibleRow[word] & wanted;
            invisible |= ~visibleRow[word] & wanted;
            translucent |= translucentRow[word] & wanted;
            opaque |= ~translucentRow[word] & wanted;
        }
    }
    return judge(visible, invisible, translucent, opaque);
}

void OpacityMap::fold(int left, int top, int right, int bottom, Band& band) const {
    const int firstWord = cellColumn(left) / kWordBits;
    const auto words = static_cast<size_t>(cellColumn(right) / kWordBits - firstWord + 1);
    band.firstWord = firstWord;
    band.anyVisible.assign(words, 0);
    band.anyTranslucent.assign(words, 0);
    for (int row = cellRow(top); row <= cellRow(bottom); ++row) {
        const size_t start = static_cast<size_t>(row) * wordsPerRow_ + firstWord;
        for (size_t word = 0; word < words; ++word) {
            band.anyVisible[word] |= visible_[start + word];
            band.anyTranslucent[word] |= translucent_[start + word];
        }
    }
}

OpacityMap::Columns OpacityMap::columns(int left, int right) const {
    const int x0 = cellColumn(left);
    const int x1 = cellColumn(right);
    const int firstWord = x0 / kWordBits;
    const int lastWord = x1 / kWordBits;
    if (firstWord == lastWord) return {firstWord, lastWord, bitsBetween(x0 % kWordBits, x1 % kWordBits), 0};
    return {firstWord, lastWord, bitsBetween(x0 % kWordBits, kWordBits - 1), bitsBetween(0, x1 % kWordBits)};
}

}  // namespace engine
