#include <gtest/gtest.h>

#include "engine/render/GlyphPages.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kPadding = 2;

bool overlap(const Rect& a, const Rect& b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

/// The rows of glyphs go on low pages first and ever higher ones after, each glyph inside its page with clear texels
/// around it and clear of every other.
TEST(GlyphPagesTest, PagesGrowFromLowOnesAndKeepEveryGlyphApart) {
    GlyphPages pages({256, 512}, 1, TexelFormat::Rgba);
    std::vector<GlyphPicture> placed;
    // Rows of four glyphs of 28 rows; a tall one now and then.
    for (int glyph = 0; glyph < 80; ++glyph) {
        const int height = glyph % 17 == 16 ? 150 : 28;
        placed.push_back(pages.add(Image(60, height, colors::kWhite)));
        ASSERT_NE(placed.back().texture, nullptr) << glyph;
    }
    std::vector<int> heights;
    for (size_t index = 0; index < placed.size(); ++index) {
        const GlyphPicture& picture = placed[index];
        const PixelSize page = picture.texture->getPixelSize();
        if (heights.empty() || picture.texture != placed[index - 1].texture) heights.push_back(page.height);
        EXPECT_EQ(page.width, 256);
        const Rect& texels = picture.texels;
        EXPECT_GE(texels.origin.x, kPadding);
        EXPECT_GE(texels.origin.y, kPadding);
        EXPECT_LE(texels.origin.x + texels.size.width + kPadding, page.width) << index;
        EXPECT_LE(texels.origin.y + texels.size.height + kPadding, page.height) << index;
        for (size_t other = 0; other < index; ++other) {
            if (placed[other].texture != picture.texture) continue;
            const Rect padded{texels.origin.x - kPadding, texels.origin.y - kPadding, texels.size.width + 2 * kPadding,
                              texels.size.height + 2 * kPadding};
            EXPECT_FALSE(overlap(padded, placed[other].texels)) << index << " and " << other;
        }
    }
    // 128 rows hold three rows of glyphs; the page after it 256, the tall glyph among them; then the largest.
    EXPECT_EQ(heights, (std::vector<int>{128, 256, 512, 512}));
}

TEST(GlyphPagesTest, AGlyphTooTallForTheFirstPageStartsOnOneThatHoldsIt) {
    GlyphPages pages({1024, 512}, 1, TexelFormat::White);
    EXPECT_EQ(pages.add(Image(40, 300, colors::kWhite)).texture->getPixelSize().height, 512);
    EXPECT_EQ(pages.add(Image(40, 600, colors::kWhite)).texture, nullptr);
    pages.clear();
    EXPECT_EQ(pages.add(Image(40, 20, colors::kWhite)).texture->getPixelSize().height, 128);
    // A page smaller than the first page's height is as high as it may be.
    GlyphPages small({64, 32}, 1, TexelFormat::Rgba);
    EXPECT_EQ(small.add(Image(10, 10, colors::kWhite)).texture->getPixelSize().height, 32);
}

}  // namespace
}  // namespace engine
