#pragma once

#include <cstdint>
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
    explicit OpacityMap(const Image& image);

    /// Of the pixels from (left, top) to (right, bottom) inclusive, as far as they are in the picture.
    /// Errs towards `Mixed`.
    RegionOpacity classify(int left, int top, int right, int bottom) const;

private:
    int columns_;
    int rows_;
    int wordsPerRow_;
    /// A bit for each small square of the picture: whether it shows anything, and whether any of it lets light
    /// through.
    std::vector<uint64_t> visible_;
    std::vector<uint64_t> translucent_;
};

}  // namespace engine
