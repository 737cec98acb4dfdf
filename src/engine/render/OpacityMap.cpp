/*
 * Reduces a picture's alpha to two bits for each cell of 2 by 2 pixels: whether any pixel shows,
 * and whether any is less than opaque. The bits come row by row through `addRow` or all at once
 * through `read`. Queries clamp pixel positions to cells, mask the wanted bits of each row and
 * combine them, up to 64 cells at a time. `fold` and `columns` split such a query in two, so that
 * one folded band can answer for many column ranges.
 */
#include "engine/render/OpacityMap.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {
namespace {

constexpr int kWordBits = 64;

/// The bits from `first` up to `last` inclusive, both within one word.
uint64_t bitsBetween(int first, int last) {
    // Shifting a 64-bit value by 64 is undefined, so the last bit is a case of its own. From 2 to
    // 4, 0b11111 without 0b11 leaves 0b11100.
    const uint64_t upToLast = last == kWordBits - 1 ? ~uint64_t{0} : (uint64_t{1} << (last + 1)) - 1;
    return upToLast & ~((uint64_t{1} << first) - 1);
}

/// From the cells of a region that show anything or let light through, and those that do not.
RegionOpacity judge(uint64_t visible, uint64_t invisible, uint64_t translucent, uint64_t opaque) {
    if (!visible) return {Opacity::Empty, true, false};
    // A pixel with alpha 0 sets the translucent bit as well, so a region without translucent cells
    // has no empty ones either.
    if (!translucent) return {Opacity::Solid, false, true};
    return {Opacity::Mixed, invisible != 0, opaque != 0};
}

}  // namespace

OpacityMap::OpacityMap(const Image& image) : OpacityMap(image.getWidth(), image.getHeight()) {
    for (int y = 0; y < image.getHeight(); ++y) addRow(y, {image.row(y), static_cast<size_t>(image.getWidth())});
}

// Sizes round up, so a part cell or part word at the end gets room: 130 pixels make 65 columns and
// 2 words a row. The later members are computed from the earlier ones, so their order of
// declaration matters.
OpacityMap::OpacityMap(int width, int height)
    : columns_((width + kCell - 1) / kCell),
      rows_((height + kCell - 1) / kCell),
      wordsPerRow_((columns_ + kWordBits - 1) / kWordBits),
      visible_(static_cast<size_t>(wordsPerRow_) * rows_),
      translucent_(visible_.size()) {}

// `pixels` must span the full width of the map, because the column counts below rely on it.
void OpacityMap::addRow(int y, std::span<const Color4> pixels) {
    // The alphas of a whole cell's row, read as one word.
    static_assert(kCell * sizeof(Color4) == sizeof(uint64_t));
    // Alpha is the last of a pixel's four bytes, which is the highest of each half when read
    // little-endian and the lowest when read big-endian.
    constexpr uint64_t kAlphas = std::endian::native == std::endian::little ? 0xff000000'ff000000 : 0x000000ff'000000ff;
    const size_t start = static_cast<size_t>(y / kCell) * wordsPerRow_;
    const auto wholeCells = static_cast<int>(pixels.size() / kCell);
    for (int word = 0; word < wordsPerRow_; ++word) {
        uint64_t visible = 0;
        uint64_t translucent = 0;
        const int firstColumn = word * kWordBits;
        const int lastColumn = std::min(firstColumn + kWordBits, columns_);
        const int lastWhole = std::min(lastColumn, wholeCells);
        int column = firstColumn;
        for (; column < lastWhole; ++column) {
            uint64_t alphas;
            std::memcpy(&alphas, &pixels[static_cast<size_t>(column) * kCell], sizeof alphas);
            alphas &= kAlphas;
            // Alphas of 0 and 255 in one cell set both bits: the word is neither zero nor equal to
            // `kAlphas`.
            visible |= uint64_t{alphas != 0} << (column - firstColumn);
            translucent |= uint64_t{alphas != kAlphas} << (column - firstColumn);
        }
        // A last cell that the picture's width cuts short.
        for (; column < lastColumn; ++column) {
            bool anyVisible = false;
            bool anyTranslucent = false;
            for (const Color4& pixel : pixels.subspan(static_cast<size_t>(column) * kCell)) {
                anyVisible |= pixel.a > 0;
                anyTranslucent |= pixel.a < 255;
            }
            visible |= uint64_t{anyVisible} << (column - firstColumn);
            translucent |= uint64_t{anyTranslucent} << (column - firstColumn);
        }
        // Two pixel rows share a row of cells, such as 4 and 5 in cell row 2, so the second must
        // add to the bits of the first.
        visible_[start + word] |= visible;
        translucent_[start + word] |= translucent;
    }
}

