#pragma once

#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Prelude.h"
#include "engine/scene/Node.h"

namespace zeko {

class ActorBase;

/// The actors among a layer's children, last child first, put together again only when the children or their order
/// have changed. Whether a child is an actor is settled once for each class of node, not for each child at every
/// search: a crowd reorders its layer every frame as it walks up and down.
class ActorRoster {
public:
    /// Empty for a null layer.
    const std::vector<ActorBase*>& of(const Node* layer);

private:
    bool isActor(const Node& node);

    const Node* layer_ = nullptr;
    uint64_t version_ = 0;
    std::vector<ActorBase*> actors_;
    std::unordered_map<const std::type_info*, bool> actorClasses_;
    const std::type_info* lastClass_ = nullptr;
    bool lastIsActor_ = false;
};

}  // namespace zeko
