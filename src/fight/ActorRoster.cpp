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

// Children of one class tend to come in runs, a crowd of one foe among them, so the class just settled is asked first.
bool ActorRoster::isActor(const Node& node) {
    const std::type_info* const nodeClass = &typeid(node);
    if (nodeClass == lastClass_) return lastIsActor_;
    const auto [known, isNew] = actorClasses_.try_emplace(nodeClass, false);
    if (isNew) known->second = dynamic_cast<const ActorBase*>(&node) != nullptr;
    lastClass_ = nodeClass;
    lastIsActor_ = known->second;
    return lastIsActor_;
}

}  // namespace zeko
