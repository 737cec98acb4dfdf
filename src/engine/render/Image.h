#pragma once

#include <cstdint>
#include <optional>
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

    Image() = default;
    Image(int width, int height, Color4 fill = {0, 0, 0, 0});

    /// Decodes a PNG or JPEG file's bytes. A failure is logged under `name` and gives an empty image.
    static Image decode(std::string_view bytes, std::string_view name);
    /// The size of a PNG without decoding it; nothing when the bytes are not a whole PNG of a sane size.
    static std::optional<PixelSize> measurePng(std::string_view bytes);

    bool savePng(const std::string& path) const;
    void premultiplyAlpha();

    bool isEmpty() const { return pixels_.empty(); }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Color4* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const Color4* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    Color4 at(int x, int y) const { return row(y)[x]; }

private:
    Image(int width, int height, std::vector<Color4> pixels);

    int width_ = 0;
    int height_ = 0;
    std::vector<Color4> pixels_;
};

}  // namespace engine
