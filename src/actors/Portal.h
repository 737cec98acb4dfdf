#pragma once

#include "actors/ActorBase.h"

namespace zeko {

// The look and the body that the exit and the teleports share.
class Portal : public ActorBase {
protected:
    void initPortal(FightScene* scene, Vec2 position) {
        initActorArmature("ZEKO-NextStagePortal");
        setFightScene(scene);
        setActorSize({64, 64});
        setPosition(position);
        setLocalZOrder(0);
    }
};

}  // namespace zeko
