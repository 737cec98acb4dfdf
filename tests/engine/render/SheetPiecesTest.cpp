#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "support/AssetFiles.h"
#include "support/Canvas.h"

namespace engine {
namespace {

/// A sheet whose two pictures lie at odd places, with soft edges and their rims repeated around them as the content
/// builder repeats them; the pictures' colours change from texel to texel, so that one texel off shows.
struct PiecedSheet {
    Image pixels{72, 40};
    std::vector<Rect> frames{{5, 3, 20, 14}, {31, 7, 13, 25}};

    PiecedSheet() {
        for (const Rect& frame : frames) {
            const int left = static_cast<int>(frame.origin.x);
            const int top = static_cast<int>(frame.origin.y);
            const int width = static_cast<int>(frame.size.width);
            const int height = static_cast<int>(frame.size.height);
            for (int y = -2; y < height + 2; ++y) {
                for (int x = -2; x < width + 2; ++x) {
                    const int u = std::clamp(x, 0, width - 1);
                    const int v = std::clamp(y, 0, height - 1);
                    const int rim = std::min({u, v, width - 1 - u, height - 1 - v});
                    pixels.row(top + y)[left + x] = Color4(
                        static_cast<uint8_t>(20 + 11 * u), static_cast<uint8_t>(250 - 9 * v),
                        static_cast<uint8_t>(40 + 5 * (u ^ v)), static_cast<uint8_t>(std::min(255, 70 + 60 * rim)));
                }
            }
        }
    }

    /// `NAME.png` and its sheet `NAME.plist`, with the frames NAME/0.png and NAME/1.png; in pieces if asked.
    void write(TempDir& dir, const std::string& name, bool inPieces) const {
        pixels.savePng(dir.path() + "/" + name + ".png");
        dir.write(name + ".plist",
                  sheetOf(name + ".png", {{name + "/0.png", frames[0]}, {name + "/1.png", frames[1]}}));
        if (inPieces) dir.write(name + ".pieces", piecesOf(pixels, frames));
    }
};

TEST_F(AssetLoadingTest, ASheetInPiecesDrawsAsTheWholeSheetDoes) {
    const PiecedSheet sheet;
    sheet.write(dir, "whole", false);
    sheet.write(dir, "pieced", true);
    // The last for a later window, which has the page painted afresh.
    std::vector<Color4> pixels[3];
    RefPtr<Node> root;
    for (const int drawing : {0, 1, 2}) {
        const bool inPieces = drawing > 0;
        const std::string name = inPieces ? "pieced" : "whole";
        ASSERT_TRUE(SpriteFrameCache::instance().addSheet(name + ".plist"));
        // Scaled, turned and laid edge to edge at fractions of a pixel, so that the rims are sampled between texels.
        Canvas canvas({96, 96});
        if (drawing < 2) root = make<Node>();
        for (int copy = 0; copy < 4 && drawing < 2; ++copy) {
            Sprite* sprite = Sprite::create(fmt::format("{}/{}.png", name, copy % 2));
            sprite->setAnchorPoint({});
            sprite->setScale(copy < 2 ? 1.7f : 0.6f);
            sprite->setRotation(copy == 1 ? 17 : 0);
            sprite->setPosition({2.3f + 20.0f * copy, 3.6f + 13.37f * copy});
            root->addChild(sprite);
        }
        canvas.draw(root);
        for (int y = 0; y < 96; ++y) {
            for (int x = 0; x < 96; ++x) pixels[drawing].push_back(canvas.at(x, y));
        }
        EXPECT_EQ(canvas.stats().drawCalls, 1) << name;
    }
    EXPECT_EQ(pixels[1], pixels[2]);
    // The page maps each picture, cell by cell, as the sheet does.
    for (const int frame : {0, 1}) {
        const SpriteFrame* onSheet = SpriteFrameCache::instance().get(fmt::format("whole/{}.png", frame));
        const SpriteFrame* onPage = SpriteFrameCache::instance().get(fmt::format("pieced/{}.png", frame));
        const OpacityMap* sheetMap = onSheet->getTexture().getOpacityMap();
        const OpacityMap* pageMap = onPage->getTexture().getOpacityMap();
        ASSERT_TRUE(sheetMap && pageMap);
        const Rect& size = onSheet->getTexels();
        for (int y = -4; y < size.size.height + 4; y += 4) {
            for (int x = -4; x < size.size.width + 4; x += 4) {
                const auto cell = [&](const OpacityMap* map, Vec2 origin) {
                    const int left = static_cast<int>(origin.x) + x;
                    const int top = static_cast<int>(origin.y) + y;
                    return map->classify(left, top, left + 3, top + 3).whole;
                };
                EXPECT_EQ(cell(sheetMap, onSheet->getTexels().origin), cell(pageMap, onPage->getTexels().origin))
                    << frame << " at " << x << ", " << y;
            }
        }
    }
    EXPECT_FALSE(textures.contains("pieced.png"));
    ASSERT_EQ(pixels[0].size(), pixels[1].size());
    int differing = 0;
    for (size_t at = 0; at < pixels[0].size(); ++at) {
        const Color4 a = pixels[0][at];
        const Color4 b = pixels[1][at];
        const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        EXPECT_LE(most, 2) << "pixel " << at % 96 << ", " << at / 96;
        differing += most > 0;
    }
    EXPECT_GT(std::ranges::count_if(pixels[1], [](Color4 pixel) { return pixel.a > 0; }), 1500);
    EXPECT_LT(differing, 200);
}

TEST_F(AssetLoadingTest, APageInPiecesHoldsWhatIsInUseAndGrowsWhenItMust) {
    // Five pictures that take a quarter of the first page each, at places that lie two texels past a cell of four and
    // not; no backend, so nothing is unpacked.
    Image pixels(1280, 260);
    std::vector<Rect> frames;
    std::vector<std::pair<std::string, Rect>> named;
    for (int number = 0; number < 5; ++number) {
        frames.push_back({static_cast<float>(2 + 254 * number), 2 + static_cast<float>(number % 2), 250, 250});
        named.emplace_back(fmt::format("big/{}.png", number), frames.back());
    }
    dir.write("big.plist", sheetOf("big.png", named));
    dir.write("big.pieces", piecesOf(pixels, frames));
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSheet("big.plist"));

