/*
 * Turns scalable font files into glyph pictures that lie on shared texture pages. `Font::trueType`
 * hands out one font per file and size; the sizes of a file share its loaded face and pages, while
 * each keeps its own cache of pictures. A picture missing from the cache is loaded as an outline,
 * thickened if asked, rasterised as white coverage and put on a page. A new texture backend or a
 * new round of the pages makes cached pictures stale, so both are checked before the cache is
 * read.
 */
#include <map>
#include <unordered_map>

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_STROKER_H

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphPages.h"

namespace engine {
namespace {

/// Pixels per point of the rendered glyphs. Being fixed, it keeps text sizes the same in every window.
constexpr float kDensity = 2;
constexpr float kLargestSize = 200;
constexpr int kPageSide = 1024;

// FreeType takes lengths in 1/64 pixel: 12 points give 12 * 2 * 64 = 1536, which is 24 pixels.
FT_F26Dot6 toFixedPixels(float points) {
    return std::lround(points * kDensity * 64);
}

Image toImage(const FT_Bitmap& bitmap) {
    Image image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            // Rows lie `pitch` bytes apart, which can be more than the width.
            const uint8_t coverage = bitmap.buffer[y * bitmap.pitch + x];
            image.row(y)[x] = {coverage, coverage, coverage, coverage};
        }
    }
    return image;
}

/// One font file. All its sizes share their pages, and so their draw calls.
class Typeface {
public:
    explicit Typeface(std::string bytes) : bytes_(std::move(bytes)) {
        if (FT_Init_FreeType(&library_) != 0) return;
        // FreeType keeps reading from this memory and takes no copy, so `bytes_` must stay
        // unchanged while the face is open. On failure `face_` stays null.
        FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(bytes_.data()),
                           static_cast<FT_Long>(bytes_.size()), 0, &face_);
    }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface() { FT_Done_FreeType(library_); }

    // Must hold before the other methods are used: the metrics read `face_` unchecked, and
    // `toPoints` divides by `units_per_EM`.
    bool isUsable() const { return face_ && FT_IS_SCALABLE(face_) && face_->units_per_EM > 0; }
    float ascent(float size) const { return toPoints(face_->ascender, size); }
    float lineHeight(float size) const { return toPoints(face_->ascender - face_->descender, size); }

    float advance(char32_t character, float size) const {
        FT_Fixed units = 0;
        // Unscaled units do not depend on the size that `render` last set on the shared face. A
        // failed call leaves the advance at 0.
        FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &units);
        return toPoints(units, size);
    }

    /// Starts on fresh pages for a new backend, once for all the sizes.
    int pagesRound() const { return pages_.getRound(); }

    void renewPages() {
        // Each size calls this on noticing a new backend. The first call clears the pages; later
        // ones must not, as new glyphs may lie there by then.
        if (generation_ == TextureDevice::generation()) return;
        generation_ = TextureDevice::generation();
        pages_.clear();
    }

    GlyphPicture render(char32_t character, float size, float outline) {
        FT_Glyph glyph = nullptr;
        // The face is shared by all sizes, so the size is set again before every load.
        if (FT_Set_Char_Size(face_, 0, toFixedPixels(size), 0, 0) != 0 ||
            FT_Load_Char(face_, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(face_->glyph, &glyph) != 0) {
            return {};
        }
        if (outline > 0) grow(glyph, outline);
        GlyphPicture picture;
        // Success frees the outline and leaves the bitmap in `glyph`; failure leaves the outline
        // there. Either way the one `FT_Done_Glyph` below frees what remains.
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            picture = place(*reinterpret_cast<FT_BitmapGlyph>(glyph), size);
        }
        FT_Done_Glyph(glyph);
        return picture;
    }

