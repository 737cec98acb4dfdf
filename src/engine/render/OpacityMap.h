#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

enum class Opacity : uint8_t { Empty, Mixed, Solid };

/// Tells in constant time whether a region of a picture is wholly transparent or wholly opaque.
class OpacityMap {
public:
    explicit OpacityMap(const Image& image);

    /// Of the pixels from (left, top) to (right, bottom) inclusive, as far as they are in the picture.
    /// Errs towards `Mixed`.
    Opacity classify(int left, int top, int right, int bottom) const;

private:
    struct Counts {
        int32_t visible = 0;
        int32_t translucent = 0;
    };

    const Counts& sumAt(int column, int row) const { return sums_[row * (columns_ + 1) + column]; }

    int columns_;
    int rows_;
    std::vector<Counts> sums_;  ///< A summed-area table over cells.
};

}  // namespace engine
