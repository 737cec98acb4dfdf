#include "engine/render/Image.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <ranges>

#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>
#include <sys/mman.h>
#include <unistd.h>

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
            return Image::saneSize(readBigEndian(bytes, at + 7, 2), readBigEndian(bytes, at + 5, 2));
        }
    }
    return std::nullopt;
}

uint8_t paeth(uint8_t left, uint8_t up, uint8_t upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

/// Adds four pairs of bytes at once, each pair on its own, as the row filters do.
uint32_t addBytes(uint32_t a, uint32_t b) {
    constexpr uint32_t kLow = 0x7f7f7f7f;
    return ((a & kLow) + (b & kLow)) ^ ((a ^ b) & ~kLow);
}

uint32_t load(const uint8_t* at) {
    uint32_t value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

void store(uint8_t* at, uint32_t value) {
    std::memcpy(at, &value, sizeof value);
}

/// The alpha byte of a pixel read as a word.
constexpr uint32_t kAlphaBits = std::endian::native == std::endian::little ? 0xff000000 : 0xff;

/// Undoes a row's filter into pixels of four channels, `width` of them, giving those of three an opaque alpha.
/// `above` is the row above, already undone (zeros above the first). With four channels, `out` may overlap `in` as
/// long as it does not lie after it. With three, `in` must have a byte to spare after the row.
template <size_t kChannels>
bool unfilterRow(int filter, const uint8_t* in, uint8_t* out, const uint8_t* above, size_t width) {
    enum { None, Sub, Up, Average, Paeth };
    constexpr size_t kPixel = 4;
    // Whole pixels at a time, each read before it is written, which keeps to the rule above.
    constexpr uint32_t kWanted = kChannels == kPixel ? ~uint32_t{0} : ~kAlphaBits;
    constexpr uint32_t kOpaque = kChannels == kPixel ? 0 : kAlphaBits;
    const auto residue = [in](size_t x) { return load(in + x * kChannels) & kWanted; };
    // The rest, channel by channel.
    const auto undo = [&](auto predict) {
        for (size_t x = 0; x < width; ++x) {
            for (size_t c = 0; c < kChannels; ++c) {
                const size_t at = x * kPixel + c;
                const uint8_t left = x > 0 ? out[at - kPixel] : 0;
                const uint8_t upLeft = x > 0 ? above[at - kPixel] : 0;
                out[at] = static_cast<uint8_t>(in[x * kChannels + c] + predict(left, above[at], upLeft));
            }
            if (kChannels != kPixel) out[x * kPixel + 3] = 255;
        }
        return true;
    };
    switch (filter) {
        case None:
            if (kChannels == kPixel) {
                std::memmove(out, in, width * kPixel);
            } else {
                for (size_t x = 0; x < width; ++x) store(out + x * kPixel, residue(x) | kOpaque);
            }
            return true;
        case Sub:
            for (uint32_t left = 0; const size_t x : std::views::iota(size_t{0}, width)) {
                left = addBytes(residue(x), left) | kOpaque;
                store(out + x * kPixel, left);
            }
            return true;
        case Up:
            for (size_t x = 0; x < width; ++x) {
                store(out + x * kPixel, addBytes(residue(x), load(above + x * kPixel)) | kOpaque);
            }
            return true;
        case Average: return undo([](uint8_t left, uint8_t up, uint8_t) { return (left + up) / 2; });
        case Paeth: return undo(paeth);
        default: return false;
    }
}

Color4 premultiplied(Color4 pixel) {
    return {pixel.rgb() * Color3{pixel.a, pixel.a, pixel.a}, pixel.a};
}

struct Inflater {
    Inflater() : decompressor(libdeflate_alloc_decompressor()) {}
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    ~Inflater() { libdeflate_free_decompressor(decompressor); }
    libdeflate_decompressor* decompressor;
};

/// What `readPlainPng` makes of a file: a picture, a damaged file (with the reason), or one for the general decoder.
template <typename Pixels>
struct PlainPng {
    Pixels pixels;
    int width = 0;
    int height = 0;
    const char* damage = nullptr;
    bool plain = true;
};

/// Our own pictures are PNGs of 8-bit RGB or RGBA, not interlaced. These are read here, with a faster inflater than
/// the general decoder's, and each row is handed to `eachRow` as soon as it is whole; anything else is left to that.
template <typename Pixels>
PlainPng<Pixels> readPlainPng(std::string_view bytes, const Image::RowVisitor& eachRow) {
    constexpr size_t kChunkHeader = 8;
    constexpr size_t kChecksum = 4;
    constexpr uint8_t kRgb = 2;
    constexpr uint8_t kRgba = 6;
    const auto damaged = [](const char* why) { return PlainPng<Pixels>{{}, 0, 0, why}; };
    const auto other = [] { return PlainPng<Pixels>{{}, 0, 0, nullptr, false}; };

    const size_t headerAt = 8 + kChunkHeader;
    const auto header = [&](size_t i) { return static_cast<uint8_t>(bytes[headerAt + i]); };
    const uint32_t width = readBigEndian(bytes, headerAt, 4);
    const uint32_t height = readBigEndian(bytes, headerAt + 4, 4);
    const uint8_t colourType = header(9);
    if (header(8) != 8 || (colourType != kRgb && colourType != kRgba) || header(10) != 0 || header(11) != 0 ||
        header(12) != 0) {
        return other();
    }
    // The pixels of a picture in one part are inflated from the file's bytes where they are; only those in several
    // parts are put together first.
    std::string_view compressed;
    std::string joined;
    for (size_t at = 8; at + kChunkHeader + kChecksum <= bytes.size();) {
        const uint32_t length = readBigEndian(bytes, at, 4);
        if (length > bytes.size() - at - kChunkHeader - kChecksum) return damaged("a chunk runs past the end");
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view typeAndData = bytes.substr(at + 4, 4 + length);
        const uint32_t checksum = readBigEndian(bytes, at + kChunkHeader + length, 4);
        if (libdeflate_crc32(0, typeAndData.data(), typeAndData.size()) != checksum)
            return damaged("a chunk is damaged");
        const std::string_view data = typeAndData.substr(4);
        if (type == "IDAT") {
            if (!joined.empty()) {
                joined += data;
            } else if (!compressed.empty()) {
                (joined = compressed) += data;
            }
            compressed = joined.empty() ? data : joined;
        }
        if (type == "IEND") break;
        // A colour that stands for transparency, or a part that no plain picture has.
        if (type == "tRNS" ||
            (std::isupper(static_cast<unsigned char>(type[0])) && type != "IHDR" && type != "PLTE" && type != "IDAT")) {
            return other();
        }
        at += kChunkHeader + length + kChecksum;
    }

    const size_t channels = colourType == kRgba ? 4 : 3;
    const size_t rowLength = width * channels;
    const size_t stride = rowLength + 1;
    // Deflate shrinks by a thousandfold at most: a short file that claims a huge picture is not read any further.
    constexpr size_t kMostShrinking = 1032;
    if (compressed.size() * kMostShrinking < stride * height) return damaged("it is too short for its size");
    // Four channels are inflated into the picture's own memory and their filters undone in place, each row moving
    // up by the bytes that name the filters. Three channels are inflated apart and widened as they are undone.
    const size_t filteredLength = stride * height;
    Pixels pixels(channels == 4 ? (filteredLength + 3) / 4 : size_t{width} * height);
    std::vector<uint8_t> apart(channels == 4 ? 0 : filteredLength + 1);
    uint8_t* const filtered = channels == 4 ? reinterpret_cast<uint8_t*>(pixels.data()) : apart.data();
    thread_local const Inflater inflater;
    if (libdeflate_zlib_decompress(inflater.decompressor, compressed.data(), compressed.size(), filtered,
                                   filteredLength, nullptr) != LIBDEFLATE_SUCCESS) {
        return damaged("its pixels are damaged");
    }
    const std::vector<uint8_t> zeros(size_t{width} * 4);
    const uint8_t* above = zeros.data();
    for (size_t y = 0; y < height; ++y) {
        const uint8_t* in = filtered + y * stride;
        Color4* const row = pixels.data() + y * width;
        auto* const out = reinterpret_cast<uint8_t*>(row);
        const bool known = channels == 4 ? unfilterRow<4>(in[0], in + 1, out, above, width)
                                         : unfilterRow<3>(in[0], in + 1, out, above, width);
        if (!known) return damaged("a row has no known filter");
        above = out;
        // The row above is still wanted as it was decoded.
        if (eachRow && y > 0) eachRow(static_cast<int>(y - 1), {row - width, width});
    }
    if (eachRow) eachRow(static_cast<int>(height - 1), {pixels.data() + (height - 1) * size_t{width}, width});
    pixels.resize(size_t{width} * height);
    return {std::move(pixels), static_cast<int>(width), static_cast<int>(height)};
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

std::optional<PixelSize> Image::saneSize(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0 || width > Image::kMaxSide || height > Image::kMaxSide) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

Image::Image(int width, int height, Color4 fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

Image::Image(int width, int height, Pixels pixels) : width_(width), height_(height), pixels_(std::move(pixels)) {}

std::optional<PixelSize> Image::measurePng(std::string_view bytes) {
    const size_t sizeAt = kPngStart.size();
    if (bytes.size() < sizeAt + 8 || !bytes.starts_with(kPngStart) || !bytes.ends_with(kPngEnd)) return std::nullopt;
    return saneSize(readBigEndian(bytes, sizeAt, 4), readBigEndian(bytes, sizeAt + 4, 4));
}

Image Image::decode(std::string_view bytes, std::string_view name, const RowVisitor& eachRow) {
    if (!measurePng(bytes) && !measureJpeg(bytes)) {
        logError("{}: not a whole PNG or JPEG picture of at most {} pixels a side", name, kMaxSide);
        return {};
    }
    if (measurePng(bytes)) {
        PlainPng png = readPlainPng<Pixels>(bytes, eachRow);
        if (png.damage) logError("{}: cannot decode the picture: {}", name, png.damage);
        if (png.plain) return {png.width, png.height, std::move(png.pixels)};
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
        if (eachRow) eachRow(y, {image.row(y), static_cast<size_t>(image.width_)});
    }
    return image;
}

namespace {

constexpr size_t kLargePage = size_t{2} << 20;

/// What is mapped for a block of `bytes`: whole pages, and a whole large page at the end when the block would fill
/// three quarters of one anyway, which then takes one fault rather than hundreds for at most a quarter more memory.
size_t mappedLength(size_t bytes) {
    const auto pageSize = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t pages = (bytes + pageSize - 1) / pageSize * pageSize;
    return pages % kLargePage >= kLargePage / 4 * 3 ? pages + (kLargePage - pages % kLargePage) : pages;
}

}  // namespace

void* Image::allocateLarge(size_t bytes) {
    // The block starts on a large page, so that all of it but the last part of one can be large: the system places a
    // mapping where it likes, and only whole large pages within it can be large, which would leave up to a large
    // page's worth at its start to be faulted in page by page. So a large page more is mapped, and what lies before
    // the first whole one and after the block is given back.
    const size_t length = mappedLength(bytes);
    const size_t reach = length + kLargePage;
    auto* const mapped =
        static_cast<std::byte*>(mmap(nullptr, reach, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const size_t lead = (kLargePage - reinterpret_cast<uintptr_t>(mapped) % kLargePage) % kLargePage;
    if (lead > 0) munmap(mapped, lead);
    std::byte* const block = mapped + lead;
    munmap(block + length, reach - lead - length);
    if (const size_t whole = length / kLargePage * kLargePage; whole > 0) madvise(block, whole, MADV_HUGEPAGE);
    return block;
}

void Image::freeLarge(void* block, size_t bytes) {
    munmap(block, mappedLength(bytes));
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

void Image::premultiplyAlpha(std::span<Color4> pixels) {
    // Most pixels come in runs of solid or clear ones, which are passed or cleared four at a time.
    constexpr size_t kRun = 4;
    constexpr uint64_t kAlphas = uint64_t{kAlphaBits} << 32 | kAlphaBits;
    size_t at = 0;
    for (; at + kRun <= pixels.size(); at += kRun) {
        uint64_t words[2];
        std::memcpy(words, &pixels[at], sizeof words);
        if (((words[0] & words[1]) & kAlphas) == kAlphas) continue;
        if (((words[0] | words[1]) & kAlphas) == 0) {
            std::fill_n(&pixels[at], kRun, Color4(0, 0, 0, 0));
            continue;
        }
        for (Color4& pixel : pixels.subspan(at, kRun)) pixel = premultiplied(pixel);
    }
    for (Color4& pixel : pixels.subspan(at)) pixel = premultiplied(pixel);
}

}  // namespace engine
