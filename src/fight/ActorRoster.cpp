#include "fight/ActorRoster.h"

#include <algorithm>

#include "actors/ActorBase.h"

namespace zeko {

const std::vector<ActorBase*>& ActorRoster::of(const Node* layer) {
    if (!layer) {
        *this = {};
        return actors_;
    }
    // A version that one node has had is never another's, so the versions alone tell one layer from another.
    if (layer == layer_ && layer->getChildrenVersion() == order_) return actors_;
    const auto& children = layer->getChildren();
    if (layer != layer_ || layer->getMembersVersion() != members_) {
        known_.clear();
        for (const auto& child : children) known_.emplace_back(child.get(), dynamic_cast<ActorBase*>(child.get()));
        std::ranges::sort(known_, {}, &Known::first);
    }
    actors_.clear();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const auto found = std::ranges::lower_bound(known_, child->get(), {}, &Known::first);
        if (found->second) actors_.push_back(found->second);
    }
    layer_ = layer;
    members_ = layer->getMembersVersion();
    order_ = layer->getChildrenVersion();
    return actors_;
}

}  // namespace zeko
