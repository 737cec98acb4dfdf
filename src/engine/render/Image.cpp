#include "engine/render/Image.h"

#include <cstring>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kPngEnd = "IEND\xae\x42\x60\x82"sv;
constexpr auto kJpegStart = "\xff\xd8"sv;

uint32_t readBigEndian(std::string_view bytes, size_t at, size_t length) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

std::optional<PixelSize> saneSize(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0 || width > Image::kMaxSide || height > Image::kMaxSide) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

/// Walks the segments up to the frame header, so that a tiny download cannot make the decoder claim gigabytes.
std::optional<PixelSize> measureJpeg(std::string_view bytes) {
    constexpr uint32_t kFirstFrameMarker = 0xFFC0;
    constexpr uint32_t kLastFrameMarker = 0xFFC2;
    constexpr size_t kFrameHeaderLength = 9;
    if (!bytes.starts_with(kJpegStart)) return std::nullopt;
    for (size_t at = kJpegStart.size(); at + kFrameHeaderLength <= bytes.size();
         at += 2 + readBigEndian(bytes, at + 2, 2)) {
        const uint32_t marker = readBigEndian(bytes, at, 2);
        if (marker >= kFirstFrameMarker && marker <= kLastFrameMarker) {
            return saneSize(readBigEndian(bytes, at + 7, 2), readBigEndian(bytes, at + 5, 2));
        }
    }
    return std::nullopt;
}

/// SDL keeps its error text for each thread, but frees it only on threads of its own making.
struct SdlThreadState {
    ~SdlThreadState() { SDL_TLSCleanup(); }
};

Surface loadRgba(std::string_view bytes) {
    thread_local const SdlThreadState threadState;
    // SDL_image would start its decoders on first use, which is not safe from two threads.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface;
}

}  // namespace

Image::Image(int width, int height, Color4 fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

std::optional<PixelSize> Image::measurePng(std::string_view bytes) {
    const size_t sizeAt = kPngStart.size();
    if (bytes.size() < sizeAt + 8 || !bytes.starts_with(kPngStart) || !bytes.ends_with(kPngEnd)) return std::nullopt;
    return saneSize(readBigEndian(bytes, sizeAt, 4), readBigEndian(bytes, sizeAt + 4, 4));
}

Image Image::decode(std::string_view bytes, std::string_view name) {
    if (!measurePng(bytes) && !measureJpeg(bytes)) {
        logError("{}: not a whole PNG or JPEG picture of at most {} pixels a side", name, kMaxSide);
        return {};
    }
    const Surface surface = loadRgba(bytes);
    if (!surface) {
        logError("{}: cannot decode the picture: {}", name, SDL_GetError());
        return {};
    }
    Image image(surface->w, surface->h);
    const auto* source = static_cast<const std::byte*>(surface->pixels);
    for (int y = 0; y < image.height_; ++y, source += surface->pitch) {
        std::memcpy(image.row(y), source, image.width_ * sizeof(Color4));
    }
    return image;
}

bool Image::savePng(const std::string& path) const {
    if (isEmpty()) {
        logError("{}: there is no picture to save", path);
        return false;
    }
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4*>(pixels_.data()), width_, height_, 32,
                                                             width_ * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    logError("{}: cannot save the picture: {}", path, SDL_GetError());
    return false;
}

void Image::premultiplyAlpha() {
    for (Color4& pixel : pixels_) {
        if (pixel.a != 255) pixel = {pixel.rgb() * Color3{pixel.a, pixel.a, pixel.a}, pixel.a};
    }
}

}  // namespace engine
