#include <filesystem>
#include <fstream>

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Worker.h"
#include "engine/io/Files.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Label.h"
#include "engine/render/OpacityMap.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TexturePieces.h"
#include "support/Canvas.h"
#include "support/TempDir.h"

namespace engine {
namespace {

std::string sheetWithFrameAt(int x) {
    std::string frame;
    for (const auto& [key, value] : {std::pair("x", x),
                                     {"y", 0},
                                     {"w", 8},
                                     {"h", 8},
                                     {"offsetX", 2},
                                     {"offsetY", 0},
                                     {"sourceW", 12},
                                     {"sourceH", 8}}) {
        frame += fmt::format("<key>{}</key><integer>{}</integer>", key, value);
    }
    return "<plist><dict><key>texture</key><string>page.png</string><key>frames</key><dict><key>ui/coin.png</"
           "key><dict>" +
           frame + "</dict></dict></dict></plist>";
}

/// Every glyph is 10 points wide on lines of 20, at two pixels a point.
std::string fontOf(std::u32string_view characters) {
    std::string text =
        fmt::format("common lineHeight=40 base=30\npage id=0 file=\"page.png\"\nchars count={}\n", characters.size());
    for (const char32_t character : characters) {
        text += fmt::format("char id={} x=0 y=0 width=16 height=16 xoffset=2 yoffset=4 xadvance=20 page=0\n",
                            static_cast<int>(character));
    }
    return text;
}

/// A page cut up as the content builder cuts one: each glyph's RGBA rows, deflated on their own (here in stored
/// blocks).
std::string glyphFileOf(const Image& page, const std::vector<Rect>& boxes, bool white) {
    const auto put = [](std::string& to, uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) to += static_cast<char>(value >> (8 * byte));
    };
    std::string header = "GLYPHS1\n";
    put(header, static_cast<uint32_t>(boxes.size()), 4);
    put(header, white, 4);
    std::string blobs;
    for (const Rect& box : boxes) {
        std::string rows;
        for (int y = 0; y < box.size.height; ++y) {
            const Color4* from = page.row(static_cast<int>(box.origin.y) + y) + static_cast<int>(box.origin.x);
            rows.append(reinterpret_cast<const char*>(from), static_cast<size_t>(box.size.width) * sizeof(Color4));
        }
        const size_t offset = 8 + 8 + 16 * boxes.size() + blobs.size();
        blobs += '\x01';
        put(blobs, static_cast<uint32_t>(rows.size()), 2);
        put(blobs, static_cast<uint32_t>(~rows.size()), 2);
        blobs += rows;
        for (const float side : {box.origin.x, box.origin.y, box.size.width, box.size.height}) {
            put(header, static_cast<uint32_t>(side), 2);
        }
        put(header, static_cast<uint32_t>(offset), 4);
        put(header, static_cast<uint32_t>(blobs.size() - (offset - 16 - 16 * boxes.size())), 4);
    }
    return header + blobs;
}

/// The opacity map that the content builder writes after a picture's pixels, worked out bit by bit.
std::string mapOf(const Image& image) {
    constexpr int kCell = OpacityMap::kCell;
    const int rows = (image.getHeight() + kCell - 1) / kCell;
    const int columns = (image.getWidth() + kCell - 1) / kCell;
    const int wordsPerRow = (columns + 63) / 64;
    std::string planes[2];
    for (int row = 0; row < rows; ++row) {
        std::vector<uint64_t> visible(wordsPerRow);
        std::vector<uint64_t> translucent(wordsPerRow);
        for (int y = row * kCell; y < std::min((row + 1) * kCell, image.getHeight()); ++y) {
            for (int x = 0; x < image.getWidth(); ++x) {
                const uint64_t bit = uint64_t{1} << (x / kCell % 64);
                if (image.at(x, y).a > 0) visible[x / kCell / 64] |= bit;
                if (image.at(x, y).a < 255) translucent[x / kCell / 64] |= bit;
            }
        }
        for (int word = 0; word < wordsPerRow; ++word) {
            for (int byte = 0; byte < 8; ++byte) {
                planes[0] += static_cast<char>(visible[word] >> (8 * byte));
                planes[1] += static_cast<char>(translucent[word] >> (8 * byte));
            }
        }
    }
    return planes[0] + planes[1];
}

/// Packed pixels as the content builder writes them, but with the rows in one run of literals rather than
/// compressed, which any LZ4 reader takes as well; with their opacity map after them, or `without` it.
std::string packedOf(const Image& premultiplied, bool withoutMap = false) {
    const auto put = [](std::string& to, uint32_t value) {
        for (int byte = 0; byte < 4; ++byte) to += static_cast<char>(value >> (8 * byte));
    };
    std::string rows;
    for (int y = 0; y < premultiplied.getHeight(); ++y) {
        rows.append(reinterpret_cast<const char*>(premultiplied.row(y)), premultiplied.getWidth() * sizeof(Color4));
    }
    constexpr size_t kShortRun = 15;
    std::string block(1, static_cast<char>(std::min(rows.size(), kShortRun) << 4));
    if (rows.size() >= kShortRun) {
        size_t rest = rows.size() - kShortRun;
        for (; rest >= 255; rest -= 255) block += '\xff';
        block += static_cast<char>(rest);
    }
    block += rows;
    const size_t pixelsLength = block.size();
    constexpr int kLeastMapped = 32 * 32;
    if (!withoutMap && premultiplied.getWidth() * premultiplied.getHeight() >= kLeastMapped)
        block += mapOf(premultiplied);
    uint32_t crc = ~0U;
    for (const char byte : block) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320U : 0);
    }
    std::string file = "\x93PIX\r\n\x1a\n";
    for (const uint32_t word :
         {static_cast<uint32_t>(premultiplied.getWidth()), static_cast<uint32_t>(premultiplied.getHeight()),
          static_cast<uint32_t>(pixelsLength), ~crc})
        put(file, word);
    return file + block;
}

