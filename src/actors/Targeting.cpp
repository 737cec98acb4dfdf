/*
 * Measures and filters that foes use to pick a victim, plus the standard blow. The visible list is
 * the full list of the hero's side with the stealthy actors removed.
 */
#include "actors/Targeting.h"

#include <cmath>

#include "fight/FightScene.h"

namespace zeko {

std::vector<ActorBase*> heroSideActors(FightScene& scene) {
    return scene.findHeroSideActors();
}

std::vector<ActorBase*> visibleHeroSideActors(FightScene& scene) {
    auto actors = heroSideActors(scene);
    std::erase_if(actors, [](ActorBase* actor) { return actor->getIsStealth(); });
    return actors;
}

float distanceAcross(const ActorBase& one, const ActorBase& other) {
    return std::abs(one.getPositionX() - other.getPositionX());
}

float gapBetween(const ActorBase& one, const ActorBase& other) {
    // Positions are at the feet, so the lower body's height is taken off the distance. Feet at 100
    // and 200 with a lower body 80 high leave a gap of 20.
    const ActorBase& lower = other.getPositionY() < one.getPositionY() ? other : one;
    return std::abs(one.getPositionY() - other.getPositionY()) - lower.getActorSize().height;
}

Hit blowFrom(ActorBase& attacker, const std::string& hitEffect) {
    return {.attacker = &attacker,
            .dir = opposite(attacker.getDir()),
            .attack = attacker.getAttackValue(),
            .hitEffect = hitEffect};
}

}  // namespace zeko
