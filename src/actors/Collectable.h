#pragma once

namespace zeko {

// Loot on the actor layer that a pet may fetch. Equipment, gem and props pickups implement it beside ActorBase.
class Collectable {
public:
    // Credits the item to the player. The pet then zeroes the pickup's HP and posts its removal.
    virtual void creditToPlayer() = 0;

protected:
    ~Collectable() = default;
};

}  // namespace zeko
