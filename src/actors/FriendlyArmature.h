#pragma once

#include "actors/ActorBase.h"

namespace zeko {

// An actor on the player's side. Hits on it also carry the special effect of the attacking enemy's kind.
class FriendlyArmature : public ActorBase {
public:
    static constexpr int kBaseZOrder = 9998;

    explicit FriendlyArmature(ActorKind kind) : ActorBase(kind) {}

    bool showHurtLife(Hit hit) override;
    // The pulsing "enemy found" mark over the head.
    void showWarnTip();

    PROPERTY(int, DamageResistancePercent, 0);    // against special effects of type 0
    PROPERTY(int, NegativeResistancePercent, 0);  // against special effects of type 1
    PROPERTY(bool, IsLockMapScroll, false);       // the camera follows this actor

protected:
    // The footing everyone on this side shares: feet on the position, a ground shadow, drawn in front of foes.
    void initBody(FightScene* scene, int actorType, Size size);

private:
    int specialEffectChance(const ActorBase& attacker) const;
    void sufferSpecialEffect(ActorBase& enemy, int attack);
    void reactToHit(int dir);
};

}  // namespace zeko
