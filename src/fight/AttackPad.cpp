/*
 * Shows the attack picture under the finger and returns it to its home place afterwards. press()
 * sets the anchor, follow() moves the picture relative to it, and release() hides the picture at
 * home, from where repeated fadeIn() calls bring it back.
 */
#include "fight/AttackPad.h"

#include "engine/action/Actions.h"
#include "engine/ui/Lookup.h"
#include "fight/HudMetrics.h"

namespace zeko {
namespace {

constexpr int kPadZOrder = 999;
constexpr float kLeash = 120;
constexpr float kOpacityPerSecond = 200;

}  // namespace

AttackPad::AttackPad(const Node* hudRoot)
    : picture_(ui::child<ui::ImageView>(hudRoot, "imgAttack")), home_(picture_->getPosition() + hud::toRightEdge()) {
    picture_->setLocalZOrder(kPadZOrder);
    picture_->setPosition(home_);
}

void AttackPad::press(Vec2 touch) {
    anchor_ = touch;
    // A shrink left from the last press would go on changing the scale set below.
    picture_->stopAllActions();
    picture_->setScale(1);
    picture_->setOpacity(255);
    picture_->setPosition(touch);
    picture_->runAction(act::scaleTo(0.2f, 0.5f));
}

void AttackPad::follow(Vec2 touch, bool onLeash) {
    const bool isHeldBack = onLeash && touch.distance(anchor_) >= kLeash;
    // With the leash on, a touch 200 points right of the anchor puts the picture 120 points right
    // of it.
    picture_->setPosition(isHeldBack ? anchor_ + (touch - anchor_).normalized() * kLeash : touch);
}

void AttackPad::release() {
    picture_->stopAllActions();
    picture_->setOpacity(0);
    picture_->setPosition(home_);
    picture_->setScale(1);
}

void AttackPad::fadeIn(float dt) {
    // Rounded after the sum: a step of 0.01 s would otherwise add 1 instead of 2.
    picture_->setOpacity(static_cast<int>(static_cast<float>(picture_->getOpacity()) + dt * kOpacityPerSecond));
}

}  // namespace zeko
