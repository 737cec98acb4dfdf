/*
 * Builds the exit portal from the look and body set up in Portal and hands it back without a
 * parent.
 */
#include "actors/NextStageEnterArmature.h"

namespace zeko {

NextStageEnterArmature* NextStageEnterArmature::createNextStageEnterArmature(FightScene* scene, Vec2 position) {
    auto* portal = make<NextStageEnterArmature>();
    portal->initPortal(scene, position);
    return portal;
}

}  // namespace zeko
