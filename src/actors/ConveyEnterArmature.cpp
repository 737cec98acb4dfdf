#include "actors/ConveyEnterArmature.h"

#include <ranges>

#include "engine/action/Actions.h"
#include "engine/skeleton/Armature.h"
#include "fight/FightScene.h"
#include "fight/map/KZMapConvey.h"

namespace zeko {
namespace {

constexpr float kRechargeSeconds = 8;
constexpr float kFadeOutSeconds = 1;

}  // namespace

ConveyEnterArmature* ConveyEnterArmature::createConveyEnter(FightScene* scene, KZMapConvey* convey) {
    auto* portal = make<ConveyEnterArmature>();
    portal->initPortal(scene, convey->getStartPoint());
    portal->setMapConvey(convey);
    portal->setStatus(StatusWaiting);
    portal->getActorArmature()->setOpacity(0);
    return portal;
}

void ConveyEnterArmature::checkStatus(float dt) {
    if (isIn(StatusWaiting)) return recharge(dt);
    if (!isIn(StatusRunning)) return;
    const auto actors = getFightScene()->findActors<ActorBase>();
    for (ActorBase* actor : actors | std::views::reverse) {
        if (actor != this && !actor->isIn(StatusDead) && actor->getIsLineIntersect() && touches(*actor)) {
            sendToPartners(*actor);
        }
    }
}

void ConveyEnterArmature::recharge(float dt) {
    WaitTime_ += dt;
    if (WaitTime_ < kRechargeSeconds) return;
    WaitTime_ = 0;
    getActorArmature()->setOpacity(255);
    setStatus(StatusRunning);
}

void ConveyEnterArmature::sendToPartners(ActorBase& traveller) {
    for (const auto& partner : getFightScene()->getConveyEnterArmatureVector()) {
        if (partner.get() == this || partner->getMapConvey()->getConveyID() != getMapConvey()->getConveyID()) continue;
        // Or it would send the traveller straight back.
        if (partner->isIn(StatusRunning)) {
            partner->setStatus(StatusWaiting);
            partner->getActorArmature()->runAction(act::fadeOut(kFadeOutSeconds));
        }
        traveller.place(partner->getPosition());
    }
}

}  // namespace zeko
