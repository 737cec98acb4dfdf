/*
 * Compares the game's built pictures with what SDL_image reads from the same PNG files. The
 * expected image is made once per picture, and the engine's own decoding, the packed form beside
 * it, the opacity map and the pieces of a sheet are held against it. Pixels must match exactly,
 * with no tolerance. The content has to be built beforehand, and the counts at the end make sure
 * that enough of it was found.
 */
#include <filesystem>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/OpacityMap.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TexturePieces.h"

namespace engine {
namespace {

/// What the general decoder makes of a picture, premultiplied.
Image readBySdl(const std::string& path) {
    // Holds the surface as loaded. It may be null, so the conversion below is guarded, and both
    // surfaces are freed on each way out.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> read(IMG_Load(path.c_str()), SDL_FreeSurface);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        read ? SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    // An empty image has no width, so a picture that SDL cannot read fails the callers' size
    // check.
    if (!surface) return {};
    Image image(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // The pitch is in bytes and may include padding, so it is divided by the 4 bytes of a
        // pixel: a pitch of 64 moves 16 pixels on.
        const auto* source =
            static_cast<const Color4*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch / 4;
        for (int x = 0; x < surface->w; ++x) {
            const Color4 pixel = source[x];
            // Colours are scaled by their alpha because the engine's pixels are premultiplied. As
            // the comparison is exact, the engine must round this product the same way.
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
            // Cells at the right and bottom edges may be cut off, so only pixels inside the image
            // count.
            for (int y = top; y < std::min(top + kCell, image.getHeight()); ++y) {
                for (int x = left; x < std::min(left + kCell, image.getWidth()); ++x) {
                    anyVisible |= image.at(x, y).a > 0;
                    anyTranslucent |= image.at(x, y).a < 255;
                }
            }
            // Emptiness is tested first because a cell of alpha 0 throughout also counts as
            // translucent. Alpha 0 beside 255 gives Mixed, and 255 throughout gives Solid.
            const Opacity expected = !anyVisible ? Opacity::Empty : anyTranslucent ? Opacity::Mixed : Opacity::Solid;
            // Asks about the cell's corner pixel alone, and the map must answer for the whole cell
            // around it.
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
        // Braces evaluate their parts from left to right, so the size is measured before the bytes
        // are moved away. With the order changed, an emptied string could be measured.
        TextureData data{path, *Image::measurePng(*bytes), std::move(*bytes)};
        ASSERT_TRUE(data.decode()) << path;
        const Image expected = readBySdl(path);
        ASSERT_EQ(data.pixels.getWidth(), expected.getWidth()) << path;
        ASSERT_EQ(data.pixels.getHeight(), expected.getHeight()) << path;
        for (int y = 0; y < expected.getHeight(); ++y) {
            ASSERT_TRUE(std::equal(expected.row(y), expected.row(y) + expected.getWidth(), data.pixels.row(y)))
                << path << " row " << y;
        }
        // A map is expected from 1024 pixels on, whatever the shape: 32 by 32 has one, 31 by 33
        // with its 1023 pixels has none.
        ASSERT_EQ(data.opacity != nullptr, expected.getWidth() * expected.getHeight() >= 32 * 32) << path;
        if (data.opacity) expectMapOf(expected, *data.opacity, path);
        ++pictures;

        // The packed pixels beside it, which the game reads in its place, hold the same.
        if (!Files::exists(Image::packedPathOf(path))) continue;
        // Given the PNG's path, this must return the packed bytes, which is why the size is then
        // taken with the general measure and not with measurePng.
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
        // Both forms must agree on whether there is a map at all, before its cells are compared.
        ASSERT_EQ(packed.opacity != nullptr, data.opacity != nullptr) << path;
        if (packed.opacity) expectMapOf(expected, *packed.opacity, path);
        ++packedPictures;
    }
    // A loop over too few files would pass without having checked much, so a minimum number is
    // required.
    EXPECT_GT(pictures, 500) << "build the content first";
    EXPECT_GT(packedPictures, 150) << "build the content first";
}

// Each piece of a sheet in pieces holds its picture and the edge around it as the sheet's PNG has them.
TEST(GamePicturesTest, PiecesHoldWhatTheirSheetsShow) {
    int sheets = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("build/res")) {
        if (entry.path().extension() != ".pieces") continue;
        // Pieces are opened under the name of the sheet's PNG, which is also the picture they are
        // compared with.
        const std::string path = std::filesystem::absolute(entry.path()).replace_extension(".png").string();
        const RefPtr<TexturePieces> pieces = TexturePieces::open(path, 1);
        ASSERT_NE(pieces, nullptr) << path;
        const Image expected = readBySdl(path);
        ASSERT_EQ(pieces->getSheetSize().width, expected.getWidth()) << path;
        ASSERT_EQ(pieces->getSheetSize().height, expected.getHeight()) << path;
        for (int number = 0; number < std::ssize(pieces->getPieces()); ++number) {
            const TexturePieces::Piece& piece = pieces->getPieces()[number];
            const Image pixels = pieces->unpack(number);
            // An unpacked piece carries its edge on both sides: 24 pixels for a piece 20 wide
            // leave 2 on each.
            const int edge = (pixels.getWidth() - piece.width) / 2;
            ASSERT_EQ(edge, 2) << path << " piece " << number;
            for (int y = 0; y < pixels.getHeight(); ++y) {
                // Starts at the outer corner of the edge, so a piece at (10, 6) is compared from
                // column 8 and row 4. This relies on pieces lying at least the edge's width inside
                // the sheet.
                const Color4* row = expected.row(piece.y - edge + y) + piece.x - edge;
                ASSERT_TRUE(std::equal(row, row + pixels.getWidth(), pixels.row(y))) << path << " piece " << number;
            }
        }
        ++sheets;
    }
    EXPECT_GE(sheets, 7) << "build the content first";
}

}  // namespace
}  // namespace engine
