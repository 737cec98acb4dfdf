#include "engine/render/Texture.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/OpacityMap.h"

namespace engine {
namespace {

constexpr int kSmallestMappedArea = 32 * 32;

/// Premultiplies a picture's rows and maps where they are solid and where empty, one row at a time, so that each is
/// gone through while it is at hand.
class RowPreparer {
public:
    explicit RowPreparer(PixelSize size) : size_(size) {
        if (size.width * size.height >= kSmallestMappedArea)
            map_ = std::make_shared<OpacityMap>(size.width, size.height);
    }

    void operator()(int y, std::span<Color4> row) const {
        Image::premultiplyAlpha(row);
        if (map_) map_->addRow(y, row);
    }

    /// The map of the decoded picture, made again in the rare case of a file that has changed its size since it
    /// was first read.
    std::shared_ptr<const OpacityMap> mapOf(const Image& image) const {
        if (image.getWidth() == size_.width && image.getHeight() == size_.height) return map_;
        if (image.getWidth() * image.getHeight() < kSmallestMappedArea) return nullptr;
        return std::make_shared<OpacityMap>(image);
    }

private:
    PixelSize size_;
    std::shared_ptr<OpacityMap> map_;
};

}  // namespace

std::string TextureData::fileOf(std::string_view path) {
    std::string packed = Image::packedPathOf(path);
    return packed != path && Files::exists(packed) ? packed : std::string(path);
}

std::optional<std::string> TextureData::readFile(std::string_view path) {
    // In one read, into bytes of the file's size: packed pixels are kept as they are read until they are drawn, and
    // bytes that grew as they were read would hold up to twice as much.
    return Files::readPart(fileOf(path), 0, std::numeric_limits<size_t>::max());
}

std::optional<PixelSize> TextureData::measure(std::string_view bytes) {
    return Image::isPacked(bytes) ? Image::measurePacked(bytes) : Image::measurePng(bytes);
}

bool TextureData::decode() {
    const std::string bytes = std::exchange(encoded, {});
    if (Image::isPacked(bytes)) return unpack(bytes);
    const RowPreparer prepare(size);
    Image image = Image::decode(bytes, name, std::ref(prepare));
    opacity = prepare.mapOf(image);
    pixels = std::move(image);
    return !pixels.isEmpty();
}

bool TextureData::check() {
    if (!isPacked()) return decode();
    std::string_view rest;
    if (Image::checkPacked(encoded, Image::packedPathOf(name), &rest) && readMap(size, rest)) return true;
    encoded.clear();
    return false;
}

bool TextureData::unpack(std::string_view bytes) {
    const std::string file = Image::packedPathOf(name);
    std::string_view rest;
    Image image = Image::unpack(bytes, file, &rest);
    // Checked as it was read, the map is at hand already, unless the file has changed its size since.
    const PixelSize unpacked{image.getWidth(), image.getHeight()};
    const bool mapped = opacity && unpacked.width == size.width && unpacked.height == size.height;
    if (image.isEmpty() || (!mapped && !readMap(unpacked, rest))) {
        opacity.reset();
        return false;
    }
    pixels = std::move(image);
    return true;
}

bool TextureData::readMap(PixelSize of, std::string_view rest) {
    // The builder maps every picture that the game would map, and writes the map after the pixels.
    const bool mapped = of.width * of.height >= kSmallestMappedArea;
    std::shared_ptr<const OpacityMap> map = mapped ? OpacityMap::read(of.width, of.height, rest) : nullptr;
    if (mapped ? !map : !rest.empty()) {
        logError("{}: cannot unpack the picture: the {} bytes after its pixels are no map of {} x {} pixels",
                 Image::packedPathOf(name), rest.size(), of.width, of.height);
        return false;
    }
    opacity = std::move(map);
    return true;
}

Texture::Texture(TextureData data, float density) : data_(std::move(data)), density_(density) {}

Texture::Texture(Image image, float density, TexelFormat format) : density_(density), format_(format) {
    data_.size = {image.getWidth(), image.getHeight()};
    const RowPreparer prepare(data_.size);
    for (int y = 0; y < image.getHeight(); ++y) prepare(y, {image.row(y), static_cast<size_t>(image.getWidth())});
    data_.opacity = prepare.mapOf(image);
    data_.pixels = std::move(image);
}

RefPtr<Texture> Texture::makeClear(PixelSize size, float density, TexelFormat format) {
    // Clear pixels are premultiplied as they are.
    auto texture = makeRef<Texture>(TextureData{.size = size, .pixels = Image(size.width, size.height)}, density);
    texture->format_ = format;
    return texture;
}

RefPtr<Texture> Texture::makePainted(PixelSize size, float density, TexturePainter& painter) {
    auto texture = makeRef<Texture>(TextureData{.size = size}, density);
    texture->painter_ = &painter;
    return texture;
}

void Texture::repaint(PixelSize size) {
    data_.size = size;
    data_.opacity.reset();
    deviceTexture_.reset();
}

void Texture::prepare() {
    if (!TextureDevice::current() || (deviceTexture_ && deviceGeneration_ == TextureDevice::generation())) return;
    if (painter_) {
        Image pixels = painter_->paint();
        const bool mapped = pixels.getWidth() * pixels.getHeight() >= kSmallestMappedArea;
        data_.opacity = mapped ? std::make_shared<OpacityMap>(pixels) : nullptr;
        data_.pixels = std::move(pixels);
    } else if (deviceTexture_) {
        // Uploaded to a backend that has gone: the pixels are in the file still.
        deviceTexture_.reset();
        if (!data_.name.empty()) data_.encoded = TextureData::readFile(data_.name).value_or("");
    }
    if (!data_.encoded.empty()) data_.decode();
    const Image pixels = std::exchange(data_.pixels, {});
    TextureDevice& device = *TextureDevice::current();
    deviceTexture_ = pixels.isEmpty() ? device.upload(Image(1, 1), format_) : device.upload(pixels, format_);
    deviceGeneration_ = TextureDevice::generation();
}

void Texture::prepareUnlessPacked() {
    if (!data_.isPacked()) prepare();
}

void Texture::write(int x, int y, const Image& premultiplied) {
    prepare();
    data_.opacity.reset();
    if (deviceTexture_) deviceTexture_->write(x, y, premultiplied);
}

}  // namespace engine
