#include "engine/render/Texture.h"

#include "engine/io/Files.h"
#include "engine/render/OpacityMap.h"

namespace engine {
namespace {

constexpr int kSmallestMappedArea = 32 * 32;

void takePixels(TextureData& data, Image image) {
    image.premultiplyAlpha();
    if (image.getWidth() * image.getHeight() >= kSmallestMappedArea) data.opacity = std::make_shared<OpacityMap>(image);
    data.pixels = std::move(image);
}

}  // namespace

bool TextureData::decode() {
    Image image = Image::decode(std::exchange(encoded, {}), name);
    const bool decoded = !image.isEmpty();
    takePixels(*this, std::move(image));
    return decoded;
}

Texture::Texture(TextureData data, float density) : data_(std::move(data)), density_(density) {}

Texture::Texture(Image image, float density, TexelFormat format) : density_(density), format_(format) {
    data_.size = {image.getWidth(), image.getHeight()};
    takePixels(data_, std::move(image));
}

void Texture::prepare() {
    if (!TextureDevice::current() || (deviceTexture_ && deviceGeneration_ == TextureDevice::generation())) return;
    if (deviceTexture_) {
        // Uploaded to a backend that has gone: the pixels are in the file still.
        deviceTexture_.reset();
        if (!data_.name.empty()) data_.encoded = Files::read(data_.name).value_or("");
    }
    if (!data_.encoded.empty()) data_.decode();
    const Image pixels = std::exchange(data_.pixels, {});
    TextureDevice& device = *TextureDevice::current();
    deviceTexture_ = pixels.isEmpty() ? device.upload(Image(1, 1), format_) : device.upload(pixels, format_);
    deviceGeneration_ = TextureDevice::generation();
}

void Texture::write(int x, int y, const Image& premultiplied) {
    prepare();
    data_.opacity.reset();
    if (deviceTexture_) deviceTexture_->write(x, y, premultiplied);
}

}  // namespace engine
