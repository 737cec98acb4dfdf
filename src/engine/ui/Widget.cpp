/*
 * Gives nodes a size, drawable parts and touch handling. Size changes meet in refreshSize(), which
 * picks the natural or the given size and then lays out the parts. A touch belongs to one widget
 * from beginTouch() to endTouch(), but on the way it may turn into a drag of a scroll view around
 * the widget or of the widget itself. From then on it can no longer end as a click.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/ScrollView.h"

namespace engine::ui {
namespace {

/// The scroll views from `node` outwards.
std::vector<ScrollView*> findScrollViews(Node* node) {
    std::vector<ScrollView*> views;
    for (; node; node = node->getParent()) {
        if (auto* view = dynamic_cast<ScrollView*>(node)) views.push_back(view);
    }
    return views;
}

/// A part has no parent to inherit from, so it borrows the widget's tint for the moment of drawing.
void drawTinted(Node& part, Color4 tint, Renderer& renderer, const Affine& widgetToWorld) {
    const Color3 color = part.getColor();
    const int opacity = part.getOpacity();
    part.setColor(color * tint.rgb());
    // Opacities multiply: a part at 128 in a widget at 128 is drawn at about 64. The part's own
    // values are put back after drawing, or the tint would build up from frame to frame.
    part.setOpacity(opacity * tint.a / 255);
    part.draw(renderer, widgetToWorld * part.getNodeToParent());
    part.setColor(color);
    part.setOpacity(opacity);
}

}  // namespace

Widget::Widget() {
    setAnchorPoint(kAnchorCenter);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

// ---- State ----

void Widget::onClick(std::function<void()> action) {
    addTouchEventListener([action = std::move(action)](Widget*, TouchEventType type) {
        if (type == TouchEventType::Ended && action) action();
    });
}

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    // The listener is added once and stays; a disabled widget turns touches down in
    // takesTouchAt().
    if (!enabled || listener_ != 0) return;
    listener_ = addTouchListener({
        .began = [this](const Touch& touch) { return beginTouch(touch); },
        .moved = [this](const Touch& touch) { moveTouch(touch); },
        .ended = [this](const Touch& touch) { endTouch(touch, false); },
        .cancelled = [this](const Touch& touch) { endTouch(touch, true); },
    });
}

void Widget::setBright(bool bright) {
    bright_ = bright;
    refreshLook();
}

void Widget::setHighlighted(bool highlighted) {
    if (std::exchange(highlighted_, highlighted) != highlighted) refreshLook();
}

// ---- Size ----

void Widget::setFixedSize(Size size) {
    adapting_ = false;
    setContentSize(size);
}

void Widget::setContentSize(Size size) {
    fixedSize_ = size;
    refreshSize();
}

void Widget::refreshSize() {
    // Without a given size even a widget that no longer adapts asks for its natural one; if there
    // is none either, the size is 0.
    const std::optional<Size> natural = adapting_ || !fixedSize_ ? getNaturalSize() : std::nullopt;
    // Calling the override instead would come straight back here.
    Node::setContentSize(natural.value_or(fixedSize_.value_or(Size())));
    layOutParts();
}

void Widget::fillBox(Node* part) const {
    part->setContentSize(getContentSize());
    part->setPosition(getContentSize().center());
}

void Widget::draw(Renderer& renderer, const Affine& toWorld) {
    for (Node* part : parts_) {
        if (part->isVisible()) drawTinted(*part, getDisplayedColor(), renderer, toWorld);
    }
}

// ---- Touches ----

bool Widget::contains(Vec2 worldPoint) const {
    return Rect({}, getContentSize()).contains(convertToNodeSpace(worldPoint));
}

bool Widget::takesTouchAt(Vec2 worldPoint) const {
    if (!touchEnabled_ || !contains(worldPoint) || !isVisibleInTree()) return false;
    // Every scroll view around the widget must contain the point, since each of them clips what it
    // shows.
    return std::ranges::all_of(findScrollViews(getParent()), [&](Widget* view) { return view->contains(worldPoint); });
}

bool Widget::beginTouch(const Touch& touch) {
    if (!takesTouchAt(touch.location)) return false;
    // Ends a drag by an earlier finger first, because a view that is still held would ignore
    // stopGliding() below.
    dropTouch();
    for (ScrollView* view : findScrollViews(this)) view->stopGliding();
    finger_ = touch.id;
    touchBegan_ = touchMoved_ = touch.location;
    setHighlighted(true);
    notify(TouchEventType::Began, touch.location);
    return true;
}

void Widget::moveTouch(const Touch& touch) {
    if (finger_ != touch.id) return;
    if (dragged_) {
        dragged_->drag(touchMoved_, touch.location);
    } else if (!keepsDrags()) {
        // Goes from the inside out, so the innermost view that can scroll along this movement gets
        // the drag.
        for (ScrollView* view : findScrollViews(this)) {
            if (!view->isDrag(touch.location - touchBegan_)) continue;
            dragged_ = view;
            view->beginDrag();
            // Starts from where the touch began, so the content catches up with the distance spent
            // on passing the threshold.
            view->drag(touchBegan_, touch.location);
            break;
        }
    }
    touchMoved_ = touch.location;
    setHighlighted(!dragged_ && contains(touch.location));
    notify(TouchEventType::Moved, touch.location);
}

void Widget::endTouch(const Touch& touch, bool cancelled) {
    if (finger_ != touch.id) return;
    // Settled before dropTouch(), which forgets the drag.
    const bool clicked = !cancelled && !dragged_ && takesTouchAt(touch.location);
    dropTouch();
    notify(clicked ? TouchEventType::Ended : TouchEventType::Canceled, touch.location);
}

void Widget::dropTouch() {
    // Releases the view in every case, be it a lift, a cancel, a newer finger or leaving the
    // scene; it would otherwise stay held and never glide or stop.
    if (dragged_) dragged_->endDrag();
    dragged_.reset();
    finger_.reset();
    setHighlighted(false);
}

void Widget::notify(TouchEventType type, Vec2 worldPoint) {
    handleTouch(type, worldPoint);
    // A copy, because a handler may replace itself.
    if (const TouchCallback callback = touchCallback_) callback(this, type);
}

void Widget::onExit() {
    dropTouch();
    Node::onExit();
}

}  // namespace engine::ui
