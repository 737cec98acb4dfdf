/*
 * Provides fonts made of pictures, read either from a BMFont text file or from one picture divided
 * into equal cells. Both kinds fill a table of glyphs by character while they are set up, and
 * lookups answer from it. A BMFont page may have a .glyphs file beside it; its glyphs then carry
 * only a number, and CutPage unpacks each one when it is first drawn. Sizes in the files are in
 * pixels and are divided by the density of their page. Loaded BMFont files are shared by path,
 * while each atlas call makes a new font.
 */
#include <charconv>
#include <map>
#include <optional>
#include <sstream>
#include <unordered_map>

#include <libdeflate.h>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/io/AssetIndex.h"
#include "engine/io/Files.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphPages.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// One line of a BMFont file: a word, then key=value pairs.
class FontLine {
public:
    // Only views the text, so the line has to outlive this object.
    explicit FontLine(std::string_view text) : text_(text) {}

    // Compares the whole first word, so that "char" does not match a "chars" line.
    bool is(std::string_view kind) const { return text_.substr(0, text_.find(' ')) == kind; }
    bool isComplete() const { return complete_; }

    // A missing key, a value that is no number and one too large for an int all give 0 and mark
    // the line incomplete. Callers can thus read several values and check isComplete once. Parsing
    // stops at the space before the next key.
    int number(std::string_view key) {
        const std::string_view value = after(key);
        int result = 0;
        if (std::from_chars(value.data(), value.data() + value.size(), result).ec != std::errc()) complete_ = false;
        return result;
    }

    std::string quoted(std::string_view key) {
        const std::string_view value = after(key);
        const size_t end = value.find('"', 1);
        if (value.starts_with('"') && end != value.npos) return std::string(value.substr(1, end - 1));
        complete_ = false;
        return {};
    }

private:
    std::string_view after(std::string_view key) const {
        // The space and the equals sign keep a short key from matching the end of a longer one:
        // "x" is not found in " max=3". Those two characters are the 2 skipped after the key.
        const size_t at = text_.find(fmt::format(" {}=", key));
        return at == text_.npos ? "" : text_.substr(at + key.size() + 2);
    }

    std::string_view text_;
    bool complete_ = true;
};

/// A font whose glyphs are ready-made pictures.
class PictureFont : public Font {
public:
    explicit PictureFont(std::string name) : name_(std::move(name)) {}

    float getLineHeight() const override { return lineHeight_; }
    float getAdvance(char32_t character) override { return find(character).advance; }
    GlyphPicture getPicture(char32_t character) override { return find(character).picture; }

protected:
    struct Glyph {
        GlyphPicture picture;
        float advance = 0;
        int page = 0;
        int cut = -1;  ///< Its number among the glyphs of a page that is cut up, if it is on one.
    };

    // Only a warning: players type, and other players' names arrive, in characters that no font of ours has.
    const Glyph& find(char32_t character) {
        // A missing character leaves an empty glyph with an advance of 0 in the table, so it is
        // warned about once for each font. References into an unordered_map survive later
        // insertions, so the result stays valid.
        const auto [entry, isNew] = glyphs_.try_emplace(character);
        if (isNew) logWarning("{}: no glyph for \"{}\"", name_, utf8::encode(character));
        return entry->second;
    }

    std::string name_;
    float lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

/// The glyph pages of fonts whose pages come cut up. Most screens show a few dozen of a font's thousand and more
/// glyphs.
constexpr PixelSize kGlyphPageSize{1024, 512};

/// A font page that comes cut up in a .glyphs file beside it, each glyph deflated on its own, so that only the glyphs
/// drawn are unpacked and put on glyph pages.
class CutPage {
public:
    CutPage(std::string path, float density) : path_(std::move(path)), density_(density) {}

    /// Its number, for `picture`.
    int add(int x, int y, int width, int height) {
        // The number is the glyph's place in boxes_ and in placed_. placed_ takes its size when
        // drawing starts, so all glyphs must be added before that.
        boxes_.push_back({x, y, width, height});
        return static_cast<int>(boxes_.size()) - 1;
    }