/// A sheet of frames by name, as the content builder writes one, on `texture`.
std::string sheetOf(const std::string& texture, const std::vector<std::pair<std::string, Rect>>& frames) {
    std::string entries;
    for (const auto& [name, texels] : frames) {
        entries += fmt::format("<key>{}</key><dict>", name);
        for (const auto& [key, value] : {std::pair("x", texels.origin.x),
                                         {"y", texels.origin.y},
                                         {"w", texels.size.width},
                                         {"h", texels.size.height},
                                         {"offsetX", 0.f},
                                         {"offsetY", 0.f},
                                         {"sourceW", texels.size.width},
                                         {"sourceH", texels.size.height}}) {
            entries += fmt::format("<key>{}</key><integer>{}</integer>", key, static_cast<int>(value));
        }
        entries += "</dict>";
    }
    return fmt::format(
        "<plist><dict><key>texture</key><string>{}</string><key>frames</key><dict>{}</dict></dict></plist>", texture,
        entries);
}

/// The pieces of a sheet as the content builder writes them: each frame's pixels with two of the edge around them,
/// premultiplied and packed on their own.
std::string piecesOf(const Image& sheet, const std::vector<Rect>& frames) {
    constexpr int kEdge = 2;
    const auto put = [](std::string& to, uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) to += static_cast<char>(value >> (8 * byte));
    };
    std::string header = "PIECES1\n";
    put(header, static_cast<uint32_t>(frames.size()), 4);
    put(header, sheet.getWidth(), 2);
    put(header, sheet.getHeight(), 2);
    put(header, kEdge, 4);
    std::string blobs;
    for (const Rect& frame : frames) {
        const int left = static_cast<int>(frame.origin.x) - kEdge;
        const int top = static_cast<int>(frame.origin.y) - kEdge;
        Image piece(static_cast<int>(frame.size.width) + 2 * kEdge, static_cast<int>(frame.size.height) + 2 * kEdge);
        for (int y = 0; y < piece.getHeight(); ++y) {
            std::copy_n(sheet.row(top + y) + left, piece.getWidth(), piece.row(y));
        }
        piece.premultiplyAlpha();
        const std::string packed = packedOf(piece);
        for (const float side : {frame.origin.x, frame.origin.y, frame.size.width, frame.size.height}) {
            put(header, static_cast<uint32_t>(side), 2);
        }
        put(header, static_cast<uint32_t>(20 + 16 * frames.size() + blobs.size()), 4);
        put(header, static_cast<uint32_t>(packed.size()), 4);
        blobs += packed;
    }
    return header + blobs;
}

class AssetLoadingTest : public testing::Test {
protected:
    void SetUp() override {
        Image(32, 16, colors::kWhite).savePng(dir.path() + "/page.png");
        png = *Files::read(dir.path() + "/page.png");
        dir.write("sheet.plist", sheetWithFrameAt(0));
        dir.write("font.fnt", fontOf(U"abcd 灵寒，"));
        dir.write("index.json", R"({"frames": {"ui/coin.png": "sheet.plist"}, "densities": {"page.png": 2}})");
        Files::setResourceFolder(dir.path());
    }
    void TearDown() override { Ref::drainAutoreleasePool(); }

    TempDir dir;
    std::string png;
    TextureCache& textures = TextureCache::instance();
};

