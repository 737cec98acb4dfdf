/*
 * Turns UTF-8 text into glyphs with pen positions and draws them from that list. Setters that
 * affect size or position store their value and run `layOut`, which decodes the text, drops
 * invisible characters, breaks lines, sets the content size and refills `glyphs_`. Outline and
 * shadow are read only while drawing, so their setters leave the layout alone. `draw` goes over
 * the same glyphs up to three times: shadow, outline, then the text on top.
 */
#include "engine/render/Label.h"

#include <algorithm>
#include <utility>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

using Text = std::u32string_view;

constexpr Text kNeverStartsLine = U" ，。、！？：；）》」』】”’…～%,.!?:;)";
constexpr Text kNeverEndsLine = U"（《「『【“‘(";
constexpr char32_t kFirstIdeographic = U'\u2E80';
/// A box sized to fit its own text must not wrap it for a rounding error.
constexpr float kWrapSlack = 0.01f;

/// Characters that only steer their neighbours: joiners, variation selectors, direction marks, skin tones and the like.
/// A font that lacks them would draw each as a missing-glyph box, so that one emoji in a player's name became several.
bool isInvisible(char32_t character) {
    constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},  {0x115F, 0x1160}, {0x17B4, 0x17B5},
        {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E},  {0x2060, 0x206F}, {0x3164, 0x3164},
        {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},  {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0x1F3FB, 0x1F3FF}, {0xE0000, 0xE0FFF}};
    return std::ranges::any_of(
        kRanges, [character](const auto& range) { return character >= range.first && character <= range.second; });
}

// A ban on either side wins over the permission below. The space is among the characters that
// never start a line, so a break falls after a run of spaces, never inside or before it.
bool canBreakBetween(char32_t before, char32_t after) {
    if (kNeverStartsLine.find(after) != Text::npos || kNeverEndsLine.find(before) != Text::npos) return false;
    return before == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

float widthOf(Text text, Font& font) {
    float width = 0;
    for (const char32_t character : text) width += font.getAdvance(character);
    return width;
}

/// How many characters go on the first line: at least one, and all of them when `maxWidth` is 0.
size_t firstLineLength(Text paragraph, Font& font, float maxWidth) {
    if (maxWidth <= 0) return paragraph.size();
    float width = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        // Noted before this character's width is added, so that `lastBreak` counts just the
        // characters ahead of it.
        if (i > 0 && canBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
        width += font.getAdvance(paragraph[i]);
        // Spaces may hang over the edge, as the caller trims them. With advances of 10 and a width
        // of 45, "ab cdef" overflows at "d" (50) and breaks after the space, at 3. A word with no
        // break in it is split at the character that overflows.
        if (i > 0 && paragraph[i] != U' ' && width > maxWidth + kWrapSlack) return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

std::vector<Text> breakIntoLines(Text text, Font& font, float maxWidth) {
    std::vector<Text> lines;
    while (!text.empty()) {
        const Text paragraph = text.substr(0, text.find(U'\n'));
        const size_t length = firstLineLength(paragraph, font, maxWidth);
        const bool wrapped = length < paragraph.size();
        const Text line = paragraph.substr(0, length);
        // On a line of nothing but spaces the search gives `npos`, and adding 1 wraps it to 0,
        // which leaves an empty line.
        lines.push_back(wrapped ? line.substr(0, line.find_last_not_of(U' ') + 1) : line);
        // An unwrapped paragraph also takes its newline along, so an empty one still moves on by a
        // character. The last may have no newline, hence the `min`. "a\n\nb" gives three lines,
        // but "a\n" only one.
        text.remove_prefix(std::min(wrapped ? length : length + 1, text.size()));
    }
    return lines;
}

/// Both alignments count 0, 1, 2 from the top left.
float leadingShare(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

Label* Label::create(Font* font, const std::string& text) {
    return make<Label>(font, text);
}

Label::Label(Font* font, const std::string& text) : font_(font), text_(text) {
    setAnchorPoint(kAnchorCenter);
    layOut();
}

void Label::setFont(Font* font) {
    font_ = font;
    layOut();
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    hAlign_ = horizontal;
    vAlign_ = vertical;
    layOut();
}

void Label::setOutline(Color4 color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
}

void Label::setShadow(Color4 color, Vec2 offset) {
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Label::layOut() {
    // The lines below are views into this string, so it must stay alive and unchanged until the
    // glyphs are placed.
    std::u32string characters = utf8::decode(text_);
    std::erase_if(characters, isInvisible);
    // Without a font there are no lines and so no glyphs, which is why the loops below and
    // `drawGlyphs` can use `font_` unchecked.
    const std::vector<Text> lines = font_ ? breakIntoLines(characters, *font_, dimensions_.width) : std::vector<Text>();
    const float linePitch = font_ ? font_->getLineHeight() : 0;

    lineCount_ = static_cast<int>(lines.size());
    textSize_ = {0, lines.empty() ? 0 : lineCount_ * linePitch};
    for (const Text line : lines) textSize_.width = std::max(textSize_.width, widthOf(line, *font_));
    const Size box(dimensions_.width > 0 ? dimensions_.width : textSize_.width,
                   dimensions_.height > 0 ? dimensions_.height : textSize_.height);
    setContentSize(box);

    glyphs_.clear();
    // The y axis points up and the pen starts at the top of the first line. In a box 100 high,
    // text 40 high starts at 100, 70 or 40 for top, centre or bottom.
    Vec2 pen(0, box.height - (box.height - textSize_.height) * leadingShare(vAlign_));
    for (const Text line : lines) {
        pen.x = (box.width - widthOf(line, *font_)) * leadingShare(hAlign_);
        for (const char32_t character : line) {
            glyphs_.push_back({character, pen});
            pen.x += font_->getAdvance(character);
        }
        pen.y -= linePitch;
    }
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    const Paint paint = getPaint();
    const auto faded = [&](Color4 color) {
        color.a = static_cast<uint8_t>(color.a * paint.color.a / 255);
        return Paint{color, paint.blend, paint.shader};
    };
    // The shadow takes the outline's width too, so that it falls from the outlined shape.
    drawGlyphs(renderer, toWorld, faded(shadowColor_), shadowOffset_, outlineWidth_);
    if (outlineWidth_ > 0) drawGlyphs(renderer, toWorld, faded(outlineColor_), {}, outlineWidth_);
    drawGlyphs(renderer, toWorld, paint, {}, 0);
}

void Label::drawGlyphs(Renderer& renderer, const Affine& toWorld, const Paint& paint, Vec2 offset,
                       float outline) const {
    if (paint.color.a == 0) return;
    for (const auto& [character, pen] : glyphs_) {
        const GlyphPicture glyph = outline > 0 ? font_->getOutline(character, outline) : font_->getPicture(character);
        // A glyph without a picture is skipped, but its advance is already in the pens of those
        // after it.
        if (!glyph.texture) continue;
        renderer.drawQuad(*glyph.texture, glyph.texels, {glyph.box.origin + pen + offset, glyph.box.size}, toWorld,
                          paint);
    }
}

}  // namespace engine
