#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/OpacityMap.h"

namespace engine {
namespace {

// Blobs of clear, soft and solid pixels on a picture wider than a word of cells, so that regions cross words.
Image blotchedImage(Random& random) {
    Image image(300, 90, Color4(0, 0, 0, 0));
    for (int blob = 0; blob < 60; ++blob) {
        const int left = random.between(0, 270);
        const int top = random.between(0, 60);
        const int width = random.between(1, 30);
        const int height = random.between(1, 30);
        const auto alpha = static_cast<uint8_t>(blob % 3 == 0 ? 128 : 255);
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) image.row(y)[x] = Color4(9, 9, 9, alpha);
        }
    }
    return image;
}

TEST(OpacityMapTest, AFoldedBandJudgesEveryRegionAsTheRowsThemselves) {
    Random random(3);
    const Image image = blotchedImage(random);
    const OpacityMap map(image);
    OpacityMap::Band band;
    int kinds[3] = {};
    for (int round = 0; round < 200; ++round) {
        // Bands and regions reach past the picture's edges, where cells are clamped.
        const int top = random.between(-6, 95);
        const int bottom = top + random.between(0, 12);
        const int bandLeft = random.between(-6, 300);
        const int bandRight = bandLeft + random.between(0, 200);
        map.fold(bandLeft, top, bandRight, bottom, band);
        for (int region = 0; region < 10; ++region) {
            const int left = random.between(bandLeft, bandRight);
            const int right = std::min(bandRight, left + random.between(0, 24));
            const RegionOpacity expected = map.classify(left, top, right, bottom);
            ASSERT_EQ(map.wholeOf(band, map.columns(left, right)), expected.whole)
                << left << " " << top << " " << right << " " << bottom;
            ASSERT_EQ(map.wholeOf(left, top, right, bottom), expected.whole);
            ASSERT_EQ(map.isEmpty(left, top, right, bottom), expected.whole == Opacity::Empty);
            ++kinds[static_cast<int>(expected.whole)];
        }
    }
    // Every answer came up often enough to have been tried.
    for (const int count : kinds) EXPECT_GT(count, 100) << kinds[0] << " " << kinds[1] << " " << kinds[2];
}

}  // namespace
}  // namespace engine