TEST_F(AssetLoadingTest, OneNameFindsFramesAndFilesAndAPurgeSparesThoseInUse) {
    RefPtr<Sprite> coin = Sprite::create("ui/coin.png");
    EXPECT_EQ(coin->getContentSize(), Size(6, 4));
    EXPECT_EQ(Sprite::create("res/page.png")->getContentSize(), Size(16, 8));
    Ref::drainAutoreleasePool();

    textures.purgeUnused();
    EXPECT_TRUE(textures.contains("page.png"));
    coin.reset();
    textures.purgeUnused();
    EXPECT_FALSE(textures.contains("page.png"));
    EXPECT_NE(SpriteFrameCache::instance().get("ui/coin.png"), nullptr);

    // Held for later, the picture keeps its frames, and its sheet need not be read again.
    const RefPtr<Texture> held = textures.load("page.png");
    dir.write("sheet.plist", "");
    textures.purgeUnused();
    EXPECT_NE(SpriteFrameCache::instance().get("ui/coin.png"), nullptr);
}

TEST_F(AssetLoadingTest, ASheetMayShareItsPageAndHoldPicturesOfAnotherDensity) {
    std::string dense = sheetWithFrameAt(8);
    dense.replace(dense.find("ui/coin.png"), 11, "ui/gem.png");
    dense.replace(dense.find("<key>x</key>"), 0, "<key>density</key><real>4</real>");
    dir.write("dense.plist", dense);
    ASSERT_TRUE(SpriteFrameCache::instance().addSheet("dense.plist"));
    EXPECT_EQ(SpriteFrameCache::getSheetPicture("dense.plist"), "page.png");

    SpriteFrame* gem = SpriteFrameCache::instance().get("ui/gem.png");
    SpriteFrame* coin = SpriteFrameCache::instance().get("ui/coin.png");
    EXPECT_EQ(&gem->getTexture(), &coin->getTexture());
    EXPECT_EQ(gem->getSize(), Size(3, 2));
    EXPECT_EQ(gem->getTrimmedRect(), Rect(0.5f, 0, 2, 2));
    EXPECT_EQ(gem->texelAt({1.5f, 1}), Vec2(12, 4));
    EXPECT_EQ(coin->getSize(), Size(6, 4));
}

/// The address space that the process has mapped, in bytes.
size_t mappedBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

TEST(LargePicturesTest, HoldTheirPixelsAndGiveBackAllTheirMemoryWhenFreed) {
    // Blocks that end just past a large page, part of the way into one and most of the way.
    constexpr PixelSize kSizes[] = {{512, 1025}, {640, 600}, {1000, 1000}, {2048, 2047}, {1000, 900}};
    const size_t before = mappedBytes();
    for (int round = 0; round < 50; ++round) {
        for (const PixelSize size : kSizes) {
            Image image(size.width, size.height, {1, 2, 3, 4});
            *image.row(size.height - 1) = {5, 6, 7, 8};
            image.row(size.height - 1)[size.width - 1] = {9, 9, 9, 9};
            ASSERT_EQ(image.at(0, 0), Color4(1, 2, 3, 4));
            ASSERT_EQ(image.at(size.width - 2, size.height - 1), Color4(1, 2, 3, 4));
            ASSERT_EQ(image.at(size.width - 1, size.height - 1), Color4(9, 9, 9, 9));
        }
    }
    EXPECT_LT(mappedBytes(), before + (size_t{32} << 20));
}

TEST_F(AssetLoadingTest, PicturesReadBackAsTheyWereSavedWhateverFiltersTheirRowsUse) {
    // Flat runs, ramps and noise lead the encoder to choose a different filter from row to row.
    Image picture(67, 41);
    uint32_t noise = 12345;
    for (int y = 0; y < picture.getHeight(); ++y) {
        for (int x = 0; x < picture.getWidth(); ++x) {
            noise = noise * 1103515245 + 12345;
            const auto ramp = static_cast<uint8_t>(x * 3 + y);
            const auto random = static_cast<uint8_t>(noise >> 16);
            picture.row(y)[x] = y % 4 == 0 ? Color4(9, 9, 9, 9) : Color4(ramp, random, ramp, y % 3 ? 255 : random);
        }
    }
    ASSERT_TRUE(picture.savePng(dir.path() + "/mixed.png"));
    const Image read = Image::decode(*Files::read(dir.path() + "/mixed.png"), "mixed.png");
    ASSERT_EQ(read.getWidth(), picture.getWidth());
    ASSERT_EQ(read.getHeight(), picture.getHeight());
    for (int y = 0; y < picture.getHeight(); ++y) {
        ASSERT_TRUE(std::equal(read.row(y), read.row(y) + read.getWidth(), picture.row(y))) << "row " << y;
    }
}

