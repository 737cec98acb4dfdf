/*
 * Shows a box picture with a tick sprite laid over it. The tick's visibility is itself the
 * selected state, so there is no separate flag to keep in step.
 */
#include "engine/ui/CheckBox.h"

namespace engine::ui {

CheckBox* CheckBox::create(const std::string& box, const std::string& tick) {
    auto* checkBox = make<CheckBox>();
    checkBox->loadTextures(box, tick);
    return checkBox;
}

CheckBox::CheckBox() : tick_(addPart(Sprite::create())) {
    setSelected(false);
    setTouchEnabled(true);
}

void CheckBox::loadTextures(const std::string& box, const std::string& tick) {
    getRenderer()->setPicture(box);
    tick_->setPicture(tick);
    refreshSize();
}

void CheckBox::layOutParts() {
    PictureWidget::layOutParts();
    fillBox(tick_);
}

void CheckBox::handleTouch(TouchEventType type, Vec2 /*worldPoint*/) {
    // Other touch types leave the state alone, so a cancelled press does not toggle.
    if (type == TouchEventType::Ended) setSelected(!isSelected());
}

}  // namespace engine::ui
