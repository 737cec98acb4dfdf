#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine::ui {

class ScrollView;

enum class TouchEventType { Began, Moved, Ended, Canceled };

/// A node that can take touches, anchored at its centre. While it is visible, enabled and touch-enabled it swallows
/// every touch that begins in its box, handler or not. Only buttons, check boxes, sliders, text fields and scroll
/// views start touch-enabled. Colour and opacity pass on to its children.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;
    static constexpr const char* kKind = "widget";

    Widget();

    /// Replaces the handler. A release outside the box, or after dragging a scroll view, is `Canceled`.
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    /// Replaces the handler by one that acts on `Ended` alone.
    void onClick(std::function<void()> action);

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// A button that is not bright shows its disabled picture but still takes touches.
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    /// Whether a finger is down on it.
    bool isHighlighted() const { return highlighted_; }

    /// World points of the current or last touch.
    Vec2 getTouchBeganPosition() const { return touchBegan_; }
    Vec2 getTouchMovePosition() const { return touchMoved_; }
    /// Whether a touch that began there, and that nothing above took, would be taken. What is scrolled out of its
    /// scroll view is out of reach.
    bool takesTouchAt(Vec2 worldPoint) const;

    /// At first a widget is as large as its picture or text and `setContentSize` is only remembered. A fixed size
    /// turns that adaptation off for good: the widget keeps the size it is given and stretches the picture. Layouts
    /// always keep their size.
    void setFixedSize(Size size);
    void setContentSize(Size size) override;

    void draw(Renderer& renderer, const Affine& toWorld) override;
    void onExit() override;

protected:
    /// A part is a node that makes up the widget's look. It is not a child: it draws at the widget's global z,
    /// under the children, and takes the widget's colour and opacity on top of its own.
    template <class T>
    T* addPart(T* part) {
        parts_.emplace_back(part);
        return part;
    }

    /// The size to take while adapting; none for a widget that has no natural size.
    virtual std::optional<Size> getNaturalSize() const { return std::nullopt; }
    /// Call after the natural size has changed.
    void refreshSize();
    bool isAdapting() const { return adapting_; }
    /// Stretches a part over the whole box.
    void fillBox(Node* part) const;
    virtual void layOutParts() {}
    /// The enabled, bright or highlighted state has changed.
    virtual void refreshLook() {}
    /// Called for each step of a touch, before the handler.
    virtual void handleTouch(TouchEventType /*type*/, Vec2 /*worldPoint*/) {}
    /// Whether a drag that starts here is for this widget rather than for a scroll view around it.
    virtual bool keepsDrags() const { return false; }

private:
    bool contains(Vec2 worldPoint) const;
    bool beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch, bool cancelled);
    void dropTouch();
    void setHighlighted(bool highlighted);
    void notify(TouchEventType type, Vec2 worldPoint);

    std::vector<RefPtr<Node>> parts_;
    TouchCallback touchCallback_;
    std::optional<Size> fixedSize_;
    Vec2 touchBegan_;
    Vec2 touchMoved_;
    std::optional<int> finger_;  ///< The newest finger down; earlier ones are swallowed but no longer heard.
    RefPtr<ScrollView> dragged_;
    ListenerId listener_ = 0;
    bool touchEnabled_ = false;
    bool adapting_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
};

}  // namespace engine::ui
