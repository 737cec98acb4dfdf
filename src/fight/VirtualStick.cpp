/*
 * Moves and turns the three pictures of the on-screen stick. grab() chooses the centre, drag()
 * keeps it within reach of the finger, and release() sends everything home. The two rings go
 * through moveCenter(), so center_ matches them.
 */
#include "fight/VirtualStick.h"

#include "actors/MapGeometry.h"
#include "engine/ui/Lookup.h"
#include "fight/FightRules.h"

namespace zeko {
namespace {

constexpr int kIdleOpacity = 132;
/// A stick that comes to the finger is already pushed this far, away from its home.
constexpr float kHeadStart = 64;
constexpr float kKnobReach = 100;
constexpr double kStickRadiansPerDegree = 0.01745329;

}  // namespace

// home_ is read from ring_, so ring_ must stay declared before it.
VirtualStick::VirtualStick(const Node* hudRoot)
    : ring_(ui::child<ui::ImageView>(hudRoot, "imgControlBg")),
      innerRing_(ui::child<ui::ImageView>(hudRoot, "imgControlInSizeBg")),
      knob_(ui::child<ui::ImageView>(hudRoot, "imgControlFg")),
      home_(ring_->getPosition()) {
    release();
}

void VirtualStick::grab(Vec2 touch, bool isOnRing) {
    setOpacity(255);
    knob_->setPosition(touch);
    // With home at x 150, a touch at 100 puts the centre at 164, so the stick starts out pushed to
    // the left.
    moveCenter(isOnRing ? home_ : touch + Vec2(touch.x < home_.x ? kHeadStart : -kHeadStart, 0));
}

void VirtualStick::drag(Vec2 touch) {
    const float angle = fight::getControlAngle(center_, knob_->getPosition());
    if (touch.distance(center_) >= kKnobReach) {
        // The centre follows by the finger's last step: moving from 95 to 105 points out shifts it
        // by 10. The knob must still hold the previous touch here.
        moveCenter(center_ + stepAtAngle(angle, touch.distance(knob_->getPosition()), kStickRadiansPerDegree));
    }
    knob_->setPosition(touch);
    ring_->setRotation(angle);
    innerRing_->setRotation(360 - angle);
}

void VirtualStick::release() {
    setOpacity(kIdleOpacity);
    moveCenter(home_);
    knob_->setPosition(home_);
}

void VirtualStick::moveCenter(Vec2 center) {
    center_ = center;
    ring_->setPosition(center);
    innerRing_->setPosition(center);
}

void VirtualStick::setOpacity(int opacity) {
    for (Node* picture : {ring_, innerRing_, knob_}) picture->setOpacity(opacity);
}

void VirtualStick::setVisible(bool visible) {
    for (Node* picture : {ring_, innerRing_, knob_}) picture->setVisible(visible);
}

}  // namespace zeko