TEST_F(AssetLoadingTest, PackedPixelsBesideAPictureAreReadInItsPlaceAndADamagedOneIsRefusedByName) {
    Canvas canvas;
    Image packed(40, 40, {0, 0, 0, 0});
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) packed.row(y)[x] = x < 20 ? Color4(0, 90, 0, 90) : Color4(200, 0, 0, 255);
    }
    const std::string good = packedOf(packed);
    // The PNG, white all over, is not read.
    Image(40, 40, colors::kWhite).savePng(dir.path() + "/packed.png");
    dir.write("packed.pixels", good);
    Texture* texture = textures.load("packed.png");
    ASSERT_NE(texture, nullptr);
    texture->prepare();
    ASSERT_NE(texture->getOpacityMap(), nullptr);
    EXPECT_EQ(texture->getOpacityMap()->classify(0, 0, 16, 36).whole, Opacity::Mixed);
    EXPECT_EQ(texture->getOpacityMap()->classify(20, 0, 36, 36).whole, Opacity::Solid);
    Sprite* sprite = Sprite::create("packed.png");
    sprite->setAnchorPoint({});
    canvas.draw(sprite);
    // Premultiplied as they come, not once more: a green of 90 at 90 over black stays 90.
    EXPECT_THAT(canvas.at(10, 10), IsRgb(0, 90, 0));
    EXPECT_THAT(canvas.at(30, 10), IsRgb(200, 0, 0));

    const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const size_t mapAt = good.size() - mapOf(packed).size();
    const std::string cases[] = {
        good.substr(0, 20),                                        // the header cut short
        std::string(good).replace(8, 4, word(0)),                  // no width
        std::string(good).replace(8, 4, word(9000)),               // wider than any picture
        good.substr(0, mapAt - 1),                                 // pixels cut short
        good.substr(0, good.size() - 1),                           // the map cut short
        good + "x",                                                // more than the header says
        std::string(good).replace(100, 1, "\x55"),                 // a damaged pixel
        std::string(good).replace(mapAt + 3, 1, "\x55"),           // a damaged map
        packedOf(packed, true),                                    // no map, checksum and all as if there were none
        std::string(good).replace(12, 4, word(80)),                // fewer pixels than the size claims
        std::string(good).replace(8, 8, word(8192) + word(8192)),  // a tiny file that claims a huge picture
    };
    for (size_t number = 0; const std::string& bytes : cases) {
        const std::string name = fmt::format("bad{}", ++number);
        ErrorRecorder errors;
        TextureData data{name + ".png", PixelSize{40, 40}, bytes};
        EXPECT_FALSE(data.decode()) << name;
        EXPECT_TRUE(data.pixels.isEmpty() && !data.opacity) << name;
        EXPECT_TRUE(errors.contains(name + ".pixels")) << name;
    }
    // A picture too small to be mapped has nothing after its pixels.
    const Image small(8, 8, colors::kRed);
    TextureData smallData{"small.png", PixelSize{8, 8}, packedOf(small)};
    EXPECT_TRUE(smallData.decode());
    EXPECT_EQ(smallData.opacity, nullptr);
    // Loading by the PNG's name blames the packed file that was read.
    dir.write("cut.png", png);
    dir.write("cut.pixels", cases[0]);
    ErrorRecorder errors;
    EXPECT_EQ(textures.load("cut.png"), nullptr);
    EXPECT_TRUE(errors.contains("cut.pixels"));
}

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
    const auto word = [](uint32_t value, int bytes) {
        return std::string(reinterpret_cast<const char*>(&value), bytes);
    };
    const size_t firstPixels = 20 + 16 * 2;
    struct Case {
        std::string bytes;
        bool listed;  ///< Whether the list of pieces is whole, so that the sheet loads and only drawing fails.
    };
    const Case cases[] = {
        {"PIECES1\n\x02", false},                                        // the header cut short
        {std::string(good).replace(0, 8, "PIECES2\n"), false},           // not a file of pieces
        {std::string(good).replace(8, 4, word(1u << 30, 4)), false},     // more pieces than the file lists
        {std::string(good).replace(12, 2, word(40, 2)), false},          // a piece off the sheet
        {std::string(good).replace(20, 2, word(6, 2)), false},           // no piece for a frame
        {std::string(good).replace(firstPixels + 40, 1, "\x55"), true},  // a damaged pixel
        {good.substr(0, good.size() - 9), true},                         // the last piece cut short
        {std::string(good).replace(28, 4, word(1u << 31, 4)), true},     // a piece beyond the end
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

/// What the general decoder makes of a picture, premultiplied.
Image readBySdl(const std::string& path) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> read(IMG_Load(path.c_str()), SDL_FreeSurface);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        read ? SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!surface) return {};
    Image image(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const auto* source =
            static_cast<const Color4*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch / 4;
        for (int x = 0; x < surface->w; ++x) {
            const Color4 pixel = source[x];
            image.row(y)[x] = {pixel.rgb() * Color3{pixel.a, pixel.a, pixel.a}, pixel.a};
        }
    }
    return image;
}

