#pragma once

#include "actors/ActorBase.h"

namespace zeko {

constexpr float kFoeJumpSpeed = 350;

// One tick of a flight that ends in waiting, for the bosses and villagers, whose pace no blow can change.
inline void flyUntilLanded(ActorBase& actor, float dt) {
    actor.advanceFlight(dt, ActorBase::kDefaultSpanX, ActorBase::kDefaultSpanY);
    if (actor.getIsLineIntersect() && actor.getVy() <= 0) {
        actor.setStatus(ActorBase::StatusWaiting);
    } else if (actor.hasReachedApex()) {
        actor.setStatus(ActorBase::StatusLand);
    }
}

}  // namespace zeko
