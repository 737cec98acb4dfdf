#pragma once

#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Easing.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

// node->runAction(act::sequence(act::ease(Ease::BackOut, act::scaleTo(0.2f, 1)), act::call([this] { close(); })));
namespace engine::act {

// Moves add up when several run at once, and go through the target's virtual `setPosition`.
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr moveTo(float seconds, Vec2 position);
/// A cubic curve from the target's position; the control points and the end are absolute.
ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float scaleX, float scaleY);
ActionPtr rotateBy(float seconds, float degrees);

// Fades start from the target's present opacity.
ActionPtr fadeTo(float seconds, int opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color3 color);
/// Each channel wraps modulo 256.
ActionPtr tintBy(float seconds, int red, int green, int blue);
/// Ends with the visibility that it started with.
ActionPtr blink(float seconds, int times);
/// Calls `apply` with the progress, from 0 to 1: for anything that has no action of its own.
ActionPtr tween(float seconds, std::function<void(float)> apply);

ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> callback);
/// The callback is given the target.
ActionPtr callWith(std::function<void(Node*)> callback);
/// A delay followed by a call.
ActionPtr after(float seconds, std::function<void()> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> steps);
/// Runs all at once, for as long as the longest.
ActionPtr spawn(const std::vector<ActionPtr>& parts);
ActionPtr repeat(ActionPtr body, int times);
ActionPtr forever(ActionPtr body);
ActionPtr ease(Ease ease, ActionPtr body);

template <std::convertible_to<ActionPtr>... More>
ActionPtr sequence(ActionPtr first, More... more) {
    return sequence(std::vector<ActionPtr>{std::move(first), std::move(more)...});
}
template <std::convertible_to<ActionPtr>... More>
ActionPtr spawn(ActionPtr first, More... more) {
    return spawn(std::vector<ActionPtr>{std::move(first), std::move(more)...});
}

}  // namespace engine::act
