#include "engine/render/GlyphPages.h"

#include <algorithm>
#include <unordered_set>

namespace engine {
namespace {

constexpr int kPadding = 2;
/// A screen draws a few dozen glyphs of each font, a row or two, so pages start low and each is twice as high as the
/// one before, up to the font's page size.
constexpr int kFirstPageHeight = 128;

/// Never destroyed: fonts live in caches that may be destroyed after it would be.
std::unordered_set<GlyphPages*>& everyGlyphPages() {
    static auto* pages = new std::unordered_set<GlyphPages*>;
    return *pages;
}

}  // namespace

GlyphPages::GlyphPages(PixelSize pageSize, float density, TexelFormat format)
    : pageSize_(pageSize), density_(density), format_(format) {
    everyGlyphPages().insert(this);
}

GlyphPages::~GlyphPages() {
    everyGlyphPages().erase(this);
}

void GlyphPages::clearAll() {
    for (GlyphPages* pages : everyGlyphPages()) pages->clear();
}

GlyphPicture GlyphPages::add(const Image& glyph) {
    const int width = glyph.getWidth();
    const int height = glyph.getHeight();
    if (width + 2 * kPadding > pageSize_.width || height + 2 * kPadding > pageSize_.height) return {};
    if (x_ + width + kPadding > pageSize_.width) startRow(rowEnd_);
    if (pages_.empty() || y_ + height + kPadding > pageHeight_) {
        int next = pages_.empty() ? kFirstPageHeight : 2 * pageHeight_;
        while (next < height + 2 * kPadding) next *= 2;
        pageHeight_ = std::min(next, pageSize_.height);
        pages_.push_back(Texture::makeClear({pageSize_.width, pageHeight_}, density_, format_));
        startRow(kPadding);
    }
    pages_.back()->write(x_, y_, glyph);
    const GlyphPicture picture{pages_.back(), {x_, y_, width, height}};
    x_ += width + kPadding;
    rowEnd_ = std::max(rowEnd_, y_ + height + kPadding);
    return picture;
}

void GlyphPages::clear() {
    pages_.clear();
    startRow(0);
    ++round_;
}

void GlyphPages::startRow(int y) {
    x_ = kPadding;
    y_ = rowEnd_ = y;
}

}  // namespace engine
