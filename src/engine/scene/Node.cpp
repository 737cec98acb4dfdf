/*
 * Keeps the scene tree: placement, inherited colour, order of children, entering and leaving, and
 * the walk that draws. Setters mostly mark things stale, and the work is done when a matrix is
 * asked for or a walk comes by; colours are the exception and are pushed down at once. A walk
 * sorts a node's children, then visits those of negative z, the node itself and the rest. When the
 * renderer keeps nothing, the walk follows the `preparePending_` flags instead and skips subtrees
 * without one. Actions and timers are passed on to a `NodeActivity`, made on first use.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/NodeActivity.h"

namespace engine {
namespace {

// These counters are shared by all nodes and raised before use, so 0 means that nothing has been
// given out yet. They are plain integers, so trees must not be changed from several threads at
// once.
uint64_t lastArrival = 0;
uint64_t lastChildrenVersion = 0;
ListenerId lastListenerId = 0;

}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child that someone else still holds outlives this node and must not point back to it.
    for (const auto& child : children_) child->parent_ = nullptr;
    // What the actions and timers hold goes before everything else of the node, as it always has.
    activity_.reset();
}

// ---- Placement ----

void Node::setPosition(Vec2 position) {
    position_ = position;
    toParentStale_ = true;
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    toParentStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    toParentStale_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    toParentStale_ = true;
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    toParentStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    toParentStale_ = true;
}

const Affine& Node::getNodeToParent() const {
    // The setters of position, scale, rotation, anchor and content size all raise this flag. A new
    // field that affects the matrix has to do so too.
    if (std::exchange(toParentStale_, false)) {
        const Vec2 pivot(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
        // The pivot is moved to the origin first, then placed. With size 100 by 40 and anchor
        // (0.5, 0.5) the pivot is (50, 20): at position (200, 100) the lower left corner lands on
        // (150, 80). Ignoring the anchor adds the pivot back, so the corner lands on (200, 100).
        toParent_ = Affine::placement(ignoreAnchor_ ? position_ + pivot : position_, rotation_, scaleX_, scaleY_) *
                    Affine::translation(-pivot);
    }
    return toParent_;
}

Affine Node::getNodeToWorld() const {
    return parent_ ? parent_->getNodeToWorld() * getNodeToParent() : getNodeToParent();
}

Rect Node::getBoundingBox() const {
    return getNodeToParent().apply(Rect({}, contentSize_));
}

// ---- Looks ----

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

void Node::setOpacity(int opacity) {
    opacity_ = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
    refreshDisplayedColor();
}

void Node::setColor(Color3 color) {
    color_ = color;
    refreshDisplayedColor();
}

void Node::setCascadeOpacityEnabled(bool cascade) {
    cascadeOpacity_ = cascade;
    // The children are refreshed directly, since this node's own displayed colour does not change
    // and its refresh would stop early.
    for (const auto& child : children_) child->refreshDisplayedColor();
}

void Node::setCascadeColorEnabled(bool cascade) {
    cascadeColor_ = cascade;
    for (const auto& child : children_) child->refreshDisplayedColor();
}

void Node::refreshDisplayedColor() {
    const Color3 tint = parent_ && parent_->cascadeColor_ ? parent_->displayed_.rgb() : colors::kWhite;
    const int fade = parent_ && parent_->cascadeOpacity_ ? parent_->displayed_.a : 255;
    // Opacities multiply, rounding down: 128 under a cascading parent of 128 gives 128 * 128 / 255
    // = 64.
    const Color4 displayed(color_ * tint, static_cast<uint8_t>(opacity_ * fade / 255));
    // An unchanged result ends the descent, as the children have already taken this value into
    // account.
    if (std::exchange(displayed_, displayed) == displayed) return;
    if (!cascadeColor_ && !cascadeOpacity_) return;
    for (const auto& child : children_) child->refreshDisplayedColor();
}

void Node::setLocalZOrder(int z) {
    if (std::exchange(localZ_, z) == z) return;
    // Counts as a new arrival: of three siblings at z 0, the first, moved to 1 and back to 0, is
    // now drawn last.
    arrival_ = ++lastArrival;
    reordered_ = true;
    if (parent_) {
        parent_->childrenUnsorted_ = true;
        // Sorting happens in the walk, and the walk that only prepares would pass the parent by
        // unless asked.
        parent_->requestPreparing();
    }
}

// ---- Tree ----

void Node::addChild(Node* child) {
    if (!child) return logError("a null child was added to node \"{}\"", name_);
    if (child->parent_) return logError("node \"{}\" was added to a second parent", child->name_);
    attachChild(child);
}

void Node::addChild(Node* child, int z) {
    // Set before the child is attached, so it enters with its z, and by the other overloads its
    // tag or name, in place.
    if (child) child->setLocalZOrder(z);
    addChild(child);
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->setTag(tag);
    addChild(child, z);
}

void Node::addChild(Node* child, int z, std::string name) {
    if (child) child->setName(std::move(name));
    addChild(child, z);
}

void Node::attachChild(Node* child) {
    children_.emplace_back(child);
    childrenVersion_ = ++lastChildrenVersion;
    childrenUnsorted_ = true;
    requestPreparing();
    // The links and the displayed colour are complete before `onEnter` runs, so the child can use
    // its parent there.
    child->parent_ = this;
    child->arrival_ = ++lastArrival;
    child->reordered_ = true;
    child->refreshDisplayedColor();
    if (running_) child->onEnter();
    // Asks the child again whether it is running, since its `onEnter` may have removed it. If this
    // node's own transition is not finished, the child hears of it later, along with its siblings.
    if (transitionFinished_ && child->running_) child->onEnterTransitionDidFinish();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // Hands one reference to the autorelease pool, so the child survives losing its place in
    // `children_`, even when this is called from its own callback.
    child->retain();
    child->autorelease();
    // Runs while the child is still linked, so `onExit` can still reach its parent and siblings.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    if (child->parent_ != this) return;  // its onExit removed it
    child->parent_ = nullptr;
    std::erase_if(children_, [child](const RefPtr<Node>& each) { return each.get() == child; });
    childrenVersion_ = ++lastChildrenVersion;
}

// Looks at the list afresh each time round, so children that an `onExit` adds are removed as well.
// The qualified call bypasses overrides of `removeChild`.
void Node::removeAllChildren() {
    while (!children_.empty()) Node::removeChild(children_.back());
}

void Node::removeChildByName(std::string_view name) {
    removeChild(getChildByName(name));
}

void Node::removeChildByTag(int tag) {
    removeChild(getChildByTag(tag));
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByName(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

bool Node::isDrawnBefore(const Node* first, const Node* second) {
    return std::tie(first->localZ_, first->arrival_) < std::tie(second->localZ_, second->arrival_);
}

// The children whose order has not changed since the last sort are still in order among themselves, so only the
// others need sorting, to be merged in. Since no two siblings arrived at once, there is just one order to end in.
void Node::sortChildren() {
    if (!std::exchange(childrenUnsorted_, false)) return;
    // Children appended at the same z are in order already; they need no moving, and the version
    // stays as it is.
    const bool sorted = std::ranges::is_sorted(children_, isDrawnBefore);
    const auto moved = sorted ? children_.end()
                              : std::stable_partition(children_.begin(), children_.end(),
                                                      [](const RefPtr<Node>& child) { return !child->reordered_; });
    // Cleared after the partition, which reads the flags, and also when nothing moved; a flag left
    // standing would make the next sort treat the child as moved. For A, B, C with A raised to z
    // 3, the partition gives B, C, then A, and the merge leaves that order.
    for (const auto& child : children_) child->reordered_ = false;
    if (sorted) return;
    std::sort(moved, children_.end(), isDrawnBefore);
    std::inplace_merge(children_.begin(), moved, children_.end(), isDrawnBefore);
    childrenVersion_ = ++lastChildrenVersion;
}

// ---- Life ----

void Node::forEachChild(void (*call)(Node&)) {
    // A copy, since the call may add and remove children.
    for (const auto& child : std::vector(children_)) {
        // A child that an earlier call removed is skipped; the copy still holds it, so the test is
        // valid.
        if (child->parent_ == this) call(*child);
    }
}

void Node::onEnter() {
    // Set before the children are told. A child added during this then enters through
    // `attachChild`, and the `running_` test below keeps it from entering twice.
    running_ = true;
    paused_ = false;
    forEachChild([](Node& child) {
        if (!child.running_) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    forEachChild([](Node& child) {
        if (!child.transitionFinished_) child.onEnterTransitionDidFinish();
    });
}

void Node::onExit() {
    // Set first, so that a child added while leaving does not enter.
    running_ = false;
    transitionFinished_ = false;
    forEachChild([](Node& child) {
        if (child.running_) child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    // Children and listeners stay attached; just the activity ends, all the way down.
    for (const auto& child : children_) child->cleanup();
}

// ---- Actions and timers ----

NodeActivity& Node::activity() {
    // Stopping and asking test the pointer themselves, so they do not create an activity for a
    // node that has none.
    if (!activity_) activity_ = std::make_unique<NodeActivity>(*this);
    return *activity_;
}

Action* Node::runAction(const ActionPtr& action, int tag) {
    if (action) activity().runAction(action, tag);
    return action;
}

void Node::stopActionByTag(int tag) {
    if (activity_) activity_->stopActionByTag(tag);
}

void Node::stopAllActions() {
    if (activity_) activity_->stopAllActions();
}

int Node::getNumberOfRunningActions() const {
    return activity_ ? activity_->countActions() : 0;
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> callback) {
    activity().schedule(key, interval, true, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    // The wrapper drops the elapsed time, which a one-time callback does not take.
    activity().schedule(key, delay, false, [callback = std::move(callback)](float) { callback(); });
}

void Node::unschedule(std::string_view key) {
    if (activity_) activity_->unschedule(key);
}

bool Node::isScheduled(std::string_view key) const {
    return activity_ && activity_->isScheduled(key);
}

void Node::unscheduleAll() {
    if (activity_) activity_->unscheduleAll();
}

void Node::scheduleUpdate() {
    activity().setUpdating(true);
}

// ---- Input ----

ListenerId Node::addListener(Listener listener) {
    // Ids start at 1 and are not shared between nodes, so removing an id from the wrong node does
    // nothing.
    listener.id = ++lastListenerId;
    return listeners_.emplace_back(std::move(listener)).id;
}

ListenerId Node::addTouchListener(TouchListener listener) {
    return addListener({.touch = std::make_shared<TouchListener>(std::move(listener))});
}

ListenerId Node::addKeyListener(KeyListener listener) {
    return addListener({.key = std::make_shared<KeyListener>(std::move(listener))});
}

void Node::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

// ---- Drawing ----

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!visible_) return;
    // Where nothing is kept, nothing needs to know where it would have been drawn.
    if (renderer.discardsDrawing()) return prepareTree(renderer, parentToWorld);
    drawTree(renderer, parentToWorld * getNodeToParent());
}

void Node::requestPreparing() {
    // The climb can stop at a node already waiting, because its ancestors then wait too. Any code
    // that sets or clears the flag must keep that true.
    for (Node* node = this; node && !node->preparePending_; node = node->parent_) node->preparePending_ = true;
}

// A walk that draws nothing only sorts children and prepares what asked for it, so it leaves out every subtree where
// nothing has asked since it last came by. A hidden subtree keeps waiting, and so do its ancestors.
void Node::prepareTree(Renderer& renderer, const Affine& toWorld) {
    // Cleared before the walk goes down, so that a request made during it can climb through here
    // again.
    if (!std::exchange(preparePending_, false)) return;
    sortChildren();
    bool pending = preparedEveryFrame_;
    const auto prepare = [&](Node& child) {
        if (!child.preparePending_) return;
        child.visit(renderer, toWorld);
        // A child still waiting after its visit is hidden or has asked again, and either way this
        // node must wait with it.
        pending = pending || child.preparePending_;
    };
    // Counts by index, since a callback may add children and so move the vector's storage.
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) prepare(*children_[i]);
    prepareToDraw();
    for (; i < children_.size(); ++i) prepare(*children_[i]);
    // Whatever asked again during the walk has set the flag already.
    preparePending_ = preparePending_ || pending;
}

void Node::drawTree(Renderer& renderer, const Affine& toWorld) {
    // Overrides of `visit` can call this directly, without the test in `visit`. When drawing for
    // real, `preparePending_` is left alone for the next walk that only prepares.
    if (renderer.discardsDrawing()) return prepareTree(renderer, toWorld);
    sortChildren();
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) children_[i]->visit(renderer, toWorld);
    // Set after the children behind, as each of them sets its own global z.
    renderer.setGlobalZ(globalZ_);
    draw(renderer, toWorld);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld);
}

}  // namespace engine
