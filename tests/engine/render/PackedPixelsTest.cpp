#include <fstream>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "support/AssetFiles.h"
#include "support/Canvas.h"

namespace engine {
namespace {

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

    const size_t mapAt = good.size() - mapOf(packed).size();
    const std::string hugeSize = littleEndian(8192) + littleEndian(8192);
    const std::string cases[] = {
        good.substr(0, 20),                                   // the header cut short
        std::string(good).replace(8, 4, littleEndian(0)),     // no width
        std::string(good).replace(8, 4, littleEndian(9000)),  // wider than any picture
        good.substr(0, mapAt - 1),                            // pixels cut short
        good.substr(0, good.size() - 1),                      // the map cut short
        good + "x",                                           // more than the header says
        std::string(good).replace(100, 1, "\x55"),            // a damaged pixel
        std::string(good).replace(mapAt + 3, 1, "\x55"),      // a damaged map
        packedOf(packed, true),                               // no map, checksum and all as if there were none
        std::string(good).replace(12, 4, littleEndian(80)),   // fewer pixels than the size claims
        std::string(good).replace(8, 8, hugeSize),            // a tiny file that claims a huge picture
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

}  // namespace
}  // namespace engine
