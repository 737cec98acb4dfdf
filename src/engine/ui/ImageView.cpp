/*
 * Shows a picture through a sprite fitted to the widget's box; loading another one refreshes the
 * size, because the natural size comes from the picture.
 */
#include "engine/ui/ImageView.h"

namespace engine::ui {

PictureWidget::PictureWidget() : picture_(addPart(Sprite::create())) {}

void PictureWidget::layOutParts() {
    fillBox(picture_);
}

ImageView* ImageView::create(const std::string& picture) {
    auto* view = make<ImageView>();
    view->loadTexture(picture);
    return view;
}

void ImageView::loadTexture(const std::string& picture) {
    getRenderer()->setPicture(picture);
    refreshSize();
}

}  // namespace engine::ui