/// Cell by cell, as the pixels themselves have it.
void expectMapOf(const Image& image, const OpacityMap& map, const std::string& name) {
    constexpr int kCell = OpacityMap::kCell;
    for (int top = 0; top < image.getHeight(); top += kCell) {
        for (int left = 0; left < image.getWidth(); left += kCell) {
            bool anyVisible = false;
            bool anyTranslucent = false;
            for (int y = top; y < std::min(top + kCell, image.getHeight()); ++y) {
                for (int x = left; x < std::min(left + kCell, image.getWidth()); ++x) {
                    anyVisible |= image.at(x, y).a > 0;
                    anyTranslucent |= image.at(x, y).a < 255;
                }
            }
            const Opacity expected = !anyVisible ? Opacity::Empty : anyTranslucent ? Opacity::Mixed : Opacity::Solid;
            ASSERT_EQ(map.classify(left, top, left, top).whole, expected) << name << " at " << left << ", " << top;
        }
    }
}

// The game's own pictures, RGB and RGBA of every size, with the row filters that the content builder chose.
TEST(GamePicturesTest, DecodeForDrawingAsTheGeneralDecoderReadsThemAndAreMappedAsTheirPixels) {
    int pictures = 0;
    int packedPictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("build/res")) {
        if (entry.path().extension() != ".png") continue;
        const std::string path = std::filesystem::absolute(entry.path()).string();
        std::optional<std::string> bytes = Files::read(path);
        ASSERT_TRUE(bytes && Image::measurePng(*bytes)) << path;
        TextureData data{path, *Image::measurePng(*bytes), std::move(*bytes)};
        ASSERT_TRUE(data.decode()) << path;
        const Image expected = readBySdl(path);
        ASSERT_EQ(data.pixels.getWidth(), expected.getWidth()) << path;
        ASSERT_EQ(data.pixels.getHeight(), expected.getHeight()) << path;
        for (int y = 0; y < expected.getHeight(); ++y) {
            ASSERT_TRUE(std::equal(expected.row(y), expected.row(y) + expected.getWidth(), data.pixels.row(y)))
                << path << " row " << y;
        }
        ASSERT_EQ(data.opacity != nullptr, expected.getWidth() * expected.getHeight() >= 32 * 32) << path;
        if (data.opacity) expectMapOf(expected, *data.opacity, path);
        ++pictures;

        // The packed pixels beside it, which the game reads in its place, hold the same.
        if (!Files::exists(Image::packedPathOf(path))) continue;
        bytes = TextureData::readFile(path);
        ASSERT_TRUE(bytes && Image::isPacked(*bytes)) << path;
        TextureData packed{path, *TextureData::measure(*bytes), std::move(*bytes)};
        ASSERT_TRUE(packed.decode()) << path;
        ASSERT_EQ(packed.pixels.getWidth(), expected.getWidth()) << path;
        ASSERT_EQ(packed.pixels.getHeight(), expected.getHeight()) << path;
        for (int y = 0; y < expected.getHeight(); ++y) {
            ASSERT_TRUE(std::equal(expected.row(y), expected.row(y) + expected.getWidth(), packed.pixels.row(y)))
                << Image::packedPathOf(path) << " row " << y;
        }
        ASSERT_EQ(packed.opacity != nullptr, data.opacity != nullptr) << path;
        if (packed.opacity) expectMapOf(expected, *packed.opacity, path);
        ++packedPictures;
    }
    EXPECT_GT(pictures, 500) << "build the content first";
    EXPECT_GT(packedPictures, 150) << "build the content first";
}

// Each piece of a sheet in pieces holds its picture and the edge around it as the sheet's PNG has them.
TEST(GamePicturesTest, PiecesHoldWhatTheirSheetsShow) {
    int sheets = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("build/res")) {
        if (entry.path().extension() != ".pieces") continue;
        const std::string path = std::filesystem::absolute(entry.path()).replace_extension(".png").string();
        const RefPtr<TexturePieces> pieces = TexturePieces::open(path, 1);
        ASSERT_NE(pieces, nullptr) << path;
        const Image expected = readBySdl(path);
        ASSERT_EQ(pieces->getSheetSize().width, expected.getWidth()) << path;
        ASSERT_EQ(pieces->getSheetSize().height, expected.getHeight()) << path;
        for (int number = 0; number < std::ssize(pieces->getPieces()); ++number) {
            const TexturePieces::Piece& piece = pieces->getPieces()[number];
            const Image pixels = pieces->unpack(number);
            const int edge = (pixels.getWidth() - piece.width) / 2;
            ASSERT_EQ(edge, 2) << path << " piece " << number;
            for (int y = 0; y < pixels.getHeight(); ++y) {
                const Color4* row = expected.row(piece.y - edge + y) + piece.x - edge;
                ASSERT_TRUE(std::equal(row, row + pixels.getWidth(), pixels.row(y))) << path << " piece " << number;
            }
        }
        ++sheets;
    }
    EXPECT_GE(sheets, 7) << "build the content first";
}

