#pragma once

#include <string>
#include <vector>

#include "Prelude.h"
#include "engine/scene/Node.h"

// A script names a node by its name ("btClose"), its class ("TipDialog") or a part of its text ("text=开始").
// "a/b" is a b anywhere inside an a, and "b#2" the third b in the order of the tree. Only visible nodes count.
namespace zeko::playtest {

std::string className(const Node& node);
std::vector<Node*> findNodes(const std::string& name);
inline bool isShowing(const std::string& name) {
    return !findNodes(name).empty();
}

/// The widget that a finger put down there would reach; null when there is none.
Node* findWidgetAt(Vec2 point);
/// Whether a tap on the node's middle would reach it, a widget inside it, or the widget that it is part of.
bool isReachable(const Node& node);
/// The widget that a spotlight points at, if a tap would reach it.
const Node* findSpotlitWidget();

/// The classes of the scene and of the screens and dialogs that are open, for a failure's message.
std::string describeLayers();
/// The visible nodes with their names, texts and boxes, one a line.
std::string describeTree();

}  // namespace zeko::playtest
