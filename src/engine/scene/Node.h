#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"

namespace engine {

class NodeActivity;
class Renderer;

/// One element of the scene tree. A parent owns its children. A node that is removed lives to the end of the frame,
/// and a node stays alive during its own callbacks.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    // ---- Placement ----

    /// The x and y setters and all move actions come through here. `Node::setPosition` bypasses an override.
    virtual void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    /// Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    /// The point, as a fraction of the content size, that sits at the position and that the node turns about.
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    /// When set, the lower left corner sits at the position; the node still scales and turns about its anchor.
    void setIgnoreAnchorForPosition(bool ignore);
    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize_; }

    const Affine& getNodeToParent() const;
    Affine getNodeToWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorld().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getNodeToWorld().inverse().apply(world); }
    /// In the parent's space.
    virtual Rect getBoundingBox() const;
    Rect getWorldBox() const { return getNodeToWorld().apply(Rect({}, contentSize_)); }

    // ---- Looks ----

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    /// Clamped to 0..255.
    void setOpacity(int opacity);
    int getOpacity() const { return opacity_; }
    void setColor(Color3 color);
    Color3 getColor() const { return color_; }
    /// Whether the children are faded, or tinted, along with this node. Both start off.
    void setCascadeOpacityEnabled(bool cascade);
    void setCascadeColorEnabled(bool cascade);
    /// Colour and opacity with what the ancestors cascade: what `draw` should use.
    Color4 getDisplayedColor() const { return displayed_; }

    /// Siblings are drawn by z, then by arrival; negative z is drawn behind the parent. A change counts as arriving.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    /// Lifts this node alone, not its children, above everything of a lower global z, for drawing and for touches.
    virtual void setGlobalZOrder(float z) { globalZ_ = z; }
    float getGlobalZOrder() const { return globalZ_; }

    // ---- Tree ----

    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    /// Null, or a node that has a parent already, is logged as an error and not added.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z, std::string name);
    /// Removing an absent child is harmless. `cleanup` stops the actions and timers of the child's whole tree.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildren();
    void removeChildByName(std::string_view name);
    void removeChildByTag(int tag);
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return parent_; }
    /// In order of arrival until the next draw sorts them.
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    int getChildrenCount() const { return static_cast<int>(children_.size()); }
    /// Changes whenever a child arrives or leaves or the order of the children changes. A value that one node has had
    /// is never taken by another, so it also tells one node from another that came to live at the same address.
    uint64_t getChildrenVersion() const { return childrenVersion_; }
    /// Direct children only, first match; null when there is none.
    virtual Node* getChildByName(std::string_view name) const;
    virtual Node* getChildByTag(int tag) const;
    template <typename T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    template <typename T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    void sortChildren();
    /// The order of two siblings.
    static bool isDrawnBefore(const Node* first, const Node* second);

    // ---- Life ----

    /// Overrides call the base. `onEnter` comes when the node joins the running scene, or as a transition begins.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    bool isRunning() const { return running_; }
    /// Stops the actions and timers of this whole tree.
    void cleanup();

    /// Holds this node's timers, actions and listeners, not its children's. Entering a scene resumes.
    virtual void pause() { paused_ = true; }
    virtual void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // ---- Actions and timers. Those started off-scene wait for entry. ----

    /// Answers the action.
    Action* runAction(const ActionPtr& action, int tag = kNoTag);
    void stopActionByTag(int tag);
    void stopAllActions();
    int getNumberOfRunningActions() const;

    /// Calls back with the elapsed time whenever `interval` has passed, at most once a frame. Scheduling a key that is
    /// in use changes only its interval.
    void schedule(std::string_view key, float interval, std::function<void(float)> callback);
    /// Scheduling a key that is still pending keeps its deadline. Equal delays fire in order.
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    void unscheduleAll();
    /// Has `update` called every frame, after the actions and before the timers.
    void scheduleUpdate();
    virtual void update(float /*dt*/) {}

    // ---- Input. Listeners live as long as the node and hear only while it is in the running scene. ----

    ListenerId addTouchListener(TouchListener listener);
    ListenerId addKeyListener(KeyListener listener);
    /// Removing a listener twice is harmless.
    void removeListener(ListenerId id);

    // ---- Drawing ----

    /// Draws this tree, unless it is hidden.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    /// Draws this node alone, in its own space.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}
    /// Takes the place of `draw` when the renderer keeps nothing: what drawing needs that every frame should pay for,
    /// whether or not it is shown, such as a rig's pose. Such a walk goes only where `requestPreparing` asked it to.
    virtual void prepareToDraw() {}
    /// The words that this node shows, for tools.
    virtual std::string getShownText() const { return {}; }

protected:
    /// Every `addChild` ends here; a container can pass the child on to an inner node.
    virtual void attachChild(Node* child);
    /// The children behind, `draw`, then the children in front: the body of `visit`, for overrides that wrap it.
    void drawTree(Renderer& renderer, const Affine& toWorld);
    /// Has the next walk into a renderer that keeps nothing come down to this node and call `prepareToDraw`. Asked
    /// during that call, it has the walk after that come again.
    void requestPreparing();
    /// For a node whose `visit` has work to do in every frame: the walk comes down to it always.
    void prepareEveryFrame() { preparedEveryFrame_ = true; }

private:
    friend class InputDispatcher;
    friend class NodeActivity;

    struct Listener {
        ListenerId id = 0;
        std::shared_ptr<const TouchListener> touch;
        std::shared_ptr<const KeyListener> key;
    };

    NodeActivity& activity();
    ListenerId addListener(Listener listener);
    void forEachChild(void (*call)(Node&));
    void refreshDisplayedColor();
    void prepareTree(Renderer& renderer, const Affine& toWorld);

    // What the walks over the tree and the actions read of every node comes first, so that a node they pass costs
    // them as few cache lines as can be.
    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::unique_ptr<NodeActivity> activity_;
    int localZ_ = 0;
    bool visible_ = true;
    bool running_ = false;
    bool paused_ = false;
    bool childrenUnsorted_ = false;
    /// Its z or arrival has changed since its parent last sorted its children.
    bool reordered_ = false;
    /// This node or one below it waits for the walk that only prepares; its ancestors then wait too.
    bool preparePending_ = true;
    bool preparedEveryFrame_ = false;
    bool transitionFinished_ = false;
    uint64_t arrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    mutable Affine toParent_;
    mutable bool toParentStale_ = false;
    bool ignoreAnchor_ = false;

    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    uint8_t opacity_ = 255;
    Color3 color_;
    Color4 displayed_;

    float globalZ_ = 0;
    uint64_t childrenVersion_ = 0;
    int tag_ = kNoTag;
    std::string name_;
    std::vector<Listener> listeners_;
};

}  // namespace engine
