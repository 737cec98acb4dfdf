#pragma once

#include <vector>

#include "engine/render/Font.h"

namespace engine {

/// Pages that glyphs are packed on, row after row, as they are first drawn. A glyph keeps its place until the pages
/// are cleared, so the pictures handed out stay good until `getRound` changes; each glyph has clear texels around it.
/// The first page is low and each next one higher, so that a few glyphs take little memory.
class GlyphPages {
public:
    /// Pages are `pageSize` at most, and as wide.
    GlyphPages(PixelSize pageSize, float density, TexelFormat format);
    GlyphPages(const GlyphPages&) = delete;
    GlyphPages& operator=(const GlyphPages&) = delete;
    ~GlyphPages();

    /// Clears the pages of every font, so that a new scene holds only the glyphs that it draws. Call it between frames.
    static void clearAll();

    /// Places a premultiplied glyph on a page; no texture when it is larger than a page. Its box is left to the caller.
    GlyphPicture add(const Image& glyph);
    /// Lets go of the pages.
    void clear();
    /// Changes whenever the pages are cleared.
    int getRound() const { return round_; }

private:
    void startRow(int y);

    int round_ = 0;

    PixelSize pageSize_;
    float density_;
    TexelFormat format_;
    std::vector<RefPtr<Texture>> pages_;
    int pageHeight_ = 0;  ///< Of the last page.
    int x_ = 0;
    int y_ = 0;
    int rowEnd_ = 0;
};

}  // namespace engine
