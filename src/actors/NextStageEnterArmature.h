#pragma once

#include "actors/Portal.h"

namespace zeko {

// The exit of a cleared map. It only shows itself; the hero's tick notices touching it.
class NextStageEnterArmature : public Portal {
public:
    // Not yet added to a parent.
    static NextStageEnterArmature* createNextStageEnterArmature(FightScene* scene, Vec2 position);
};

}  // namespace zeko