    RefPtr<SpriteFrame> held[5];
    const auto expectApart = [&](const std::vector<int>& numbers, PixelSize page) {
        for (const int number : numbers) {
            const Rect& texels = held[number]->getTexels();
            const Texture& texture = held[number]->getTexture();
            EXPECT_EQ(texture.getPixelSize().width, page.width);
            EXPECT_EQ(texture.getPixelSize().height, page.height);
            EXPECT_EQ(texels.size, frames[number].size);
            // Where the sheet's opacity map had its cells, the page has them too.
            EXPECT_EQ(static_cast<int>(texels.origin.x) % 4, static_cast<int>(frames[number].origin.x) % 4) << number;
            EXPECT_EQ(static_cast<int>(texels.origin.y) % 4, static_cast<int>(frames[number].origin.y) % 4) << number;
            EXPECT_GE(texels.minX(), 2);
            EXPECT_GE(texels.minY(), 2);
            EXPECT_LE(texels.maxX() + 2, page.width);
            EXPECT_LE(texels.maxY() + 2, page.height);
            for (const int other : numbers) {
                const Rect& them = held[other]->getTexels();
                // Each with its edge, clear of the others'.
                const Rect padded{them.minX() - 3.5f, them.minY() - 3.5f, them.size.width + 7, them.size.height + 7};
                if (other != number) {
                    EXPECT_FALSE(texels.intersects(padded)) << number << " and " << other;
                }
            }
        }
    };
    for (int number = 0; number < 4; ++number) held[number] = cache.get(named[number].first);
    expectApart({0, 1, 2, 3}, {512, 512});
    EXPECT_EQ(&held[0]->getTexture(), &held[3]->getTexture());

    // With one let go, a new one takes its room; then the one let go comes back, and the page must grow.
    held[1].reset();
    held[4] = cache.get(named[4].first);
    expectApart({0, 2, 3, 4}, {512, 512});
    held[1] = cache.get(named[1].first);
    expectApart({0, 1, 2, 3, 4}, {1024, 512});

    // In use, the page and its frames outlive a purge; unused, they go with it.
    dir.write("big.plist", "");
    textures.purgeUnused();
    EXPECT_EQ(cache.get(named[2].first), held[2].get());
    for (RefPtr<SpriteFrame>& frame : held) frame.reset();
    textures.purgeUnused();
    ErrorRecorder errors;
    EXPECT_EQ(cache.get(named[2].first), nullptr);
}

TEST_F(AssetLoadingTest, DamagedPiecesAreNamedAndNotDrawn) {
    const PiecedSheet sheet;
    const std::string good = piecesOf(sheet.pixels, sheet.frames);
    const size_t firstPixels = 20 + 16 * 2;
    struct Case {
        std::string bytes;
        bool listed;  ///< Whether the list of pieces is whole, so that the sheet loads and only drawing fails.
    };
    const Case cases[] = {
        {"PIECES1\n\x02", false},                                             // the header cut short
        {std::string(good).replace(0, 8, "PIECES2\n"), false},                // not a file of pieces
        {std::string(good).replace(8, 4, littleEndian(1u << 30, 4)), false},  // more pieces than the file lists
        {std::string(good).replace(12, 2, littleEndian(40, 2)), false},       // a piece off the sheet
        {std::string(good).replace(20, 2, littleEndian(6, 2)), false},        // no piece for a frame
        {std::string(good).replace(firstPixels + 40, 1, "\x55"), true},       // a damaged pixel
        {good.substr(0, good.size() - 9), true},                              // the last piece cut short
        {std::string(good).replace(28, 4, littleEndian(1u << 31, 4)), true},  // a piece beyond the end
    };
    for (int number = 0; const Case& bad : cases) {
        const std::string name = fmt::format("bad{}", ++number);
        sheet.write(dir, name, true);
        dir.write(name + ".pieces", bad.bytes);
        ErrorRecorder errors;
        Canvas canvas({96, 96});
        ASSERT_EQ(SpriteFrameCache::instance().addSheet(name + ".plist"), bad.listed) << name;
        if (bad.listed) {
            RefPtr<Node> root = make<Node>();
            for (const int frame : {0, 1}) root->addChild(Sprite::create(fmt::format("{}/{}.png", name, frame)));
            canvas.draw(root);
        }
        EXPECT_TRUE(errors.contains(name + ".pieces")) << name;
    }
}

}  // namespace
}  // namespace engine