    /// Null texture when there is nothing to draw: no backend, an empty glyph or a damaged file.
    GlyphPicture picture(int glyph, const Rect& box) {
        if (!TextureDevice::current() || !isRead()) return {};
        if (generation_ != TextureDevice::generation()) {
            // The glyphs were put on pages of a backend that has gone.
            generation_ = TextureDevice::generation();
            pages_->clear();
        }
        // The pictures in placed_ belong to one round of the pages, and after a change each glyph
        // is unpacked again when next drawn. The first call gives placed_ its size here as well,
        // which relies on no round being -1.
        if (round_ != pages_->getRound()) {
            round_ = pages_->getRound();
            placed_.assign(boxes_.size(), {});
        }
        GlyphPicture& placed = placed_[glyph];
        if (!placed.texture) {
            const Image image = unpack(boxes_[glyph]);
            if (!image.isEmpty()) placed = pages_->add(image);
        }
        // The texels are those of the glyph page, while the box is the font's own, since it says
        // where the glyph stands in the line.
        return {placed.texture, placed.texels, box};
    }

private:
    struct Box {
        int x, y, width, height;
        // The order lets a box serve as the key of packed_.
        auto operator<=>(const Box&) const = default;
    };

    bool isRead() {
        // Tried once only, so a missing or malformed file is not read again at every draw. pages_
        // is filled at the very end of read, and so tells whether it succeeded.
        if (!tried_) read();
        return pages_.has_value();
    }

    /// Reads the list of glyphs; each glyph's data is read when it is first drawn.
    void read() {
        tried_ = true;
        constexpr std::string_view kMagic = "GLYPHS1\n";
        constexpr size_t kHeader = 16;
        constexpr size_t kEntry = 16;
        // The lowest byte comes first: the bytes 0x34 0x12 make 0x1234. The cast to uint8_t keeps
        // bytes from 0x80 up from turning negative where char is signed.
        const auto number = [](std::string_view bytes, size_t at, size_t size) {
            uint32_t value = 0;
            for (size_t byte = 0; byte < size; ++byte)
                value |= uint32_t{static_cast<uint8_t>(bytes[at + byte])} << (8 * byte);
            return value;
        };
        const std::optional<std::string> header = Files::readPart(path_, 0, kHeader);
        if (!header) return;
        const uint32_t count = header->size() == kHeader ? number(*header, kMagic.size(), 4) : 0;
        // The count is compared with the font's own glyphs before it decides how much to read, so
        // a damaged one cannot ask for a huge block.
        const std::optional<std::string> entries = header->starts_with(kMagic) && count <= boxes_.size()
                                                       ? Files::readPart(path_, kHeader, size_t{count} * kEntry)
                                                       : std::nullopt;
        if (!header->starts_with(kMagic) || header->size() < kHeader || count > boxes_.size() || !entries ||
            entries->size() != count * kEntry) {
            logError("{}: not a file of glyphs", path_);
            return;
        }
        // An entry holds x, y, width and height in two bytes each, then the offset and length of
        // the packed data in four bytes each, 16 in all.
        for (size_t entry = 0; entry < entries->size(); entry += kEntry) {
            const Box box{
                static_cast<int>(number(*entries, entry, 2)), static_cast<int>(number(*entries, entry + 2, 2)),
                static_cast<int>(number(*entries, entry + 4, 2)), static_cast<int>(number(*entries, entry + 6, 2))};
            packed_[box] = {number(*entries, entry + 8, 4), number(*entries, entry + 12, 4)};
        }
        // Byte 12: the magic takes 8 bytes and the count 4.
        white_ = (*header)[kMagic.size() + 4] != 0;
        pages_.emplace(kGlyphPageSize, density_, white_ ? TexelFormat::White : TexelFormat::Rgba);
    }

    /// Empty, with a logged error, for a glyph that the file lacks or holds damaged.
    Image unpack(const Box& box) {
        // A glyph without area, as a space may be, has nothing to unpack and is no error.
        if (box.width <= 0 || box.height <= 0) return {};
        // Found by its exact place and size, so the font file and the .glyphs file must agree on
        // all four numbers.
        const auto found = packed_.find(box);
        if (found == packed_.end()) {
            logError("{}: no glyph of {} x {} at {}, {}", path_, box.width, box.height, box.x, box.y);
            return {};
        }
        const auto [offset, length] = found->second;
        const std::optional<std::string> packed = Files::readPart(path_, offset, length);
        Image image(box.width, box.height);
        const size_t size = static_cast<size_t>(box.width) * box.height * sizeof(Color4);
        size_t unpacked = 0;
        // The unpacked size is known beforehand and must match exactly. A glyph of 20 x 30 pixels
        // at four bytes each has to give 2400 bytes; more or fewer count as damage.
        if (!packed || packed->size() != length ||
            libdeflate_deflate_decompress(inflater_.get(), packed->data(), packed->size(), image.row(0), size,
                                          &unpacked) != LIBDEFLATE_SUCCESS ||
            unpacked != size) {
            logError("{}: the glyph at {}, {} is damaged", path_, box.x, box.y);
            return {};
        }
        // The file holds straight alpha. This has to come before isWhite, which compares
        // premultiplied channels.
        image.premultiplyAlpha();
        // Only logged: the glyph is still returned and drawn.
        if (white_ && !isWhite(image)) logError("{}: the glyph at {}, {} is not white", path_, box.x, box.y);
        return image;
    }

