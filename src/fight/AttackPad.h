#pragma once

#include "Prelude.h"
#include "engine/ui/ImageView.h"

namespace zeko {

/// The picture that marks the attack area, and follows the finger there.
class AttackPad {
public:
    explicit AttackPad(const Node* hudRoot);

    void press(Vec2 touch);
    /// On a leash it stays within reach of where it was pressed.
    void follow(Vec2 touch, bool onLeash);
    /// It vanishes, and fades in again at its home.
    void release();
    void fadeIn(float dt);

    /// Where it was last pressed: swipes are measured from here.
    Vec2 getAnchor() const { return anchor_; }
    Vec2 getHome() const { return home_; }
    ui::ImageView* getPicture() const { return picture_; }

private:
    ui::ImageView* picture_;
    Vec2 home_;
    Vec2 anchor_;
};

}  // namespace zeko