TEST_F(AssetLoadingTest, EveryAsynchronousRequestIsAnsweredOnceAndNeverInline) {
    Canvas canvas;
    ErrorRecorder errors;
    dir.write("damaged.png", std::string(png).replace(45, 8, "garbage!"));
    std::vector<Texture*> answers;
    const auto request = [&](const char* path) {
        const size_t before = answers.size();
        textures.loadAsync(path, [&](Texture* texture) { answers.push_back(texture); });
        EXPECT_EQ(answers.size(), before);
    };
    for (const char* path : {"page.png", "res/page.png", "absent.png", "damaged.png"}) request(path);
    Worker::waitForAll();
    Scheduler::runPosted();
    request("page.png");
    Scheduler::runPosted();

    Texture* page = textures.load("page.png");
    EXPECT_THAT(answers, testing::ElementsAre(page, page, nullptr, nullptr, page));
    EXPECT_NE(page->getDeviceTexture(), nullptr);
    EXPECT_TRUE(errors.contains("absent.png") && errors.contains("damaged.png"));
}

TEST_F(AssetLoadingTest, TheLoaderDecodesTheLargestPicturesFirstAndOnlySoFarAheadOfTheBackend) {
    Canvas canvas;
    // 1 kB, 4 MB, 8 MB, 16 MB and 4 MB once decoded, asked for in this order.
    const struct {
        const char* path;
        int width, height;
    } pictures[] = {{"small.png", 16, 16},
                    {"square.png", 1024, 1024},
                    {"wide.png", 2048, 1024},
                    {"big.png", 2048, 2048},
                    {"other.png", 1024, 1024}};
    std::vector<std::string> answered;
    for (const auto& picture : pictures) {
        Image(picture.width, picture.height, colors::kWhite).savePng(dir.path() + "/" + picture.path);
        textures.loadAsync(picture.path, [&, path = std::string(picture.path)](Texture* texture) {
            EXPECT_NE(texture->getDeviceTexture(), nullptr) << path;
            answered.push_back(path);
        });
    }
    std::vector<std::vector<std::string>> rounds;
    while (answered.size() < std::size(pictures) && rounds.size() < std::size(pictures)) {
        const size_t before = answered.size();
        Worker::waitForAll();
        Scheduler::runPosted();
        rounds.emplace_back(answered.begin() + static_cast<std::ptrdiff_t>(before), answered.end());
    }
    // The first three are with the loader at once; the largest waits until they are with the backend, and the last
    // until it is.
    EXPECT_EQ(rounds, (std::vector<std::vector<std::string>>{
                          {"small.png", "square.png", "wide.png"}, {"big.png"}, {"other.png"}}));
}

TEST_F(AssetLoadingTest, MalformedFilesGiveAnErrorThatNamesThem) {
    using Loader = std::function<bool(const std::string&)>;
    const Loader picture = [](auto& path) { return Sprite::create(path)->getFrame(); };
    const Loader download = [](auto& path) { return TextureCache::createFromBytes(*Files::read(path), path); };
    const Loader sheet = [](auto& path) { return SpriteFrameCache::instance().addSheet(path); };
    const Loader bitmapFont = [](auto& path) { return Font::bitmap(path); };
    const Loader trueType = [](auto& path) { return Font::trueType(path, 20); };
    const Loader particles = [](auto& path) { return ParticleSystem::create(path); };
    const std::string font = fontOf(U"ab");
    using namespace std::string_literals;

    const std::pair<Loader, std::string> cases[] = {
        {picture, ""},
        {picture, png.substr(0, png.size() / 2)},
        {download, "<html>Not found</html>"},
        {download, std::string(png).replace(16, 4, "\x7f\xff\xff\xff")},
        {download, "\xff\xd8\xff\xc0\0\x11\x08\xff\xf0\xff\xf0\x03"s},
        {sheet, sheetWithFrameAt(0).substr(0, 150)},
        {sheet, sheetWithFrameAt(25)},
        {sheet, "<plist><dict><key>texture</key></dict></plist>"},
        {sheet, "<plist><array><real>nan</real></array></plist>"},
        {bitmapFont, font.substr(0, font.size() - 20)},
        {bitmapFont, font.substr(0, font.rfind("char id"))},
        {bitmapFont, png},
        {trueType, png},
        {particles, "<plist><dict/></plist>"},
        {particles, "<plist><dict><key>emitters</key><array><dict/></array></dict></plist>"},
    };
    int number = 0;
    for (const auto& [load, bytes] : cases) {
        const std::string name = fmt::format("bad{}.file", ++number);
        dir.write(name, bytes);
        ErrorRecorder errors;
        EXPECT_FALSE(load(name)) << name;
        EXPECT_TRUE(errors.contains(name)) << name;
    }
}

