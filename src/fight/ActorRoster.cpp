#include "fight/ActorRoster.h"

#include "actors/ActorBase.h"

namespace zeko {

const std::vector<ActorBase*>& ActorRoster::of(const Node* layer) {
    // A version that one node has had is never another's, so the version alone tells one layer from another.
    if (layer == layer_ && layer && layer->getChildrenVersion() == version_) return actors_;
    layer_ = layer;
    version_ = layer ? layer->getChildrenVersion() : 0;
    actors_.clear();
    if (!layer) return actors_;
    const auto& children = layer->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // No class of node has Node twice among its bases, so an actor's one Node is the one that ActorBase has.
        if (isActor(**child)) actors_.push_back(static_cast<ActorBase*>(child->get()));
    }
    return actors_;
}

bool ActorRoster::isActor(const Node& node) {
    const auto [known, isNew] = actorClasses_.try_emplace(&typeid(node), false);
    if (isNew) known->second = dynamic_cast<const ActorBase*>(&node) != nullptr;
    return known->second;
}

}  // namespace zeko
