#pragma once

#include <vector>

#include "engine/render/Font.h"

namespace engine {

/// Pages that glyphs are packed on, row after row, as they are first drawn. A glyph keeps its place until `clear`, so
/// the pictures handed out stay good; each glyph has clear texels around it.
class GlyphPages {
public:
    GlyphPages(PixelSize pageSize, float density, TexelFormat format);

    /// The glyph's place on a page, with no texture when it is larger than a page. Its box is left to the caller.
    GlyphPicture add(const Image& premultiplied);
    /// Lets go of the pages.
    void clear();

private:
    void startRow(int y);

    PixelSize pageSize_;
    float density_;
    TexelFormat format_;
    std::vector<RefPtr<Texture>> pages_;
    int x_ = 0;
    int y_ = 0;
    int rowEnd_ = 0;
};

}  // namespace engine
