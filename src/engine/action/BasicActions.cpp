// The actions that change a node themselves. Those made of other actions are in ComposedActions.cpp.
#include <cmath>
#include <utility>

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

// Reached by actions made without a reverse, such as moveTo or call, so whoever reverses an action
// must be ready for null.
ActionPtr Action::reversed() const {
    logError("this action has no reverse");
    return nullptr;
}

namespace act {
namespace {

/// Changes a node over time. At every start, `begin` looks at the node and answers the function that applies a
/// progress to it.
class Change final : public Action {
public:
    using Apply = std::function<void(Node&, float)>;
    using Begin = std::function<Apply(const Node&)>;
    using Reverse = std::function<ActionPtr()>;

    // A negative duration becomes 0, which seek treats as already finished.
    Change(float seconds, Begin begin, Reverse reverse)
        : seconds_(std::max(seconds, 0.f)), begin_(std::move(begin)), reverse_(std::move(reverse)) {}

    float getDuration() const override { return seconds_; }
    // The function is built anew at each start, so a second run works from the node's state at
    // that time. start must come before seek, because calling an empty std::function throws.
    void start(Node& target) override { apply_ = begin_(target); }
    // A duration of 0 goes straight to the end state and avoids a division by zero. Progress may
    // leave the range 0 to 1: time 0.22 of 0.2 seconds gives 1.1.
    void seek(Node& target, float time) override { apply_(target, seconds_ > 0 ? time / seconds_ : 1); }
    ActionPtr reversed() const override { return reverse_ ? reverse_() : Action::reversed(); }

private:
    float seconds_;
    Begin begin_;
    Reverse reverse_;
    Apply apply_;
};

class Call final : public Action {
public:
    explicit Call(std::function<void(Node*)> callback) : callback_(std::move(callback)) {}

    float getDuration() const override { return 0; }
    void start(Node&) override { called_ = false; }
    void seek(Node& target, float) override {
        // Several seeks may fall into one run, but the callback runs on the first only. The flag
        // is set before the call, so a seek made from inside the callback does not repeat it.
        if (!std::exchange(called_, true) && callback_) callback_(&target);
    }

private:
    std::function<void(Node*)> callback_;
    bool called_ = false;
};

ActionPtr change(float seconds, Change::Begin begin, Change::Reverse reverse = {}) {
    return makeRef<Change>(seconds, std::move(begin), std::move(reverse));
}

/// Follows a path of offsets from where the node starts, keeping whatever else moves the node meanwhile.
template <typename Path>
Change::Apply follow(const Node& start, Path offsetAt) {
    return [offsetAt, origin = start.getPosition(), placed = start.getPosition()](Node& node, float t) mutable {
        // Whatever moved the node since the last seek is added to the origin. Take a move by 50
        // from x 100: halfway it places the node at 125, something else pushes it to 135, the
        // origin becomes 110 and the move ends at 160. A setPosition that adjusts the position it
        // is given shifts the origin in the same way.
        origin += node.getPosition() - placed;
        placed = origin + offsetAt(t);
        node.setPosition(placed);
    };
}

Change::Apply followLine(const Node& start, Vec2 offset) {
    return follow(start, [offset](float t) { return offset * t; });
}

Change::Apply followCurve(const Node& start, Vec2 control1, Vec2 control2, Vec2 end) {
    return follow(start, [=](float t) {
        const float rest = 1 - t;
        // A cubic Bezier curve whose points are relative to the start. The start itself is
        // therefore zero and its term drops out. At t 0.5 the weights are 0.375, 0.375 and 0.125.
        return control1 * (3 * t * rest * rest) + control2 * (3 * t * t * rest) + end * (t * t * t);
    });
}

Change::Apply scaleTowards(const Node& start, Vec2 to) {
    return [from = Vec2(start.getScaleX(), start.getScaleY()), to](Node& node, float t) {
        // std::lerp carries on past the ends, so an overshooting ease works: from 1 to 2 at
        // progress 1.1 gives 2.1.
        node.setScale(std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t));
    };
}

Change::Apply turn(float from, float degrees) {
    // Sets an absolute angle, unlike the moves: two turns running at once do not add up, and the
    // later seek wins.
    return [=](Node& node, float t) { node.setRotation(from + degrees * t); };
}

Change::Apply shiftColor(Color3 from, int red, int green, int blue) {
    return [=](Node& node, float t) {
        const auto shift = [t](int channel, int by) {
            // The conversion goes through int because a float outside the range of uint8_t has no
            // defined conversion, while an int wraps: 250 + 10 gives 4, and 4 - 10 gives 250.
            return static_cast<uint8_t>(static_cast<int>(static_cast<float>(channel) + static_cast<float>(by) * t));
        };
        node.setColor({shift(from.r, red), shift(from.g, green), shift(from.b, blue)});
    };
}

}  // namespace

