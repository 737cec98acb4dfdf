/*
 * Scrolls by moving one inner container behind a clipped view. Its position runs from view size
 * minus container size up to 0 on each axis, and every move here is clamped to that range. Jumps,
 * timed scrolls and drags first stop whatever scroll is running. During a drag a per-frame timer
 * measures the finger's speed, and once the finger lifts the same timer spends that speed as a
 * glide.
 */
#include "engine/ui/ScrollView.h"

#include "engine/action/Actions.h"

namespace engine::ui {
namespace {

constexpr float kDragThreshold = 12;      // Points that a finger may slip and still be a tap.
constexpr float kVelocityMemory = 0.06f;  // Seconds of a drag that count towards the speed of the glide.
constexpr float kGlideSeconds = 0.3f;     // A glide loses about two thirds of its speed in this time.
// Points per second; a slower glide ends.
constexpr float kRestingSpeed = 10;
constexpr std::string_view kGlideTimer = "glide";
constexpr int kScrollActionTag = 1;

}  // namespace

ScrollView* ScrollView::create(Size size) {
    auto* view = make<ScrollView>();
    view->setContentSize(size);
    return view;
}

ScrollView::ScrollView() : inner_(Layout::create()) {
    // The qualified call bypasses this class's own attachChild(), which would add the container to
    // itself.
    Node::attachChild(inner_);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

// ---- The inner container ----

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    // How far the container's top lies above the view's top, measured with the view height of the
    // last layout because the current one may already be new. With a view of 100, a container of
    // 300 and y at -150, 50 is hidden; growing the container to 400 gives y = -300 + 50 = -250,
    // and 50 stays hidden.
    const float hiddenAbove = inner_->getPositionY() + getInnerContainerSize().height - lastViewSize_.height;
    // Kept as asked, before the enlargement below, so that a view that grows and shrinks again
    // gets back the requested size.
    wantedInnerSize_ = size;
    lastViewSize_ = view;
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    inner_->setPosition(clampPosition({inner_->getPositionX(), getLowestPosition().y + hiddenAbove}));
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    stopScrolling();
    inner_->setPosition(clampPosition(position));
}

void ScrollView::layOutParts() {
    Layout::layOutParts();
    setInnerContainerSize(wantedInnerSize_);
}

Vec2 ScrollView::getLowestPosition() const {
    return {getContentSize().width - getInnerContainerSize().width,
            getContentSize().height - getInnerContainerSize().height};
}

Vec2 ScrollView::clampPosition(Vec2 position) const {
    const Vec2 lowest = getLowestPosition();
    // std::clamp needs a lower bound of at most 0, which holds because the container is never made
    // smaller than the view.
    return {std::clamp(position.x, lowest.x, 0.f), std::clamp(position.y, lowest.y, 0.f)};
}

// ---- Scrolling by itself ----

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    scrollTo({inner_->getPositionX(), getLowestPosition().y}, seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    scrollTo({inner_->getPositionX(), 0}, seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    scrollTo({0, inner_->getPositionY()}, seconds, attenuated);
}

void ScrollView::scrollTo(Vec2 position, float seconds, bool attenuated) {
    if (seconds <= 0) return setInnerContainerPosition(position);
    stopScrolling();
    // Relative steps, so that items which arrive or leave on the way do not throw the scroll off.
    ActionPtr scroll = act::tween(seconds, [this, way = position - inner_->getPosition(), done = 0.f](float t) mutable {
        // Adds only the share of the way since the last call: for a way of 100, going from t = 0.2
        // to 0.5 moves 30.
        inner_->setPosition(clampPosition(inner_->getPosition() + way * (t - std::exchange(done, t))));
    });
    inner_->runAction(attenuated ? act::ease(Ease::QuadOut, std::move(scroll)) : std::move(scroll), kScrollActionTag);
}

void ScrollView::reveal(const Node* node) {
    const Rect box = getNodeToWorld().inverse().apply(node->getWorldBox());
    // With a room of 100, a span of 80 to 130 shifts by -30 and one of 20 to 60 by 0. A span that
    // sticks out at both ends is aligned by its low end.
    const auto shift = [](float low, float high, float room) { return low < 0 ? -low : std::min(room - high, 0.f); };
    setInnerContainerPosition(inner_->getPosition() + Vec2(shift(box.minX(), box.maxX(), getContentSize().width),
                                                           shift(box.minY(), box.maxY(), getContentSize().height)));
}

void ScrollView::stopGliding() {
    // During a drag the timer must go on measuring the finger, so a second touch or a jump leaves
    // it running.
    if (held_) return;
    velocity_ = {};
    unschedule(kGlideTimer);
}

void ScrollView::stopScrolling() {
    stopGliding();
    inner_->stopActionByTag(kScrollActionTag);
}

// ---- Dragging ----

bool ScrollView::isDrag(Vec2 travel) const {
    if (!isTouchEnabled()) return false;
    // An axis on which the content fits has no slack and refuses the drag, which leaves it to a
    // scroll view further out.
    const Vec2 slack = -getLowestPosition();
    return (direction_ != Direction::Vertical && slack.x > 0 && std::abs(travel.x) > kDragThreshold) ||
           (direction_ != Direction::Horizontal && slack.y > 0 && std::abs(travel.y) > kDragThreshold);
}

void ScrollView::beginDrag() {
    // Must come before held_ is set, since stopGliding() does nothing while held, and before the
    // timer of the same name is scheduled.
    stopScrolling();
    held_ = true;
    draggedThisFrame_ = {};
    schedule(kGlideTimer, 0, [this](float dt) { glide(dt); });
}

void ScrollView::drag(Vec2 fromWorld, Vec2 toWorld) {
    Vec2 step = convertToNodeSpace(toWorld) - convertToNodeSpace(fromWorld);
    if (direction_ == Direction::Vertical) step.x = 0;
    if (direction_ == Direction::Horizontal) step.y = 0;
    draggedThisFrame_ += step;
    inner_->setPosition(clampPosition(inner_->getPosition() + step));
}

void ScrollView::endDrag() {
    // The timer stays scheduled: its next call finds the view released and starts the glide.
    held_ = false;
}

void ScrollView::glide(float dt) {
    if (held_) {
        const Vec2 fingerVelocity = std::exchange(draggedThisFrame_, {}) / dt;
        // A running average: at 1/60 s a frame counts for about 28 percent, and from 0.06 s on it
        // replaces the old speed. Frames without movement pull the speed to 0, so a finger that
        // rests before lifting causes little glide.
        velocity_ += (fingerVelocity - velocity_) * std::min(dt / kVelocityMemory, 1.f);
        return;
    }
    if (velocity_.length() < kRestingSpeed) return stopGliding();
    inner_->setPosition(clampPosition(inner_->getPosition() + velocity_ * dt));
    // Exponential decay makes the slowdown independent of the frame rate. A glide that starts at
    // 1000 points per second covers about 300 points.
    velocity_ = velocity_ * std::exp(-dt / kGlideSeconds);
}

}  // namespace engine::ui
