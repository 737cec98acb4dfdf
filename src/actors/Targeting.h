#pragma once

#include <string>
#include <vector>

#include "actors/ActorBase.h"

// How foes, their shots and their traps size up the player's side.
namespace zeko {

// Everyone on the player's side who can be hurt, which leaves out the pets. Last child first.
std::vector<ActorBase*> heroSideActors(FightScene& scene);
// Those of them whom a foe can see.
std::vector<ActorBase*> visibleHeroSideActors(FightScene& scene);

// Dead, knocked down or leaping: attacks pass such an actor by.
inline bool isBeyondAttack(const ActorBase& actor) {
    return actor.isIn(ActorBase::StatusDead, ActorBase::StatusFallDown, ActorBase::StatusLeap);
}

inline bool isWorthAttacking(const ActorBase& actor) {
    return !isBeyondAttack(actor) && actor.getHPValue() > 0;
}

float distanceAcross(const ActorBase& one, const ActorBase& other);
// The free height between the lower body's head and the upper one's feet; 0 or less when they overlap.
float gapBetween(const ActorBase& one, const ActorBase& other);

inline bool isLevelWith(const ActorBase& one, const ActorBase& other) {
    return gapBetween(one, other) <= 0;
}

inline int facingTowards(const ActorBase& from, const ActorBase& target) {
    return from.getPositionX() > target.getPositionX() ? kFacingLeft : kFacingRight;
}

// A blow at full strength, struck the way the attacker faces.
Hit blowFrom(ActorBase& attacker, const std::string& hitEffect);

}  // namespace zeko