private:
    float toPoints(long units, float size) const { return static_cast<float>(units) * size / face_->units_per_EM; }

    void grow(FT_Glyph& glyph, float points) const {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library_, &stroker) != 0) return;
        FT_Stroker_Set(stroker, toFixedPixels(points), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border alone, so the result is a thicker glyph and not a hollow ring.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    GlyphPicture place(const FT_BitmapGlyphRec& glyph, float size) {
        const Image image = toImage(glyph.bitmap);
        if (image.isEmpty()) return {};
        GlyphPicture picture = pages_.add(image);
        // A clear pixel all round lets the edges fade out instead of being cut off.
        const Size padded(image.getWidth() + 2, image.getHeight() + 2);
        picture.texels = {picture.texels.origin - Vec2(1, 1), padded};
        // FreeType gives `left` and `top` in pixels from the baseline origin, y upwards. With left
        // 2, top 30 and height 40 the padded corner is (1, -11) pixels, or (0.5, -5.5) points; an
        // ascent of 16 then makes it (0.5, -21.5), measured from the top of the line.
        const Vec2 corner(glyph.left - 1, glyph.top - image.getHeight() - 1);
        picture.box = {corner / kDensity - Vec2(0, ascent(size)), padded / kDensity};
        return picture;
    }

    std::string bytes_;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    GlyphPages pages_{{kPageSide, kPageSide}, kDensity, TexelFormat::White};
    int generation_ = 0;  ///< Of the backend that has the pages.
};

class TrueTypeFont final : public Font {
public:
    TrueTypeFont(std::shared_ptr<Typeface> typeface, float size) : typeface_(std::move(typeface)), size_(size) {}

    float getLineHeight() const override { return typeface_->lineHeight(size_); }
    float getAdvance(char32_t character) override { return typeface_->advance(character, size_); }
    GlyphPicture getPicture(char32_t character) override { return getOutline(character, 0); }

    GlyphPicture getOutline(char32_t character, float width) override {
        if (!TextureDevice::current()) return {};
        if (generation_ != TextureDevice::generation()) {
            // The glyphs were drawn on pages of a backend that has gone.
            generation_ = TextureDevice::generation();
            pictures_.clear();
            typeface_->renewPages();
        }
        if (round_ != typeface_->pagesRound()) {
            round_ = typeface_->pagesRound();
            pictures_.clear();
        }
        const auto [entry, isNew] = pictures_[width].try_emplace(character);
        // An empty picture is cached too, so a glyph that failed or has no pixels is not rendered
        // again on every call.
        if (isNew) entry->second = typeface_->render(character, size_, std::min(width, size_));
        return entry->second;
    }

private:
    std::shared_ptr<Typeface> typeface_;
    float size_;
    std::map<float, std::unordered_map<char32_t, GlyphPicture>> pictures_;  ///< By outline width.
    int generation_ = 0;                                                    ///< Of the backend that has the pictures.
    int round_ = -1;  ///< Of the typeface's pages that the pictures lie on.
};

std::shared_ptr<Typeface> loadTypeface(const std::string& path) {
    std::optional<std::string> bytes = Files::read(path);
    if (!bytes) return nullptr;
    auto typeface = std::make_shared<Typeface>(std::move(*bytes));
    if (typeface->isUsable()) return typeface;
    logError("{}: not a TrueType font", path);
    return nullptr;
}

}  // namespace

Font* Font::trueType(const std::string& path, float size) {
    struct Family {
        std::shared_ptr<Typeface> typeface;
        std::map<float, RefPtr<Font>> sizes;
    };
    static std::map<std::string, Family> families;

    // Written as a negation so that NaN is turned away too.
    if (!(size >= 1 && size <= kLargestSize)) {
        logError("{}: cannot be set in size {}", path, size);
        return nullptr;
    }
    Family& family = families[std::string(Files::canonical(path))];
    // A failed load leaves the family without a typeface, so the next call tries the file again.
    if (!family.typeface) family.typeface = loadTypeface(path);
    if (!family.typeface) return nullptr;
    RefPtr<Font>& font = family.sizes[size];
    if (!font) font = makeRef<TrueTypeFont>(family.typeface, size);
    // The map keeps its reference for the rest of the program; the caller gets a plain pointer.
    return font;
}

}  // namespace engine
