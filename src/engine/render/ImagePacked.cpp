// Packed pixels: what the content builder writes beside each PNG, read and checked without decoding anything.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <libdeflate.h>
#include <lz4.h>

#include "engine/core/Log.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr auto kPackedStart = "\x93PIX\r\n\x1a\n"sv;

/// After the start: the width, the height, the length of the packed pixels and their CRC-32.
struct PackedHeader {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t length = 0;
    uint32_t checksum = 0;
};
constexpr size_t kPackedHeaderLength = kPackedStart.size() + 4 * sizeof(uint32_t);

uint32_t readLittleEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 4; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

std::optional<PackedHeader> readPackedHeader(std::string_view bytes) {
    if (bytes.size() < kPackedHeaderLength || !bytes.starts_with(kPackedStart)) return std::nullopt;
    const auto word = [bytes](size_t i) { return readLittleEndian(bytes, kPackedStart.size() + i * 4); };
    return PackedHeader{word(0), word(1), word(2), word(3)};
}

}  // namespace

bool Image::isPacked(std::string_view bytes) {
    return bytes.starts_with(kPackedStart);
}

std::optional<PixelSize> Image::measurePacked(std::string_view bytes) {
    const std::optional<PackedHeader> header = readPackedHeader(bytes);
    return header ? saneSize(header->width, header->height) : std::nullopt;
}

namespace {

/// The block of packed pixels, once everything that can be told without unpacking it holds: the header, the lengths and
/// the checksum. Nothing, with a logged error, otherwise.
std::optional<std::string_view> checkedBlock(std::string_view bytes, std::string_view name, std::string_view* rest) {
    const std::optional<PixelSize> size = Image::measurePacked(bytes);
    if (!size) {
        logError("{}: not whole packed pixels of at most {} pixels a side", name, Image::kMaxSide);
        return std::nullopt;
    }
    const PackedHeader header = *readPackedHeader(bytes);
    const std::string_view checked = bytes.substr(kPackedHeaderLength);
    if (checked.size() < header.length || (!rest && checked.size() != header.length)) {
        logError("{}: cannot unpack the picture: it holds {} bytes of pixels rather than {}", name, checked.size(),
                 header.length);
        return std::nullopt;
    }
    if (libdeflate_crc32(0, checked.data(), checked.size()) != header.checksum) {
        logError("{}: cannot unpack the picture: its pixels are damaged", name);
        return std::nullopt;
    }
    const std::string_view packed = checked.substr(0, header.length);
    const size_t length = static_cast<size_t>(size->width) * size->height * sizeof(Color4);
    // LZ4 grows what it cannot shrink by a little and shrinks by 255 times at most, so a short file that claims a huge
    // picture is not read any further. A sane size also keeps both lengths within an int.
    constexpr size_t kMostShrinking = 255;
    if (packed.size() > static_cast<size_t>(LZ4_compressBound(static_cast<int>(length))) ||
        packed.size() * kMostShrinking < length) {
        logError("{}: cannot unpack the picture: {} bytes cannot hold {} x {} pixels", name, packed.size(), size->width,
                 size->height);
        return std::nullopt;
    }
    if (rest) *rest = checked.substr(header.length);
    return packed;
}

/// How many bytes an LZ4 block unpacks to, read from its sequences alone: each a token, literals and, but for the
/// last, a copy of what came before. Nothing when a length runs past the block or a copy reaches back before its
/// start. A copy from no distance back is taken, as the decoder takes it.
std::optional<size_t> unpackedLength(std::string_view block) {
    constexpr unsigned kMoreLength = 15;
    constexpr size_t kShortestCopy = 4;
    const auto* at = reinterpret_cast<const uint8_t*>(block.data());
    const uint8_t* const end = at + block.size();
    const auto readLength = [&](size_t length) -> std::optional<size_t> {
        if (length < kMoreLength) return length;
        for (uint8_t more = 0xFF; more == 0xFF; length += more) {
            if (at == end) return std::nullopt;
            more = *at++;
        }
        return length;
    };
    size_t written = 0;
    while (at < end) {
        const uint8_t token = *at++;
        const std::optional<size_t> literals = readLength(token >> 4);
        if (!literals || *literals > static_cast<size_t>(end - at)) return std::nullopt;
        at += *literals;
        written += *literals;
        if (at == end) return written;
        if (end - at < 2) return std::nullopt;
        const size_t offset = at[0] | static_cast<size_t>(at[1]) << 8;
        at += 2;
        const std::optional<size_t> copied = readLength(token & kMoreLength);
        if (!copied || offset > written) return std::nullopt;
        written += *copied + kShortestCopy;
    }
    return std::nullopt;
}

}  // namespace

bool Image::checkPacked(std::string_view bytes, std::string_view name, std::string_view* rest) {
    const std::optional<std::string_view> packed = checkedBlock(bytes, name, rest);
    if (!packed) return false;
    const PixelSize size = *measurePacked(bytes);
    if (unpackedLength(*packed) != static_cast<size_t>(size.width) * size.height * sizeof(Color4)) {
        logError("{}: cannot unpack the picture: its pixels do not make {} x {}", name, size.width, size.height);
        return false;
    }
    return true;
}

Image Image::unpack(std::string_view bytes, std::string_view name, std::string_view* rest) {
    const std::optional<std::string_view> packed = checkedBlock(bytes, name, rest);
    if (!packed) return {};
    const PixelSize size = *measurePacked(bytes);
    const size_t count = static_cast<size_t>(size.width) * size.height;
    const size_t length = count * sizeof(Color4);
    Pixels pixels(count);
    const int unpacked = LZ4_decompress_safe(packed->data(), reinterpret_cast<char*>(pixels.data()),
                                             static_cast<int>(packed->size()), static_cast<int>(length));
    if (unpacked < 0 || static_cast<size_t>(unpacked) != length) {
        logError("{}: cannot unpack the picture: its pixels do not make {} x {}", name, size.width, size.height);
        return {};
    }
    return {size.width, size.height, std::move(pixels)};
}

std::string Image::packedPathOf(std::string_view path) {
    constexpr auto kPng = ".png"sv;
    if (path.ends_with(kPng)) path.remove_suffix(kPng.size());
    return std::string(path) + ".pixels";
}

}  // namespace engine
