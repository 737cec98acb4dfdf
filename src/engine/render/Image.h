#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// RGBA pixels in memory, top row first. Needs no graphics context and may be used on any thread.
class Image {
public:
    static constexpr int kMaxSide = 8192;
    /// Sees each row of a picture as soon as it is decoded, top to bottom, and may change it while it is at hand.
    using RowVisitor = std::function<void(int y, std::span<Color4> row)>;

    Image() = default;
    Image(int width, int height, Color4 fill = {0, 0, 0, 0});

    /// Decodes a PNG or JPEG file's bytes. A failure is logged under `name` and gives an empty image, whatever rows
    /// `eachRow` has seen by then.
    static Image decode(std::string_view bytes, std::string_view name, const RowVisitor& eachRow = {});
    /// The size of a PNG without decoding it; nothing when the bytes are not a whole PNG of a sane size.
    static std::optional<PixelSize> measurePng(std::string_view bytes);
    /// The size a file claims, when it is sane: neither side nought nor above `kMaxSide`.
    static std::optional<PixelSize> saneSize(uint32_t width, uint32_t height);

    /// Packed pixels: premultiplied RGBA rows, compressed with LZ4 and checked by a CRC-32, which the content builder
    /// writes beside each of its PNGs so that loading has nothing to work out. Whether the bytes claim to be such.
    static bool isPacked(std::string_view bytes);
    /// The size that packed pixels claim; nothing when the header is cut short or the size is not sane.
    static std::optional<PixelSize> measurePacked(std::string_view bytes);
    /// The premultiplied picture that packed pixels hold. A damaged file is logged under `name` and gives an empty
    /// image. What the file holds after the pixels, which its checksum covers too, is left in `rest` if given.
    static Image unpack(std::string_view bytes, std::string_view name, std::string_view* rest = nullptr);
    /// Whether `unpack` would give the picture, told without unpacking it; false, with the error logged as `unpack`
    /// would log it, otherwise.
    static bool checkPacked(std::string_view bytes, std::string_view name, std::string_view* rest = nullptr);
    /// Where the packed pixels of a picture file would lie: beside it, as `.pixels` in place of `.png`.
    static std::string packedPathOf(std::string_view path);

    bool savePng(const std::string& path) const;
    void premultiplyAlpha() { premultiplyAlpha(pixels_); }
    static void premultiplyAlpha(std::span<Color4> pixels);

    bool isEmpty() const { return pixels_.empty(); }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Color4* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const Color4* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    Color4 at(int x, int y) const { return row(y)[x]; }

private:
    /// Large blocks of pixels are mapped on their own, backed by large pages where the system has them, which are
    /// faulted in far fewer times, and go back to the system as soon as they are freed.
    static void* allocateLarge(size_t bytes);
    static void freeLarge(void* block, size_t bytes);
    static constexpr size_t kLargeBlock = size_t{1} << 20;

    /// Leaves the pixels that it makes as the memory held, for a decoder that is about to write every byte of them.
    template <typename T>
    struct UnfilledAllocator : std::allocator<T> {
        template <typename U>
        struct rebind {
            using other = UnfilledAllocator<U>;
        };
        T* allocate(size_t count) {
            if (count * sizeof(T) < kLargeBlock) return std::allocator<T>::allocate(count);
            return static_cast<T*>(allocateLarge(count * sizeof(T)));
        }
        void deallocate(T* block, size_t count) {
            count * sizeof(T) < kLargeBlock ? std::allocator<T>::deallocate(block, count)
                                            : freeLarge(block, count * sizeof(T));
        }
        template <typename U>
        void construct(U*) noexcept {}
        template <typename U, typename... Arguments>
        void construct(U* at, Arguments&&... arguments) {
            std::construct_at(at, std::forward<Arguments>(arguments)...);
        }
    };
    using Pixels = std::vector<Color4, UnfilledAllocator<Color4>>;

    Image(int width, int height, Pixels pixels);

    int width_ = 0;
    int height_ = 0;
    Pixels pixels_;
};

}  // namespace engine
