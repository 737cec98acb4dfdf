#pragma once

#include "engine/ui/Layout.h"

namespace engine::ui {

/// A clipped window on a larger inner container, dragged by touches on it or on any widget inside it.
/// Adding, removing and looking up children all work on the inner container; `getChildren` alone does not.
class ScrollView : public Layout {
public:
    enum class Direction { Vertical, Horizontal, Both };
    static constexpr const char* kKind = "scroll view";

    static ScrollView* create(Size size = {});

    ScrollView();

    virtual void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    Layout* getInnerContainer() const { return inner_; }
    /// Never smaller than the view. The container's top left corner stays where it is, as far as it can.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    /// Of the container's bottom left corner in the view, so 0 or less. Clamped; stops any scrolling.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }

    /// An attenuated scroll slows down towards its end.
    void scrollToTop(float seconds, bool attenuated = false);
    void scrollToBottom(float seconds, bool attenuated = false);
    void scrollToLeft(float seconds, bool attenuated = false);
    /// Jumps the least distance that shows all of a node inside the view.
    void reveal(const Node* node);

    void removeChild(Node* child, bool cleanup = true) override { inner_->removeChild(child, cleanup); }
    void removeAllChildren() override { inner_->removeAllChildren(); }
    Node* getChildByName(std::string_view name) const override { return inner_->getChildByName(name); }
    Node* getChildByTag(int tag) const override { return inner_->getChildByTag(tag); }
    using Node::getChildByName;
    using Node::getChildByTag;

protected:
    void layOutParts() override;
    void attachChild(Node* child) override { inner_->addChild(child); }

private:
    friend class Widget;

    /// Whether a finger that has travelled so far (world points) drags this view rather than taps in it.
    bool isDrag(Vec2 travel) const;
    void beginDrag();
    void drag(Vec2 fromWorld, Vec2 toWorld);
    void endDrag();
    void glide(float dt);
    void scrollTo(Vec2 position, float seconds, bool attenuated);
    void stopGliding();
    void stopScrolling();
    Vec2 getLowestPosition() const;
    Vec2 clampPosition(Vec2 position) const;

    Layout* inner_;
    Size wantedInnerSize_;
    Size lastViewSize_;
    Direction direction_ = Direction::Vertical;
    Vec2 velocity_;
    Vec2 draggedThisFrame_;
    bool held_ = false;
};

}  // namespace engine::ui
