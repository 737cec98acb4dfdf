#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace engine {

/// Hands touches and keys to the listeners of the running scene's nodes: highest global z first, then in reverse
/// drawing order. Paused nodes hear nothing. Hidden nodes do hear; a widget ignores touches while it is hidden.
class InputDispatcher {
public:
    void touch(TouchPhase phase, int id, Vec2 worldLocation);
    /// A press of a key that is already down is ignored.
    void key(Key key, bool pressed);
    void type(const std::string& text);
    /// Cancels every finger and releases every key, as when the window loses the focus.
    void releaseAll();

    /// Sets the tree that hears input; null switches all input off. Fingers that are down are cancelled.
    void setRoot(Node* root);
    /// The nodes that have listeners, in the order in which they are asked.
    std::vector<RefPtr<Node>> getListeningNodes() const;

private:
    struct Claim {
        RefPtr<Node> node;
        ListenerId listener;
    };
    struct Finger {
        Touch touch;
        std::vector<Claim> claims;
    };

    /// Callbacks may add and remove listeners, so each event works on a list made beforehand.
    std::vector<Claim> collectListeners() const;
    /// Empty when the listener has been removed meanwhile.
    static Node::Listener resolve(const Claim& claim);
    void beginTouch(int id, Vec2 location);
    void cancelTouches();
    static void notify(const Finger& finger, TouchPhase phase);
    void forEachKeyListener(const std::function<void(const KeyListener&)>& call) const;

    RefPtr<Node> root_;
    std::map<int, Finger> fingers_;
    std::set<Key> keysDown_;
};

}  // namespace engine
