#pragma once

#include <string_view>

#include "engine/ui/Widget.h"

namespace engine::ui {

/// The node at a path of direct children's names ("msgPanel/btGet"); null when there is none or the root is null.
Node* findNode(const Node* root, std::string_view path);

/// For a widget that may be absent: null when it is, or when it is of another kind.
template <class T = Widget>
T* find(const Node* root, std::string_view path) {
    return dynamic_cast<T*>(findNode(root, path));
}

namespace detail {
/// Logs the failed look-up and keeps the stand-in alive for good, since callers hold on to their widgets.
void adoptStandIn(Node* standIn, const Node* root, std::string_view path, const char* kind);
}  // namespace detail

/// For a widget that the layout must have. When it is missing or of another kind, that is logged as an error and the
/// answer is a blank widget outside any scene, so the caller need not check.
template <class T = Widget>
T* child(const Node* root, std::string_view path) {
    if (T* found = find<T>(root, path)) return found;
    T* standIn = make<T>();
    detail::adoptStandIn(standIn, root, path, T::kKind);
    return standIn;
}

}  // namespace engine::ui
