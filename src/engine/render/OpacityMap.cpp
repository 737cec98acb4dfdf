#include "engine/render/OpacityMap.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kCell = 8;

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

}  // namespace

OpacityMap::OpacityMap(const Image& image)
    : columns_((image.getWidth() + kCell - 1) / kCell),
      rows_((image.getHeight() + kCell - 1) / kCell),
      sums_(static_cast<size_t>(columns_ + 1) * (rows_ + 1)) {
    for (int row = 0; row < rows_; ++row) {
        Counts inRow;
        for (int column = 0; column < columns_; ++column) {
            const AlphaRange alpha = alphaRangeOfCell(image, column, row);
            inRow.visible += alpha.highest > 0;
            inRow.translucent += alpha.lowest < 255;
            const Counts& above = sumAt(column + 1, row);
            sums_[(row + 1) * (columns_ + 1) + column + 1] = {above.visible + inRow.visible,
                                                              above.translucent + inRow.translucent};
        }
    }
}

Opacity OpacityMap::classify(int left, int top, int right, int bottom) const {
    const int x0 = std::clamp(left / kCell, 0, columns_ - 1);
    const int y0 = std::clamp(top / kCell, 0, rows_ - 1);
    const int x1 = std::clamp(right / kCell, 0, columns_ - 1) + 1;
    const int y1 = std::clamp(bottom / kCell, 0, rows_ - 1) + 1;
    const auto count = [&](int32_t Counts::*kind) {
        return sumAt(x1, y1).*kind - sumAt(x0, y1).*kind - sumAt(x1, y0).*kind + sumAt(x0, y0).*kind;
    };
    if (count(&Counts::visible) == 0) return Opacity::Empty;
    return count(&Counts::translucent) == 0 ? Opacity::Solid : Opacity::Mixed;
}

}  // namespace engine