TEST_F(AssetLoadingTest, LabelsWrapByTheRulesOfTheirScript) {
    struct Case {
        std::string text;
        float maxWidth;
        Size wanted;
    };
    const Case cases[] = {
        {"", 0, {0, 0}},
        {"ab\n\nabc", 0, {30, 60}},
        {"灵寒灵寒灵", 30, {30, 40}},
        {"灵寒灵，寒", 30, {30, 40}},  // A comma takes the character before it along to the next line.
        {"灵寒灵，", 30, {20, 40}},
        {"ab abc", 50, {30, 40}},
        {"abcdabcd", 30, {30, 60}},
        {"ab", 5, {10, 40}},
        {std::string("灵寒").substr(0, 5), 0, {10, 20}},
    };
    for (const auto& [text, maxWidth, wanted] : cases) {
        Label* label = Label::create(Font::bitmap("font.fnt"), text);
        label->setDimensions({maxWidth, 0});
        EXPECT_EQ(label->getTextSize(), wanted) << text;
    }
}

TEST_F(AssetLoadingTest, LabelsAlignTintAndCastShadows) {
    Canvas canvas;
    Label* label = Label::create(Font::bitmap("font.fnt"), "a");
    label->setAnchorPoint({});
    label->setDimensions({100, 100});
    label->setAlignment(HAlign::Right, VAlign::Center);
    label->setColor(colors::kRed);
    label->setShadow(colors::kBlue, {0, -20});
    canvas.draw(label);
    EXPECT_THAT(canvas.at(91, 57), IsRgb(255, 0, 0));
    EXPECT_THAT(canvas.at(90, 57), IsRgb(0, 0, 0));
    EXPECT_THAT(canvas.at(91, 58), IsRgb(0, 0, 0));
    EXPECT_THAT(canvas.at(91, 37), IsRgb(0, 0, 255));

    Font* digits = Font::atlas("page.png", {4, 4}, '0');
    EXPECT_EQ(Label::create(digits, "107")->getContentSize(), Size(12, 4));
    EXPECT_EQ(digits->getPicture('5').texels, Rect(8, 8, 8, 8));
}

TEST_F(AssetLoadingTest, AFontPageThatComesCutUpDrawsAsTheWholePageDoes) {
    // One glyph of colours over a soft edge, and one white through and through, which the backend holds in one channel.
    for (const bool white : {false, true}) {
        Image page(40, 20);
        for (int y = 0; y < 14; ++y) {
            for (int x = 0; x < 8; ++x) {
                const auto alpha = static_cast<uint8_t>(std::min(255, 40 * std::min({x + 1, y + 1, 8 - x, 14 - y})));
                page.row(y + 2)[x + 2] = white ? Color4(255, 255, 255, alpha) : Color4(250, 60 + 10 * y, 20, alpha);
                page.row(y + 3)[x + 20] = {255, 255, 255, static_cast<uint8_t>(alpha / 2 + 1)};
            }
        }
        const std::vector<Rect> boxes{{2, 2, 8, 14}, {20, 3, 8, 14}};
        const std::string name = white ? "white" : "tinted";
        page.savePng(dir.path() + "/" + name + ".png");
        const auto fontFile = [&](const std::string& file) {
            return fmt::format(
                "common lineHeight=40 base=30\npage id=0 file=\"{}.png\"\nchars count=2\n"
                "char id=97 x=2 y=2 width=8 height=14 xoffset=1 yoffset=2 xadvance=20 page=0\n"
                "char id=98 x=20 y=3 width=8 height=14 xoffset=1 yoffset=2 xadvance=20 page=0\n",
                file);
        };
        dir.write(name + "-whole.fnt", fontFile(name));
        dir.write(name + "-cut.png", *Files::read(dir.path() + "/" + name + ".png"));
        dir.write(name + "-cut.glyphs", glyphFileOf(page, boxes, white));
        dir.write(name + "-cut.fnt", fontFile(name + "-cut"));

        // At sundry fractions of a pixel, so that the edges of the glyphs are sampled between texels.
        std::vector<Color4> pixels[2];
        for (const bool cut : {false, true}) {
            Canvas canvas({64, 96});
            RefPtr<Node> root = make<Node>();
            for (int row = 0; row < 4; ++row) {
                Label* label = Label::create(Font::bitmap(name + (cut ? "-cut.fnt" : "-whole.fnt")), "abba");
                label->setAnchorPoint({});
                label->setScale(0.75f);
                label->setPosition({1.1f + 0.27f * row, 2.4f + 23.13f * row});
                root->addChild(label);
            }
            canvas.draw(root);
            if (cut) {
                // A purge lets go of the glyph pages, and the glyphs drawn next go on fresh ones.
                const RefPtr<Texture> page = Font::bitmap(name + "-cut.fnt")->getPicture('a').texture;
                textures.purgeUnused();
                EXPECT_EQ(page->getReferenceCount(), 1) << name;
                canvas.draw(root);
            }
            for (int y = 0; y < 96; ++y) {
                for (int x = 0; x < 64; ++x) pixels[cut].push_back(canvas.at(x, y));
            }
            EXPECT_EQ(canvas.stats().drawCalls, 1) << name;
        }
        EXPECT_FALSE(textures.contains(name + "-cut.png")) << name;
        EXPECT_EQ(pixels[0], pixels[1]) << name;
        EXPECT_GT(std::ranges::count_if(pixels[1], [](Color4 pixel) { return pixel.a > 0; }), 100) << name;
    }

    // A damaged file of glyphs is named, and its glyphs are not drawn.
    using namespace std::string_literals;
    const std::string oneGlyph = glyphFileOf(Image(16, 16, colors::kWhite), {{0, 0, 16, 16}}, false);
    const std::string damaged[] = {
        "GLYPHS1\n\xff\xff",
        std::string(oneGlyph).replace(8, 4, "\xff\xff\xff\xff"),   // more glyphs than the font has
        std::string(oneGlyph).replace(28, 4, "\xff\xff\xff\x7f"),  // data beyond the end
        std::string(oneGlyph).replace(16, 2, "\x01\0"),            // none at the glyph's place
        oneGlyph.substr(0, oneGlyph.size() - 1),                   // cut short
    };
    int number = 0;
    for (const std::string& bytes : damaged) {
        const std::string name = fmt::format("damaged{}", ++number);
        dir.write(name + ".glyphs", bytes);
        dir.write(name + ".fnt", fontOf(U"a").replace(fontOf(U"a").find("page.png"), 8, name + ".png"));
        ErrorRecorder errors;
        Canvas canvas;
        canvas.draw(Label::create(Font::bitmap(name + ".fnt"), "a"));
        EXPECT_TRUE(errors.contains(name + ".glyphs")) << name;
        EXPECT_EQ(canvas.stats().drawCalls, 0) << name;
    }
}

