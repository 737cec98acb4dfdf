#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A widget that shows one picture at a time over its whole box.
class PictureWidget : public Widget {
public:
    PictureWidget();

    /// The sprite that draws the picture, with an opacity and a shader of its own.
    Sprite* getRenderer() const { return picture_; }
    /// A free sprite with the shape that the widget has at rest, such as for a stencil.
    virtual Sprite* clonePicture() const { return picture_->clonePicture(); }

    /// Makes the picture a nine-patch, or with nothing a plainly stretched one.
    void setCapInsets(std::optional<Insets> insets) { picture_->setCapInsets(insets); }
    void setFlippedX(bool flipped) { picture_->setFlippedX(flipped); }
    void setFlippedY(bool flipped) { picture_->setFlippedY(flipped); }

protected:
    std::optional<Size> getNaturalSize() const override { return picture_->getPictureSize(); }
    void layOutParts() override;

private:
    Sprite* picture_;
};

class ImageView : public PictureWidget {
public:
    static constexpr const char* kKind = "image view";

    static ImageView* create(const std::string& picture = {});

    void loadTexture(const std::string& picture);
};

}  // namespace engine::ui