    // In premultiplied form, white at any opacity has all its colour channels equal to its alpha,
    // and clear pixels pass as all zeros.
    static bool isWhite(const Image& image) {
        for (int y = 0; y < image.getHeight(); ++y) {
            if (!std::all_of(image.row(y), image.row(y) + image.getWidth(), [](Color4 pixel) {
                    return pixel.r == pixel.a && pixel.g == pixel.a && pixel.b == pixel.a;
                })) {
                return false;
            }
        }
        return true;
    }

    struct FreeInflater {
        void operator()(libdeflate_decompressor* inflater) const { libdeflate_free_decompressor(inflater); }
    };

    std::string path_;
    float density_;
    std::vector<Box> boxes_;
    struct Part {
        uint32_t offset;
        uint32_t length;
    };
    std::map<Box, Part> packed_;  ///< Where the file holds each glyph: deflated RGBA rows with straight alpha.
    // One inflater serves all glyphs of the page, instead of a new one for each.
    std::unique_ptr<libdeflate_decompressor, FreeInflater> inflater_{libdeflate_alloc_decompressor()};
    std::vector<GlyphPicture> placed_;
    std::optional<GlyphPages> pages_;  ///< Once the file has been read.
    int round_ = -1;                   ///< Of the glyph pages that `placed_` lie on.
    bool white_ = false;
    bool tried_ = false;
    int generation_ = 0;  ///< Of the backend that has the glyph pages.
};

class BitmapFont final : public PictureFont {
public:
    using PictureFont::PictureFont;

    GlyphPicture getPicture(char32_t character) override {
        const Glyph& glyph = find(character);
        // A character that the font lacks has a cut of -1 too, so it takes the first branch and
        // yields its empty picture.
        return glyph.cut < 0 ? glyph.picture : cutPages_.at(glyph.page).picture(glyph.cut, glyph.picture.box);
    }

    bool load() {
        const std::optional<std::string> text = Files::read(name_);
        if (!text) return false;
        std::istringstream lines(*text);
        int lineNumber = 0;
        for (std::string line; std::getline(lines, line);) {
            ++lineNumber;
            if (!readLine(FontLine(line))) {
                logError("{}:{}: bad line in the font", name_, lineNumber);
                return false;
            }
        }
        // Fewer glyphs than the "chars" line promised mean a file cut short; more are accepted.
        // Without such a line the promise is 0 and only an empty table fails.
        if (linePixels_ <= 0 || glyphs_.empty() || static_cast<int>(glyphs_.size()) < promisedGlyphs_) {
            logError("{}: the font is incomplete", name_);
            return false;
        }
        // There is a page, because readGlyph refuses glyphs without one and the table is not
        // empty. The page with the lowest id sets the scale: 64 pixels at density 2 make a line
        // height of 32.
        lineHeight_ = linePixels_ / pages_.begin()->second.density;
        return true;
    }

private:
    bool readLine(FontLine line) {
        if (line.is("char")) return readGlyph(line);
        if (line.is("page")) return readPage(line);
        if (line.is("common")) linePixels_ = line.number("lineHeight");
        if (line.is("chars")) promisedGlyphs_ = line.number("count");
        // Lines of other kinds read no values, so they count as complete and are passed over.
        return line.isComplete();
    }