TEST_F(AssetLoadingTest, TrueTypeDrawsChineseInsideItsOutline) {
    Canvas canvas;
    Label* label = Label::create(Font::trueType("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 100), "十");
    label->setPosition({128, 128});
    label->setOutline(colors::kRed, 6);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 100);
    canvas.draw(label);

    std::string crossed;
    for (int x = 0; x < 256; ++x) {
        const Color4 pixel = canvas.at(x, 100);
        const char kind = pixel.g > 128 ? 'w' : pixel.r > 128 ? 'r' : '.';
        if (!crossed.ends_with(kind)) crossed += kind;
    }
    EXPECT_EQ(crossed, ".rwr.");
    EXPECT_EQ(canvas.stats().drawCalls, 1);
}

TEST_F(AssetLoadingTest, MarksThatOnlySteerTheirNeighboursTakeNoRoom) {
    // A name from outside: the font has no emoji, so each shows as one missing-glyph box, and nothing more.
    Font* font = Font::trueType("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 20);
    const auto width = [font](const std::string& text) { return Label::create(font, text)->getContentSize().width; };
    const float box = width("灵😀") - width("灵");
    EXPECT_GT(box, 0);
    EXPECT_FLOAT_EQ(width("灵\u00AD寒"), width("灵寒"));
    EXPECT_FLOAT_EQ(width("灵❤\uFE0F"), width("灵❤"));
    EXPECT_FLOAT_EQ(width("灵👍🏽"), width("灵") + box);
    EXPECT_FLOAT_EQ(width("灵👨\u200D👩\u200D👧"), width("灵") + 3 * box);
}

TEST_F(AssetLoadingTest, ALaterWindowDrawsWhatTheCachesKeptFromAnEarlierOne) {
    // As the next test of a run does: the caches outlive the first window and its graphics context.
    RefPtr<Node> root = make<Node>();
    Sprite* picture = Sprite::create("page.png");
    picture->setPosition({40, 40});
    root->addChild(picture);
    Label* bitmapText = Label::create(Font::bitmap("font.fnt"), "a");
    bitmapText->setPosition({200, 40});
    root->addChild(bitmapText);
    Label* trueTypeText = Label::create(Font::trueType("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 100), "十");
    trueTypeText->setPosition({128, 160});
    root->addChild(trueTypeText);

    for (const int window : {1, 2}) {
        Canvas canvas;
        canvas.draw(root);
        EXPECT_THAT(canvas.at(40, 40), IsRgb(255, 255, 255)) << window;
        EXPECT_THAT(canvas.at(200, 45), IsRgb(255, 255, 255)) << window;
        int strokePixels = 0;
        for (int x = 0; x < 256; ++x) strokePixels += canvas.at(x, 130).g > 128;
        EXPECT_GT(strokePixels, 4) << window;
        EXPECT_LT(strokePixels, 40) << window;
    }
}

}  // namespace
}  // namespace engine
