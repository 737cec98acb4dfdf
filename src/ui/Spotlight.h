#pragma once

#include <optional>

#include "Prelude.h"

namespace engine {
class Node;
namespace ui {
class PictureWidget;
}
}  // namespace engine

namespace zeko {

/// Darkens everything but one button and points at it, the first time that the player is to press it.
///
///     Spotlight{.target = button, .point = button->getPosition(), .tipID = 2013}.show(this);
///     ...
///     Spotlight::remove(this, button);
struct Spotlight {
    static constexpr float kRaisedZ = 100;

    /// Its picture cuts the hole.
    ui::PictureWidget* target = nullptr;
    /// What the player is to touch, when that is not the target. It is raised above the shade.
    Node* touched = nullptr;
    /// In the host's coordinates.
    Vec2 point;
    /// 0 points down from above.
    float pointerRotation = 0;
    /// The hand hangs upside down from `point + pointerGap`, pointing up without changing hands.
    bool pointerFlipped = false;
    Vec2 bob{0, 48};
    /// From `point` to the pointer's anchor, the fingertip unless it is calm.
    Vec2 pointerGap{0, 10};
    /// For a close button: the hole is wider and the target pulses with every beat.
    bool closeVariant = false;
    /// Makes the target pulse in the ordinary variant too.
    bool pulses = false;
    /// The dialogue row of a one-line tip.
    std::optional<int> tipID;
    /// By default it undoes the host's shift on a wide screen.
    std::optional<float> tipOffsetX;
    float tipOffsetY = 0;
    /// The hole's size over the target's, and its middle as seen from `point`.
    float holeScale = 1;
    Vec2 holeOffset{};
    /// The pointer only quivers, clear of the target, and throws no sparks.
    bool calm = false;

    /// For a dialog's own button: the pointer comes up at it from the lower right.
    static Spotlight fromBelowRight(ui::PictureWidget* button, bool pulsing);

    /// For a button at the top of the screen: a calm pointer stands under it.
    static Spotlight fromBelow(ui::PictureWidget* button, Vec2 point);

    void show(Node* host) const;
    /// The pointer alone, with no shade and no tip.
    void showPointer(Node* host) const;

    static bool isShowing(const Node* host);
    /// Harmless when there is none. `touched` goes back down to its usual place.
    static void remove(Node* host, Node* touched = nullptr);
};

}  // namespace zeko
