#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/OpacityMap.h"
#include "engine/render/TextureCache.h"
#include "support/TempDir.h"

/// Pictures, sheets, fonts and packed files written as the content builder writes them, and a folder of resources
/// that holds a few of them.
namespace engine {

/// The lowest `bytes` of a number, lowest first, as the game's own files store them.
inline std::string littleEndian(uint32_t value, int bytes = 4) {
    std::string stored;
    for (int byte = 0; byte < bytes; ++byte) stored += static_cast<char>(value >> (8 * byte));
    return stored;
}

inline std::string sheetWithFrameAt(int x) {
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
inline std::string fontOf(std::u32string_view characters) {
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
inline std::string glyphFileOf(const Image& page, const std::vector<Rect>& boxes, bool white) {
    std::string header = "GLYPHS1\n";
    header += littleEndian(static_cast<uint32_t>(boxes.size()), 4);
    header += littleEndian(white, 4);
    std::string blobs;
    for (const Rect& box : boxes) {
        std::string rows;
        for (int y = 0; y < box.size.height; ++y) {
            const Color4* from = page.row(static_cast<int>(box.origin.y) + y) + static_cast<int>(box.origin.x);
            rows.append(reinterpret_cast<const char*>(from), static_cast<size_t>(box.size.width) * sizeof(Color4));
        }
        const size_t offset = 8 + 8 + 16 * boxes.size() + blobs.size();
        blobs += '\x01';
        blobs += littleEndian(static_cast<uint32_t>(rows.size()), 2);
        blobs += littleEndian(static_cast<uint32_t>(~rows.size()), 2);
        blobs += rows;
        for (const float side : {box.origin.x, box.origin.y, box.size.width, box.size.height}) {
            header += littleEndian(static_cast<uint32_t>(side), 2);
        }
        header += littleEndian(static_cast<uint32_t>(offset), 4);
        header += littleEndian(static_cast<uint32_t>(blobs.size() - (offset - 16 - 16 * boxes.size())), 4);
    }
    return header + blobs;
}

/// The opacity map that the content builder writes after a picture's pixels, worked out bit by bit.
inline std::string mapOf(const Image& image) {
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
inline std::string packedOf(const Image& premultiplied, bool withoutMap = false) {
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
        file += littleEndian(word);
    return file + block;
}

/// A sheet of frames by name, as the content builder writes one, on `texture`.
inline std::string sheetOf(const std::string& texture, const std::vector<std::pair<std::string, Rect>>& frames) {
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
inline std::string piecesOf(const Image& sheet, const std::vector<Rect>& frames) {
    constexpr int kEdge = 2;
    std::string header = "PIECES1\n";
    header += littleEndian(static_cast<uint32_t>(frames.size()), 4);
    header += littleEndian(sheet.getWidth(), 2);
    header += littleEndian(sheet.getHeight(), 2);
    header += littleEndian(kEdge, 4);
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
            header += littleEndian(static_cast<uint32_t>(side), 2);
        }
        header += littleEndian(static_cast<uint32_t>(20 + 16 * frames.size() + blobs.size()), 4);
        header += littleEndian(static_cast<uint32_t>(packed.size()), 4);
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

}  // namespace engine
