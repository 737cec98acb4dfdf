#pragma once

#include <optional>
#include <string>

#include "engine/render/PaintedNode.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// The borders of a nine-patch picture that keep their size, in points.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A picture, anchored at its centre and stretched over the node's content size.
class Sprite : public PaintedNode {
public:
    /// Never null: a missing picture is logged and leaves the sprite empty.
    static Sprite* create(const std::string& picture);
    static Sprite* create(SpriteFrame* frame = nullptr);

    explicit Sprite(SpriteFrame* frame = nullptr);

    /// These three also set the content size to the picture's. An empty name or null shows nothing.
    void setPicture(const std::string& name);
    void setFrame(SpriteFrame* frame);
    void setTexture(Texture* texture);
    SpriteFrame* getFrame() const { return frame_.get(); }
    Size getPictureSize() const;

    /// Makes this a nine-patch: only the middle stretches. Borders shrink evenly when they do not fit.
    void setCapInsets(std::optional<Insets> insets) { insets_ = insets; }
    const std::optional<Insets>& getCapInsets() const { return insets_; }
    /// Shows only this part of the content box, given in fractions of it; a bar at 40% is {0, 0, 0.4, 1}.
    void setCrop(const Rect& fractions) { crop_ = fractions; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedY() const { return flippedY_; }

    /// A new sprite with this one's picture, size, insets and flips, such as for a stencil.
    Sprite* clonePicture() const;

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    RefPtr<SpriteFrame> frame_;
    std::optional<Insets> insets_;
    std::optional<Rect> crop_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
