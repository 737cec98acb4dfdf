#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Worker.h"
#include "engine/io/Files.h"
#include "engine/render/OpacityMap.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "support/Canvas.h"
#include "support/TempDir.h"

namespace engine {
namespace {

void put(std::string& to, uint32_t value, int bytes = 4) {
    for (int byte = 0; byte < bytes; ++byte) to += static_cast<char>(value >> (8 * byte));
}

/// An LZ4 length past what a token holds: runs of 255, then the rest.
void putLength(std::string& to, size_t length) {
    for (; length >= 255; length -= 255) to += '\xff';
    to += static_cast<char>(length);
}

/// A picture of 128 x 64 opaque pixels of one colour, which the loader maps.
constexpr PixelSize kSize{128, 64};
constexpr size_t kLength = size_t{kSize.width} * kSize.height * sizeof(Color4);

/// As an LZ4 compressor packs one colour: the first pixel, copied from four bytes back over all but the last two
/// pixels, which come as literals.
std::string blockOf(Color4 color) {
    const std::string pixel(reinterpret_cast<const char*>(&color), sizeof color);
    std::string block = "\x4f" + pixel;
    put(block, 4, 2);
    constexpr size_t kShortestCopy = 4;
    putLength(block, kLength - 3 * sizeof color - kShortestCopy - 15);
    return block + "\x80" + pixel + pixel;
}

/// Packed pixels around `block`, with the map of an opaque picture of `kSize` and a checksum that holds.
std::string packedOf(const std::string& block) {
    std::string checked = block;
    const int wordsPerRow = (kSize.width / OpacityMap::kCell + 63) / 64;
    const int rows = kSize.height / OpacityMap::kCell;
    for (int word = 0; word < rows * wordsPerRow; ++word) checked += std::string(8, '\xff');  // all shows
    checked += std::string(static_cast<size_t>(rows) * wordsPerRow * 8, '\0');                // nothing lets light in
    uint32_t crc = ~0U;
    for (const char byte : checked) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320U : 0);
    }
    std::string file = "\x93PIX\r\n\x1a\n";
    for (const uint32_t word : {uint32_t{kSize.width}, uint32_t{kSize.height}, uint32_t(block.size()), ~crc})
        put(file, word);
    return file + checked;
}

class PackedPicturesTest : public testing::Test {
protected:
    void SetUp() override { Files::setResourceFolder(dir.path()); }
    void TearDown() override { Ref::drainAutoreleasePool(); }

    /// Loads as a loading screen does, and answers what the request was answered with.
    Texture* loadAsync(const std::string& path) {
        Texture* loaded = nullptr;
        bool answered = false;
        textures.loadAsync(path, [&](Texture* texture) {
            loaded = texture;
            answered = true;
        });
        while (!answered) {
            Worker::waitForAll();
            Scheduler::runPosted();
        }
        return loaded;
    }

    TempDir dir;
    TextureCache& textures = TextureCache::instance();
};

