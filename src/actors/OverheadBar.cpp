/*
 * A bar made of a background and a fill that lie on top of each other. It hangs on an actor as a
 * child, so it moves with the actor, and percent and opacity are passed straight to the two
 * pictures.
 */
#include "actors/OverheadBar.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"

namespace zeko {

OverheadBar* OverheadBar::addTo(Node& actor, float height) {
    auto* bar = make<OverheadBar>();
    bar->setPosition({0, height});
    actor.addChild(bar, 3);
    return bar;
}

OverheadBar::OverheadBar()
    : background_(ui::ImageView::create("actor/imgEnemyLifeBarBG.png")),
      fill_(ui::LoadingBar::create("actor/imgEnemyLifeBarFG.png", 100)) {
    // Raising both pictures by half their height puts the node's origin on the lower edge.
    const Vec2 centre(0, getBarHeight() / 2);
    background_->setPosition(centre);
    fill_->setPosition(centre);
    addChild(background_);
    addChild(fill_);
}

void OverheadBar::setPercent(float percent) {
    fill_->setPercent(percent);
}

void OverheadBar::setBarOpacity(int opacity) {
    background_->setOpacity(opacity);
    fill_->setOpacity(opacity);
}

float OverheadBar::getBarHeight() const {
    return background_->getContentSize().height;
}

}  // namespace zeko
