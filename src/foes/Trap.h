#pragma once

#include "actors/ActorBase.h"

namespace zeko {

// What the stage traps and the tree king's thorns have in common.
class Trap : public ActorBase {
public:
    // Moves up or down to the nearest floor. False when there is none at this x.
    bool findFloor();

    PROPERTY(int, HurtPercent, 0);  // of the victim's present HP; counts only when HurtValue is 0
    PROPERTY(int, HurtValue, 0);

protected:
    // Leaves the trap waiting, its collision rectangle still centred on the position until it next moves.
    void initTrap(FightScene* scene, const std::string& armature, Size size, Vec2 position);
    // A trap with neither a value nor a share does no harm.
    void hurt(ActorBase& victim);
    // Hits even for nothing: a fixed 0 when the trap has neither.
    void hit(ActorBase& victim);
    void onFellOffMap() override { setStatus(StatusDead); }
};

}  // namespace zeko
