#pragma once

#include <string>

#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// What the three kinds of text share. The content size is valid after every setter.
class TextWidget : public Widget {
public:
    static constexpr const char* kKind = "text of any kind";

    TextWidget();

    void setString(const std::string& text);
    const std::string& getString() const { return label_->getString(); }
    /// Wraps the text in this box, which becomes the content size; a side of 0 follows the text. A text too long
    /// for the box is drawn smaller. Turning size adaptation off has the same effect.
    void setTextAreaSize(Size size);
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    /// Keeps an unwrapped text within this width by drawing it smaller; 0 for no limit.
    void setMaxWidth(float width);

    /// The label that draws the text, for its outline, shadow and shader.
    Label* getRenderer() const { return label_; }
    std::string getShownText() const override { return getString(); }

protected:
    void setFont(Font* font);
    /// Draws the font larger or smaller without scaling the node.
    void setGlyphScale(float scale);

    std::optional<Size> getNaturalSize() const override { return naturalSize_; }
    void layOutParts() override;

private:
    void refreshText();
    void fitLabel(Size area);

    Label* label_;
    Size area_;
    Size naturalSize_;
    float glyphScale_ = 1;
    float maxWidth_ = 0;
};

/// TrueType text. Its opacity and colour do not pass on to its children.
class Text : public TextWidget {
public:
    static constexpr const char* kKind = "text";
    static constexpr float kDefaultSize = 24;

    /// The font of every text that names none.
    static void setDefaultFontName(std::string path);
    static Text* create(const std::string& text = {}, const std::string& fontName = {}, float size = kDefaultSize);

    Text();

protected:
    void loadFont(const std::string& path, float size);

private:
    std::string fontName_;
    float fontSize_ = kDefaultSize;
};

/// Text in a bitmap font, tinted by the node's colour.
class TextBMFont : public TextWidget {
public:
    static constexpr const char* kKind = "bitmap-font text";

    static TextBMFont* create(const std::string& text = {}, const std::string& fntFile = {});

    /// A change of font undoes `setGlyphScale`, which was meant for the old one.
    void setFntFile(const std::string& path);
    using TextWidget::setGlyphScale;

private:
    std::string fntFile_;
};

/// Text from a strip of equal cells, usually digits.
class TextAtlas : public TextWidget {
public:
    static constexpr const char* kKind = "atlas text";

    static TextAtlas* create(const std::string& text, const std::string& picture, Size cell, char first = '0');

    void setStrip(const std::string& picture, Size cell, char first = '0');
};

}  // namespace engine::ui
