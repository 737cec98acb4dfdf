#pragma once

#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/PaintedNode.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// UTF-8 text in any `Font`, anchored at its centre and tinted by the node's colour:
/// `Label::create(Font::bitmap("fonts/zekoNormalText.fnt"), text)`. The content size is valid after every setter.
class Label : public PaintedNode {
public:
    static Label* create(Font* font = nullptr, const std::string& text = {});

    explicit Label(Font* font = nullptr, const std::string& text = {});

    void setFont(Font* font);
    /// "\n" breaks a line. Broken UTF-8, such as half a character at the end, is not shown.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    /// The box to wrap and align in, which becomes the content size. A side of 0 follows the text.
    void setDimensions(Size dimensions);
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    /// The room that the text itself takes, whatever the dimensions.
    Size getTextSize() const { return textSize_; }
    int getLineCount() const { return lineCount_; }

    /// TrueType only; a width of 0 takes it away. Outline and shadow keep their own colours and add no size.
    void setOutline(Color4 color, float width);
    /// A fully transparent colour takes it away.
    void setShadow(Color4 color, Vec2 offset);

    void draw(Renderer& renderer, const Affine& toWorld) override;
    std::string getShownText() const override { return text_; }

private:
    struct PlacedGlyph {
        char32_t character;
        Vec2 pen;
    };

    void layOut();
    void drawGlyphs(Renderer& renderer, const Affine& toWorld, const Paint& paint, Vec2 offset, float outline) const;

    RefPtr<Font> font_;
    std::string text_;
    std::vector<PlacedGlyph> glyphs_;
    Size dimensions_;
    Size textSize_;
    int lineCount_ = 0;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    Color4 outlineColor_{0, 0, 0, 0};
    float outlineWidth_ = 0;
    Color4 shadowColor_{0, 0, 0, 0};
    Vec2 shadowOffset_;
};

}  // namespace engine
