#include <charconv>
#include <map>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/io/Files.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// One line of a BMFont file: a word, then key=value pairs.
class FontLine {
public:
    explicit FontLine(std::string_view text) : text_(text) {}

    bool is(std::string_view kind) const { return text_.substr(0, text_.find(' ')) == kind; }
    bool isComplete() const { return complete_; }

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
    };

    std::string name_;
    float lineHeight_ = 0;
    std::map<int, RefPtr<Texture>> pages_;
    std::unordered_map<char32_t, Glyph> glyphs_;

private:
    // Only a warning: players type, and other players' names arrive, in characters that no font of ours has.
    const Glyph& find(char32_t character) {
        const auto [entry, isNew] = glyphs_.try_emplace(character);
        if (isNew) logWarning("{}: no glyph for \"{}\"", name_, utf8::encode(character));
        return entry->second;
    }
};

class BitmapFont final : public PictureFont {
public:
    using PictureFont::PictureFont;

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
        if (linePixels_ <= 0 || glyphs_.empty() || static_cast<int>(glyphs_.size()) < promisedGlyphs_) {
            logError("{}: the font is incomplete", name_);
            return false;
        }
        lineHeight_ = linePixels_ / pages_.begin()->second->getDensity();
        return true;
    }

private:
    bool readLine(FontLine line) {
        if (line.is("char")) return readGlyph(line);
        if (line.is("page")) return readPage(line);
        if (line.is("common")) linePixels_ = line.number("lineHeight");
        if (line.is("chars")) promisedGlyphs_ = line.number("count");
        return line.isComplete();
    }

    bool readPage(FontLine& line) {
        const int id = line.number("id");
        const std::string file = line.quoted("file");
        if (!line.isComplete() || pages_.contains(id)) return false;
        const std::string folder = name_.substr(0, name_.rfind('/') + 1);
        pages_[id] = TextureCache::instance().load(folder + file);
        return pages_[id];
    }

    bool readGlyph(FontLine& line) {
        const auto page = pages_.find(line.number("page"));
        if (page == pages_.end()) return false;
        const float density = page->second->getDensity();
        const Rect texels(line.number("x"), line.number("y"), line.number("width"), line.number("height"));
        const Vec2 corner(line.number("xoffset"), -texels.size.height - line.number("yoffset"));
        glyphs_[line.number("id")] = {{page->second, texels, {corner / density, texels.size / density}},
                                      line.number("xadvance") / density};
        return line.isComplete();
    }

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
        for (int row = 0; row < std::lround(size.height / cell.height); ++row) {
            for (int column = 0; column < std::lround(size.width / cell.width); ++column) {
                const Vec2 topLeft = frame->texelAt({column * cell.width, size.height - row * cell.height});
                glyphs_[character++] = {{&frame->getTexture(), {topLeft, cell * density}, {{0, -cell.height}, cell}},
                                        cell.width};
            }
        }
    }

private:
    RefPtr<SpriteFrame> frame_;
};

}  // namespace

Font* Font::bitmap(const std::string& path) {
    static std::map<std::string, RefPtr<Font>> fonts;
    const std::string key(Files::canonical(path));
    if (const auto found = fonts.find(key); found != fonts.end()) return found->second;
    const auto font = makeRef<BitmapFont>(key);
    return font->load() ? (fonts[key] = font).get() : nullptr;
}

Font* Font::atlas(const std::string& picture, Size cell, char first) {
    SpriteFrame* frame = SpriteFrameCache::instance().get(picture);
    if (!frame) return nullptr;
    if (!(cell.width >= 1 && cell.height >= 1)) {
        logError("{}: character cells of {} x {} are too small", picture, cell.width, cell.height);
        return nullptr;
    }
    return make<AtlasFont>(picture, frame, cell, static_cast<char32_t>(first));
}

}  // namespace engine