std::unique_ptr<OpacityMap> OpacityMap::read(int width, int height, std::string_view bytes) {
    auto map = std::make_unique<OpacityMap>(width, height);
    const size_t words = map->visible_.size();
    // Both bit sets have the same length. A picture of 130 by 10 has 2 words in each of 5 rows, so
    // 160 bytes are expected.
    if (bytes.size() != 2 * words * sizeof(uint64_t)) return nullptr;
    const auto wordAt = [bytes](size_t word) {
        uint64_t value = 0;
        // Goes from the highest byte down, which gives the same value on any host. The cast keeps
        // a negative `char` from filling the upper bits with ones.
        for (size_t i = sizeof value; i-- > 0;)
            value = value << 8 | static_cast<uint8_t>(bytes[word * sizeof value + i]);
        return value;
    };
    for (size_t word = 0; word < words; ++word) {
        map->visible_[word] = wordAt(word);
        map->translucent_[word] = wordAt(words + word);
    }
    return map;
}

// Positions beyond the picture count as its nearest edge cell, so even a region wholly outside
// gets the answer of that edge.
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
            // Only the end words are cut. Cells 60 to 130 take bits 60 to 63 of word 0, all of
            // word 1 and bits 0 to 2 of word 2.
            const uint64_t wanted =
                bitsBetween(word == firstWord ? x0 % kWordBits : 0, word == lastWord ? x1 % kWordBits : kWordBits - 1);
            visible |= visibleRow[word] & wanted;
            // The mask must follow the inversion, or cells outside the region and the unused bits
            // past the last column would count as invisible.
            invisible |= ~visibleRow[word] & wanted;
            translucent |= translucentRow[word] & wanted;
            opaque |= ~translucentRow[word] & wanted;
        }
    }
    return judge(visible, invisible, translucent, opaque);
}

Opacity OpacityMap::wholeOf(int left, int top, int right, int bottom) const {
    const int x0 = cellColumn(left);
    const int x1 = cellColumn(right);
    const int firstWord = x0 / kWordBits;
    const int lastWord = x1 / kWordBits;
    uint64_t visible = 0;
    uint64_t translucent = 0;
    for (int row = cellRow(top); row <= cellRow(bottom); ++row) {
        const uint64_t* visibleRow = &visible_[static_cast<size_t>(row) * wordsPerRow_];
        const uint64_t* translucentRow = &translucent_[static_cast<size_t>(row) * wordsPerRow_];
        for (int word = firstWord; word <= lastWord; ++word) {
            const uint64_t wanted =
                bitsBetween(word == firstWord ? x0 % kWordBits : 0, word == lastWord ? x1 % kWordBits : kWordBits - 1);
            visible |= visibleRow[word] & wanted;
            translucent |= translucentRow[word] & wanted;
        }
        // Further rows can only add bits, so this answer is final. `Empty` and `Solid` hold only
        // once every row has been seen.
        if (visible && translucent) return Opacity::Mixed;
    }
    return !visible ? Opacity::Empty : !translucent ? Opacity::Solid : Opacity::Mixed;
}

bool OpacityMap::isEmpty(int left, int top, int right, int bottom) const {
    const int x0 = cellColumn(left);
    const int x1 = cellColumn(right);
    const int firstWord = x0 / kWordBits;
    const int lastWord = x1 / kWordBits;
    for (int row = cellRow(top); row <= cellRow(bottom); ++row) {
        const uint64_t* visibleRow = &visible_[static_cast<size_t>(row) * wordsPerRow_];
        for (int word = firstWord; word <= lastWord; ++word) {
            const uint64_t wanted =
                bitsBetween(word == firstWord ? x0 % kWordBits : 0, word == lastWord ? x1 % kWordBits : kWordBits - 1);
            if (visibleRow[word] & wanted) return false;
        }
    }
    return true;
}

// Keeps whole words, so the band may include cells outside `left` to `right`; the bits from
// `columns` mask them out later. `assign` clears what an earlier fold left in the band.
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
    // Within a single word both ends go into `firstBits`, because the banded `wholeOf` tests for
    // the first word before the last.
    if (firstWord == lastWord) return {firstWord, lastWord, bitsBetween(x0 % kWordBits, x1 % kWordBits), 0};
    return {firstWord, lastWord, bitsBetween(x0 % kWordBits, kWordBits - 1), bitsBetween(0, x1 % kWordBits)};
}

}  // namespace engine
