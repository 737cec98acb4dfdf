#pragma once

#include "Prelude.h"
#include "engine/ui/ImageView.h"

namespace zeko {

/// The pictures of the on-screen stick: a ring, an inner ring and a knob.
class VirtualStick {
public:
    explicit VirtualStick(const Node* hudRoot);

    /// A touch on the ring works the stick where it is; any other brings the stick under the finger.
    void grab(Vec2 touch, bool isOnRing);
    /// The knob follows the finger, and drags the ring along once it is far enough out.
    void drag(Vec2 touch);
    void release();

    Vec2 getCenter() const { return center_; }
    Vec2 getHome() const { return home_; }
    ui::ImageView* getRing() const { return ring_; }
    void setOpacity(int opacity);
    void setVisible(bool visible);

private:
    void moveCenter(Vec2 center);

    ui::ImageView* ring_;
    ui::ImageView* innerRing_;
    ui::ImageView* knob_;
    Vec2 home_;
    Vec2 center_;
};

}  // namespace zeko
