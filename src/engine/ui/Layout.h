#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A box of other nodes, anchored at its bottom left, with an optional background colour and picture.
class Layout : public Widget {
public:
    static constexpr const char* kKind = "layout";

    static Layout* create(Size size = {});

    Layout();

    /// Fills the box. The alpha is multiplied by the layout's opacity.
    void setBackgroundColor(Color4 color) { backgroundColor_ = color; }
    void setBackgroundImage(const std::string& picture, std::optional<Insets> insets = std::nullopt);
    /// Hides what the children draw outside the box. Touches are not affected.
    void setClippingEnabled(bool clipping) { clipping_ = clipping; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

protected:
    void layOutParts() override;

private:
    Sprite* background_;
    Color4 backgroundColor_{0, 0, 0, 0};
    bool clipping_ = false;
};

}  // namespace engine::ui
