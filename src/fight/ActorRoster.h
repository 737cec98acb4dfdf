#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Prelude.h"
#include "engine/scene/Node.h"

namespace zeko {

class ActorBase;

/// The actors among a layer's children, last child first. A child is looked at only when it arrives, and the list is
/// put together again only when the children or their order have changed: a crowd reorders the layer every frame as
/// it walks up and down, while its members come and go far less often.
class ActorRoster {
public:
    /// Empty for a null layer.
    const std::vector<ActorBase*>& of(const Node* layer);

private:
    using Known = std::pair<const Node*, ActorBase*>;

    const Node* layer_ = nullptr;
    uint64_t members_ = 0;
    uint64_t order_ = 0;
    /// Each child and what it is as an actor (null when it is none), in order of address.
    std::vector<Known> known_;
    std::vector<ActorBase*> actors_;
};

}  // namespace zeko
