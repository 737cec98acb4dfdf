/*
 * Routes touches, key changes and typed text to the listeners in a node tree. Each event first
 * collects a list of claims, a node reference plus a listener id, and looks each one up again just
 * before calling it, so callbacks may change the tree or its listeners. A finger is offered to
 * listeners when it goes down; those that accept are stored with it and alone receive its later
 * phases. Keys and text go to every listener that can hear.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

bool canHear(const Node& node) {
    return node.isRunning() && !node.isPaused();
}

// Children with a negative local z come before their parent and the rest after it, recursively.
void forEachInDrawingOrder(Node& node, const std::function<void(Node&)>& call) {
    // Sorts a copy: the tree itself is put in order only when it is drawn.
    std::vector<Node*> children(node.getChildren().begin(), node.getChildren().end());
    std::ranges::sort(children, Node::isDrawnBefore);
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child) forEachInDrawingOrder(**child, call);
    call(node);
    for (; child != children.end(); ++child) forEachInDrawingOrder(**child, call);
}

}  // namespace

std::vector<RefPtr<Node>> InputDispatcher::getListeningNodes() const {
    std::vector<RefPtr<Node>> nodes;
    if (!root_) return nodes;
    forEachInDrawingOrder(*root_, [&nodes](Node& node) {
        if (!node.listeners_.empty()) nodes.emplace_back(&node);
    });
    std::ranges::reverse(nodes);
    // The list now runs from last drawn to first. A stable sort keeps that order among nodes of
    // equal global z.
    std::ranges::stable_sort(nodes, std::greater(), [](const RefPtr<Node>& node) { return node->getGlobalZOrder(); });
    return nodes;
}

std::vector<InputDispatcher::Claim> InputDispatcher::collectListeners() const {
    std::vector<Claim> listeners;
    for (const auto& node : getListeningNodes()) {
        for (const auto& listener : node->listeners_) listeners.push_back({node, listener.id});
    }
    return listeners;
}

// Answers a copy, so a callback can remove its own listener while it is running.
Node::Listener InputDispatcher::resolve(const Claim& claim) {
    const auto listener = std::ranges::find(claim.node->listeners_, claim.listener, &Node::Listener::id);
    return listener == claim.node->listeners_.end() ? Node::Listener{} : *listener;
}

void InputDispatcher::touch(TouchPhase phase, int id, Vec2 worldLocation) {
    if (phase == TouchPhase::Began) return beginTouch(id, worldLocation);
    const auto entry = fingers_.find(id);
    if (entry == fingers_.end()) return;
    // `exchange` stores the new location and yields the old one, which becomes `previous`.
    entry->second.touch.previous = std::exchange(entry->second.touch.location, worldLocation);
    // Copied, and erased if the finger is gone, before any callback runs: a callback may change
    // `fingers_` through this dispatcher.
    const Finger finger = entry->second;
    if (phase != TouchPhase::Moved) fingers_.erase(entry);
    notify(finger, phase);
}

void InputDispatcher::beginTouch(int id, Vec2 location) {
    touch(TouchPhase::Cancelled, id, location);  // in case this finger's release was lost
    Finger finger{{id, location, location, location}, {}};
    for (const Claim& claim : collectListeners()) {
        const auto listener = resolve(claim).touch;
        // `began` is tested last because calling it has effects; it must not run for a node that
        // cannot hear.
        if (!listener || !listener->began || !canHear(*claim.node) || !listener->began(finger.touch)) continue;
        finger.claims.push_back(claim);
        // A listener that takes the finger without swallowing it lets later ones claim it too.
        if (listener->swallows) break;
    }
    fingers_[id] = std::move(finger);
}

void InputDispatcher::notify(const Finger& finger, TouchPhase phase) {
    for (const Claim& claim : finger.claims) {
        const auto listener = resolve(claim).touch;
        if (!listener || !claim.node->isRunning()) continue;
        // A paused node must not act, but it has to learn that its finger is gone.
        const bool paused = claim.node->isPaused();
        if (phase == TouchPhase::Moved && paused) continue;
        // A finger lifted while its node is paused is reported as cancelled, not ended.
        const auto& callback = phase == TouchPhase::Moved              ? listener->moved
                               : phase == TouchPhase::Ended && !paused ? listener->ended
                                                                       : listener->cancelled;
        if (callback) callback(finger.touch);
    }
}

void InputDispatcher::cancelTouches() {
    // The map is emptied first, so callbacks find no finger still down.
    for (const auto& [id, finger] : std::exchange(fingers_, {})) notify(finger, TouchPhase::Cancelled);
}

void InputDispatcher::forEachKeyListener(const std::function<void(const KeyListener&)>& call) const {
    for (const Claim& claim : collectListeners()) {
        const auto listener = resolve(claim).key;
        // Checked at call time, since an earlier callback may have paused or removed this node.
        if (listener && canHear(*claim.node)) call(*listener);
    }
}

void InputDispatcher::key(Key key, bool pressed) {
    // True only if the set changed, so a repeated press or a release without a press stops here.
    const bool changed = pressed ? keysDown_.insert(key).second : keysDown_.erase(key) > 0;
    if (!changed) return;
    forEachKeyListener([key, pressed](const KeyListener& listener) {
        if (const auto& callback = pressed ? listener.pressed : listener.released) callback(key);
    });
}

void InputDispatcher::type(const std::string& text) {
    forEachKeyListener([&text](const KeyListener& listener) {
        if (listener.typed) listener.typed(text);
    });
}

void InputDispatcher::releaseAll() {
    cancelTouches();
    while (!keysDown_.empty()) key(*keysDown_.begin(), false);
}

void InputDispatcher::setRoot(Node* root) {
    // Keys are not released here: one held across the change sends its release to the new tree.
    cancelTouches();
    root_ = root;
}

}  // namespace engine
