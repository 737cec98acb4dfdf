/*
 * Ends a projectile exactly once through setStatus, and works out the damage factor from the
 * hero's state.
 */
#include "effects/Projectile.h"

#include "actors/HeroArmature.h"
#include "data/UserPropsDataTable.h"
#include "fight/FightScene.h"

namespace zeko {

void Projectile::setStatus(ActorStatusEnum status) {
    if (isIn(StatusDead)) return;
    storeStatus(status);
    if (status != StatusDead) return;
    // StatusDead is already stored here, so a setStatus call made from onSpent returns at the
    // guard above.
    onSpent();
    setVisible(false);
    postRemoval();
}

float Projectile::heroDamageFactor() const {
    const HeroArmature* hero = getFightScene()->getHero();
    return UserPropsDataTable::getHurtPropsCount() > 0 || (hero && hero->getIsResurrectioned()) ? 2 : 1;
}

}  // namespace zeko
