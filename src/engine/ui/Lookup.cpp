/*
 * Finds nodes by a path of names, and logs and keeps the blank widgets that replace those not
 * found.
 */
#include "engine/ui/Lookup.h"

#include "engine/core/Log.h"

namespace engine::ui {

Node* findNode(const Node* root, std::string_view path) {
    if (!root) return nullptr;
    const size_t slash = path.find('/');
    Node* first = root->getChildByName(path.substr(0, slash));
    // Each call uses up one name; a missing node passes null on, which ends the recursion.
    return slash == std::string_view::npos ? first : findNode(first, path.substr(slash + 1));
}

void detail::adoptStandIn(Node* standIn, const Node* root, std::string_view path, const char* kind) {
    // Never destroyed: a stand-in may have been given callbacks whose captures cannot outlive the game.
    static auto* standIns = new std::vector<RefPtr<Node>>;
    standIns->emplace_back(standIn);
    const std::string owner = root ? root->getName() : "no layout";
    // Looking up again without the cast tells a node of the wrong kind from an absent one.
    if (findNode(root, path)) {
        logError("widget \"{}\" of \"{}\" is not a {}", path, owner, kind);
    } else {
        logError("{} \"{}\" is missing from \"{}\"", kind, path, owner);
    }
}

}  // namespace engine::ui
