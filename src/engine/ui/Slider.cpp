/*
 * Holds a whole percentage from which layOutParts() derives both the crop of the fill and the
 * place of the knob, so setPercent(), touches and size changes all end there.
 */
#include "engine/ui/Slider.h"

namespace engine::ui {

Slider* Slider::create() {
    return make<Slider>();
}

Slider::Slider() : fill_(addPart(Sprite::create())), knob_(addPart(Sprite::create())) {
    setTouchEnabled(true);
}

void Slider::loadTextures(const std::string& track, const std::string& fill, const std::string& knob) {
    getRenderer()->setPicture(track);
    fill_->setPicture(fill);
    knob_->setPicture(knob);
    refreshSize();
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    layOutParts();
}

void Slider::layOutParts() {
    PictureWidget::layOutParts();
    const float shown = static_cast<float>(percent_) / 100;
    fillBox(fill_);
    fill_->setCapInsets(getRenderer()->getCapInsets());
    fill_->setCrop({0, 0, shown, 1});
    knob_->setPosition({getContentSize().width * shown, getContentSize().height / 2});
}

void Slider::handleTouch(TouchEventType type, Vec2 worldPoint) {
    const float width = getContentSize().width;
    // A cancelled touch keeps the percentage its earlier steps set, and an empty box would divide
    // by 0.
    if (type == TouchEventType::Canceled || width <= 0) return;
    // The fraction is cut off: 150 of 200 points gives 75, and 99.9 percent gives 99.
    setPercent(static_cast<int>(std::clamp(convertToNodeSpace(worldPoint).x, 0.f, width) / width * 100));
}

}  // namespace engine::ui
