/*
 * Fits a label's text into a box and derives the widget's size from the result. Changes of text,
 * font or limits go through refreshText(), which fits the label, records the natural size and then
 * has the widget resize and lay out its parts. The three kinds of text at the end differ mainly in
 * the font they load.
 */
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShrink = 0.6f;

std::string& defaultFontName() {
    static std::string name;
    return name;
}

}  // namespace

// ---- TextWidget ----

TextWidget::TextWidget() : label_(addPart(Label::create())) {}

void TextWidget::setString(const std::string& text) {
    if (text == getString()) return;
    label_->setString(text);
    refreshText();
}

void TextWidget::setTextAreaSize(Size size) {
    area_ = size;
    // With a fixed size the box becomes the content size, and layOutParts() does the fitting.
    if (!isAdapting()) return setContentSize(size);
    refreshText();
}

void TextWidget::setAlignment(HAlign horizontal, VAlign vertical) {
    label_->setAlignment(horizontal, vertical);
}

void TextWidget::setMaxWidth(float width) {
    maxWidth_ = width;
    refreshText();
}

void TextWidget::setFont(Font* font) {
    label_->setFont(font);
    refreshText();
}

void TextWidget::setGlyphScale(float scale) {
    // The scale is a divisor in fitLabel(), so 0 must not get in.
    if (scale <= 0) return;
    glyphScale_ = scale;
    refreshText();
}

void TextWidget::refreshText() {
    fitLabel(area_);
    naturalSize_ = label_->getContentSize() * label_->getScale();
    if (area_.width > 0) naturalSize_.width = area_.width;
    if (area_.height > 0) naturalSize_.height = area_.height;
    refreshSize();
}

void TextWidget::layOutParts() {
    // refreshText() fitted the text to area_; a fixed size that differs needs a second fit to the
    // real box.
    if (!isAdapting() && getContentSize() != naturalSize_) fitLabel(getContentSize());
    label_->setPosition(getContentSize().center());
}

void TextWidget::fitLabel(Size area) {
    float scale = glyphScale_;
    // The label wraps before it is scaled, so a box 200 wide at scale 0.5 wraps at 400.
    label_->setDimensions(area / scale);
    const auto overflows = [&] {
        // A single line is never shrunk for its height, and one point of excess is tolerated.
        return area.height > 0 && label_->getLineCount() > 1 && label_->getTextSize().height * scale > area.height + 1;
    };
    // Each step wraps anew, because smaller glyphs fit more on a line. The loop ends after at most
    // ten steps, at about 0.599 of the glyph scale, even if the text is still too tall.
    while (overflows() && scale > glyphScale_ * kSmallestShrink) {
        scale *= kShrinkStep;
        label_->setDimensions(area / scale);
    }
    // Applies only without a box width: a text 300 wide with a limit of 200 is drawn at two
    // thirds.
    if (area.width <= 0 && maxWidth_ > 0 && label_->getTextSize().width * scale > maxWidth_) {
        scale = maxWidth_ / label_->getTextSize().width;
    }
    label_->setScale(scale);
}

// ---- Text ----

void Text::setDefaultFontName(std::string path) {
    defaultFontName() = std::move(path);
}

Text* Text::create(const std::string& text, const std::string& fontName, float size) {
    auto* widget = make<Text>();
    widget->loadFont(fontName, size);
    widget->setString(text);
    return widget;
}

Text::Text() {
    setCascadeColorEnabled(false);
    setCascadeOpacityEnabled(false);
}

void Text::loadFont(const std::string& path, float size) {
    // The default is read at this moment, so a later change of it does not reach texts that have
    // loaded their font.
    fontName_ = path.empty() ? defaultFontName() : path;
    fontSize_ = size;
    setFont(fontName_.empty() ? nullptr : Font::trueType(fontName_, size));
}

// ---- TextBMFont and TextAtlas ----

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile) {
    auto* widget = make<TextBMFont>();
    if (!fntFile.empty()) widget->setFntFile(fntFile);
    widget->setString(text);
    return widget;
}

void TextBMFont::setFntFile(const std::string& path) {
    // Naming the current file again also leaves the glyph scale alone.
    if (path == fntFile_) return;
    fntFile_ = path;
    setGlyphScale(1);
    setFont(Font::bitmap(path));
}

TextAtlas* TextAtlas::create(const std::string& text, const std::string& picture, Size cell, char first) {
    auto* widget = make<TextAtlas>();
    widget->setStrip(picture, cell, first);
    widget->setString(text);
    return widget;
}

void TextAtlas::setStrip(const std::string& picture, Size cell, char first) {
    setFont(Font::atlas(picture, cell, first));
}

}  // namespace engine::ui