ActionPtr moveBy(float seconds, Vec2 offset) {
    // The reverse is built from the captured arguments alone, so it can be asked for before the
    // action has ever run.
    return change(
        seconds, [=](const Node& node) { return followLine(node, offset); }, [=] { return moveBy(seconds, -offset); });
}

ActionPtr moveTo(float seconds, Vec2 position) {
    // The offset is worked out at the start of each run, so a repeated run heads for the same
    // position from wherever the node is then.
    return change(seconds, [=](const Node& node) { return followLine(node, position - node.getPosition()); });
}

ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return change(seconds, [=](const Node& node) {
        const Vec2 start = node.getPosition();
        return followCurve(node, control1 - start, control2 - start, end - start);
    });
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float scaleX, float scaleY) {
    // No reverse is given, because the scale to return to is known only once a run has started.
    return change(seconds, [=](const Node& node) { return scaleTowards(node, {scaleX, scaleY}); });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return change(
        seconds, [=](const Node& node) { return turn(node.getRotation(), degrees); },
        [=] { return rotateBy(seconds, -degrees); });
}

ActionPtr fadeTo(float seconds, int opacity) {
    return change(seconds, [=](const Node& start) {
        return [from = static_cast<float>(start.getOpacity()), opacity](Node& node, float t) {
            // The fraction is cut off: a fade from 255 to 0 stands at 127 halfway.
            node.setOpacity(static_cast<int>(std::lerp(from, static_cast<float>(opacity), t)));
        };
    });
}

ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}
ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr tintTo(float seconds, Color3 color) {
    return change(seconds, [=](const Node& node) {
        const Color3 from = node.getColor();
        // The differences may be negative, which shiftColor allows: from 200 to 50 is a shift of
        // -150 and ends on exactly 50.
        return shiftColor(from, color.r - from.r, color.g - from.g, color.b - from.b);
    });
}

ActionPtr tintBy(float seconds, int red, int green, int blue) {
    return change(
        seconds, [=](const Node& node) { return shiftColor(node.getColor(), red, green, blue); },
        [=] { return tintBy(seconds, -red, -green, -blue); });
}

ActionPtr blink(float seconds, int times) {
    return change(seconds, [=](const Node& start) {
        return [wasVisible = start.isVisible(), times](Node& node, float t) {
            // Each blink is hidden first and then shown. With 2 blinks the node is hidden up to
            // progress 0.25, visible until just before 0.5, hidden up to 0.75 and visible after
            // that.
            node.setVisible(t >= 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.f) > 0.5f);
        };
    });
}

ActionPtr tween(float seconds, std::function<void(float)> apply) {
    // The function must not be empty, as it is called without a check, and an ease that overshoots
    // hands it values outside 0 to 1.
    return change(seconds, [apply = std::move(apply)](const Node&) { return [apply](Node&, float t) { apply(t); }; });
}

ActionPtr delay(float seconds) {
    // A wait is its own reverse, so reversing one does not end in the logged error.
    return change(
        seconds, [](const Node&) { return [](Node&, float) {}; }, [=] { return delay(seconds); });
}

ActionPtr callWith(std::function<void(Node*)> callback) {
    return makeRef<Call>(std::move(callback));
}

ActionPtr call(std::function<void()> callback) {
    return callWith([callback = std::move(callback)](Node*) {
        // Checked here because the wrapping lambda is never empty, so the test in Call cannot
        // notice a missing callback.
        if (callback) callback();
    });
}

ActionPtr after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

ActionPtr show() {
    return callWith([](Node* node) { node->setVisible(true); });
}

ActionPtr hide() {
    return callWith([](Node* node) { node->setVisible(false); });
}

ActionPtr removeSelf() {
    return callWith([](Node* node) { node->removeFromParent(); });
}

}  // namespace act
}  // namespace engine
