/*
 * Gives traps their common setup, their search for a floor and their way of dealing damage. A
 * derived class decides when to call hurt or hit.
 */
#include "foes/Trap.h"

#include <algorithm>

#include "actors/DamageRules.h"
#include "fight/FightScene.h"
#include "fight/map/KZObjectTMXLayer.h"

namespace zeko {
namespace {

constexpr int kBaseZOrder = 9996;
constexpr float kProbeStep = 100;

}  // namespace

void Trap::initTrap(FightScene* scene, const std::string& armature, Size size, Vec2 position) {
    setFightScene(scene);
    setActorSize(size);
    setPosition(position);
    initActorArmature(armature);
    setCollisionAnchorPoint({0.5f, 0});
    setBaseZOrder(kBaseZOrder);
    // Last, because a derived setStatus may already use the armature.
    setStatus(StatusWaiting);
}

bool Trap::findFloor() {
    const float startY = getPositionY();
    const float farthest = std::max(startY, getFightScene()->getMapLayer()->getMapSize().height - startY);
    const auto probe = [this](float y) {
        setPositionY(y);
        return checkLineIntersect();
    };
    // Tries below before above at each step of 100. From height 250 on a map 1000 high, the reach
    // runs from 100 to 800. The probe really moves the trap, so after a failure it stays at the
    // last height tried.
    for (float reach = kProbeStep; reach < farthest + kProbeStep; reach += kProbeStep) {
        if (probe(startY - reach) || probe(startY + reach)) return true;
    }
    return false;
}

void Trap::hurt(ActorBase& victim) {
    if (HurtValue_ != 0 || HurtPercent_ != 0) hit(victim);
}

void Trap::hit(ActorBase& victim) {
    // A value other than 0 wins over the percentage.
    const bool isShare = HurtValue_ == 0;
    victim.showHurtLife(
        {.attacker = this,
         .dir = victim.getDir(),
         .attack = isShare ? percentOf(victim.getHPValue(), static_cast<float>(HurtPercent_)) : HurtValue_,
         .hitEffect = "0003",
         .fixed = isShare});
}

}  // namespace zeko
