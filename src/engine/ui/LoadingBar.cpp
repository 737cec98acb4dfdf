/*
 * Shows part of a picture by cropping it to a percentage, measured from the left or the right
 * edge.
 */
#include "engine/ui/LoadingBar.h"

namespace engine::ui {

LoadingBar* LoadingBar::create(const std::string& picture, float percent) {
    auto* bar = make<LoadingBar>();
    bar->loadTexture(picture);
    bar->setPercent(percent);
    return bar;
}

void LoadingBar::loadTexture(const std::string& picture) {
    getRenderer()->setPicture(picture);
    refreshSize();
}

void LoadingBar::setPercent(float percent) {
    // Written so that the NaN of 0 / 0 shows an empty bar.
    percent_ = percent > 0 ? std::min(percent, 100.f) : 0;
    const float shown = percent_ / 100;
    // At 30 percent from the right the crop is {0.7, 0, 0.3, 1}, which keeps the picture's right
    // end.
    getRenderer()->setCrop({direction_ == Direction::Left ? 0 : 1 - shown, 0, shown, 1});
}

void LoadingBar::setDirection(Direction direction) {
    direction_ = direction;
    setPercent(percent_);
}

}  // namespace engine::ui