    bool readPage(FontLine& line) {
        const int id = line.number("id");
        const std::string file = line.quoted("file");
        // A second page with the same id makes the whole font fail.
        if (!line.isComplete() || pages_.contains(id)) return false;
        // The picture is looked for beside the font file. If the name has no slash, npos + 1 wraps
        // to 0 and the folder is empty.
        const std::string path = name_.substr(0, name_.rfind('/') + 1) + file;
        Page& page = pages_[id];
        page.density = AssetIndex::getDensity(path);
        // For "a.png" this looks for "a.glyphs". If that exists, the whole picture is not loaded
        // and page.whole stays null.
        if (const std::string cut = path.substr(0, path.rfind('.')) + ".glyphs"; Files::exists(cut)) {
            cutPages_.try_emplace(id, cut, page.density);
            return true;
        }
        page.whole = TextureCache::instance().load(path);
        return page.whole;
    }

    bool readGlyph(FontLine& line) {
        const int pageID = line.number("page");
        const auto page = pages_.find(pageID);
        // The page line has to come before the glyphs on it.
        if (page == pages_.end()) return false;
        const float density = page->second.density;
        const int x = line.number("x");
        const int y = line.number("y");
        const int width = line.number("width");
        const int height = line.number("height");
        const Rect texels(x, y, width, height);
        // The file measures yoffset down from the top of the line, while y runs up here. A glyph
        // 20 high with a yoffset of 5 therefore has its bottom at -25 and its top at -5, before
        // the division by density.
        const Vec2 corner(line.number("xoffset"), -texels.size.height - line.number("yoffset"));
        Glyph glyph{{page->second.whole, texels, {corner / density, texels.size / density}},
                    line.number("xadvance") / density,
                    pageID};
        if (const auto cut = cutPages_.find(pageID); cut != cutPages_.end())
            glyph.cut = cut->second.add(x, y, width, height);
        // A repeated id replaces the earlier glyph. A glyph from an incomplete line is stored too,
        // but load then fails and the font is dropped.
        glyphs_[line.number("id")] = glyph;
        return line.isComplete();
    }

    struct Page {
        RefPtr<Texture> whole;  ///< Unless it is cut up.
        float density = 1;
    };

    std::map<int, Page> pages_;
    std::map<int, CutPage> cutPages_;
    int linePixels_ = 0;
    int promisedGlyphs_ = 0;
};

class AtlasFont final : public PictureFont {
public:
    AtlasFont(const std::string& name, SpriteFrame* frame, Size cell, char32_t character)
        : PictureFont(name), frame_(frame) {
        // A picture's size is rounded to whole pixels, so its last cell may fall a little short.
        const Size size = frame->getSize();
        const float density = frame->getDensity();
        lineHeight_ = cell.height;
        // Rounding makes up for the short cell: a height of 255 with cells of 32 is 7.97 rows and
        // counts as 8.
        for (int row = 0; row < std::lround(size.height / cell.height); ++row) {
            for (int column = 0; column < std::lround(size.width / cell.width); ++column) {
                // Rows are counted from the top of the picture, while the frame's y runs up from
                // its bottom. Characters therefore follow one another from left to right and then
                // down.
                const Vec2 topLeft = frame->texelAt({column * cell.width, size.height - row * cell.height});
                glyphs_[character++] = {{&frame->getTexture(), {topLeft, cell * density}, {{0, -cell.height}, cell}},
                                        cell.width};
            }
        }
    }

private:
    // Keeps the frame alive for as long as the font is.
    RefPtr<SpriteFrame> frame_;
};

}  // namespace

Font* Font::bitmap(const std::string& path) {
    static std::map<std::string, RefPtr<Font>> fonts;
    // Different spellings of one path share a font through the canonical form.
    const std::string key(Files::canonical(path));
    if (const auto found = fonts.find(key); found != fonts.end()) return found->second;
    const auto font = makeRef<BitmapFont>(key);
    // Only a font that loaded is kept, and then until the program ends. A failed one is tried
    // afresh at the next call.
    return font->load() ? (fonts[key] = font).get() : nullptr;
}

Font* Font::atlas(const std::string& picture, Size cell, char first) {
    SpriteFrame* frame = SpriteFrameCache::instance().get(picture);
    if (!frame) return nullptr;
    // Written as a negation so that not-a-number is refused as well. A cell size of 0 would
    // otherwise end up as a divisor when the rows and columns are counted.
    if (!(cell.width >= 1 && cell.height >= 1)) {
        logError("{}: character cells of {} x {} are too small", picture, cell.width, cell.height);
        return nullptr;
    }
    return make<AtlasFont>(picture, frame, cell, static_cast<char32_t>(first));
}

}  // namespace engine
