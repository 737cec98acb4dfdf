#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace engine {

struct GlyphPicture {
    Texture* texture = nullptr;  ///< Null when there is nothing to draw.
    Rect texels;
    Rect box;  ///< In points, y up, from the pen's place at the top of the line.
};

/// Glyphs of one size. The three factories answer null, with a logged error, for a missing or malformed file.
class Font : public Ref {
public:
    /// A BMFont text file with metrics in pixels; the density of its pages turns them into points.
    static Font* bitmap(const std::string& path);
    static Font* trueType(const std::string& path, float size);
    /// A picture of equal cells (in points) in rows, holding consecutive characters from `first` on.
    static Font* atlas(const std::string& picture, Size cell, char first);

    virtual float getLineHeight() const = 0;
    virtual float getAdvance(char32_t character) = 0;
    virtual GlyphPicture getPicture(char32_t character) = 0;
    /// The glyph grown by `width` points all round. Fonts made of pictures have none.
    virtual GlyphPicture getOutline(char32_t /*character*/, float /*width*/) { return {}; }
};

}  // namespace engine