TEST_F(PackedPicturesTest, AreCheckedAndMappedAsTheyLoadButUnpackedOnlyOnceDrawn) {
    Canvas canvas;
    // The PNGs are white: what shows comes from the packed pixels.
    Image(kSize.width, kSize.height, colors::kWhite).savePng(dir.path() + "/red.png");
    Image(kSize.width, kSize.height, colors::kWhite).savePng(dir.path() + "/plain.png");
    dir.write("red.pixels", packedOf(blockOf({200, 0, 0, 255})));

    Texture* red = loadAsync("red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getDeviceTexture(), nullptr);
    ASSERT_NE(red->getOpacityMap(), nullptr);
    EXPECT_EQ(red->getOpacityMap()->classify(0, 0, kSize.width, kSize.height).whole, Opacity::Solid);
    // Asked for again, by the next screen's list, it stays packed.
    EXPECT_EQ(loadAsync("red.png"), red);
    EXPECT_EQ(red->getDeviceTexture(), nullptr);
    // A picture without packed pixels goes to the backend at once, as ever.
    Texture* plain = loadAsync("plain.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain->getDeviceTexture(), nullptr);

    Sprite* sprite = Sprite::create("red.png");
    sprite->setAnchorPoint({});
    canvas.draw(sprite);
    EXPECT_NE(red->getDeviceTexture(), nullptr);
    EXPECT_THAT(canvas.at(10, 10), IsRgb(200, 0, 0));
    EXPECT_THAT(canvas.at(120, 60), IsRgb(200, 0, 0));
}

// The checksum covers the pixels and the map, but not the header: a size that is damaged into another with a map of
// the same length shows only in what the pixels unpack to.
TEST_F(PackedPicturesTest, DamageThatOnlyUnpackingWouldShowIsFoundAsThePictureIsRead) {
    const std::string block = blockOf({0, 0, 250, 255});
    const std::string good = packedOf(block);
    const auto agree = [](const std::string& bytes, const std::string& name) {
        const PixelSize size = TextureData::measure(bytes).value_or(kSize);
        TextureData checked{name + ".png", size, bytes};
        TextureData unpacked{name + ".png", size, bytes};
        const bool decoded = unpacked.decode();
        EXPECT_EQ(checked.check(), decoded) << name;
        EXPECT_EQ(checked.opacity != nullptr, decoded) << name;
        return decoded;
    };
    EXPECT_TRUE(agree(good, "good"));
    // Every bit of the header's size, lengths and checksum flipped in turn.
    constexpr size_t kWordsAt = 8;
    int refused = 0;
    for (size_t bit = 0; bit < 16 * 8; ++bit) {
        std::string bytes = good;
        bytes[kWordsAt + bit / 8] = static_cast<char>(bytes[kWordsAt + bit / 8] ^ 1 << bit % 8);
        ErrorRecorder errors;
        refused += !agree(bytes, fmt::format("flip{}", bit));
    }
    EXPECT_EQ(refused, 16 * 8);

    // Blocks that a checksum cannot tell from good ones, as a faulty packer would write them.
    std::string beforeStart = block;
    beforeStart[5] = 8;  // the copy reaches back to before the first pixel
    const std::string cases[] = {
        beforeStart,
        block.substr(0, 6),                 // stops inside the copy's offset
        block.substr(0, block.size() - 1),  // the last literals cut short
        block.substr(0, block.size() - 9),  // no last literals: two pixels short
        block + "\x10x",                    // more after what should be the last literals
    };
    for (size_t number = 0; const std::string& bad : cases) {
        const std::string name = fmt::format("bad{}", ++number);
        ErrorRecorder errors;
        EXPECT_FALSE(agree(packedOf(bad), name));
        EXPECT_TRUE(errors.contains(name + ".pixels")) << name;
    }

    // Loading for a backend refuses it by the packed file's name, before anything is drawn.
    Canvas canvas;
    std::string narrower = good;
    narrower[kWordsAt] = static_cast<char>(kSize.width - 1);
    Image(kSize.width, kSize.height, colors::kWhite).savePng(dir.path() + "/narrower.png");
    dir.write("narrower.pixels", narrower);
    ErrorRecorder errors;
    EXPECT_EQ(loadAsync("narrower.png"), nullptr);
    EXPECT_TRUE(errors.contains("narrower.pixels: cannot unpack the picture: its pixels do not make 127 x 64"));
}

// What the loader checks without unpacking holds for every packed picture of the game, as unpacking does.
TEST(GamePicturesTest, PackedOnesPassWhatTheLoaderChecks) {
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("build/res")) {
        if (entry.path().extension() != ".pixels") continue;
        const std::string path = std::filesystem::absolute(entry.path()).string();
        const std::optional<std::string> bytes = Files::read(path);
        ASSERT_TRUE(bytes && TextureData::measure(*bytes)) << path;
        TextureData data{path, *TextureData::measure(*bytes), *bytes};
        ASSERT_TRUE(data.check()) << path;
        EXPECT_EQ(data.encoded, *bytes) << path;
        ++checked;
    }
    EXPECT_GT(checked, 150) << "build the content first";
}

}  // namespace
}  // namespace engine
