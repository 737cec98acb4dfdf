/*
 * Draws a colour fill and an optional background sprite behind a box of nodes, and can clip the
 * whole subtree to that box.
 */
#include "engine/ui/Layout.h"

namespace engine::ui {

Layout* Layout::create(Size size) {
    auto* layout = make<Layout>();
    layout->setContentSize(size);
    return layout;
}

Layout::Layout() : background_(addPart(Sprite::create())) {
    setAnchorPoint({});
    background_->setVisible(false);
}

void Layout::setBackgroundImage(const std::string& picture, std::optional<Insets> insets) {
    background_->setPicture(picture);
    background_->setCapInsets(insets);
    background_->setVisible(!picture.empty());
    fillBox(background_);
}

void Layout::layOutParts() {
    fillBox(background_);
}

void Layout::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!clipping_ || !isVisible()) return Widget::visit(renderer, parentToWorld);
    // The rectangle is in the layout's own space, hence the extra node transform. The early return
    // above comes before the push, so each push meets its pop.
    renderer.pushScissor(Rect({}, getContentSize()), parentToWorld * getNodeToParent());
    Widget::visit(renderer, parentToWorld);
    renderer.popClip();
}

void Layout::draw(Renderer& renderer, const Affine& toWorld) {
    // Both alphas run to 255: 128 and 128 give 128 * 128 / 255, cut to 64.
    const auto alpha = static_cast<uint8_t>(backgroundColor_.a * getDisplayedColor().a / 255);
    if (alpha > 0) renderer.fillRect(Rect({}, getContentSize()), toWorld, {backgroundColor_.rgb(), alpha});
    Widget::draw(renderer, toWorld);
}

}  // namespace engine::ui
