/*
 * Runs a portal through two states. While waiting it is only counting; while running it moves each
 * living actor that touches it to the portals with its convey id. Those portals are set to waiting
 * before the traveller arrives.
 */
#include "actors/ConveyEnterArmature.h"

#include <ranges>

#include "engine/action/Actions.h"
#include "engine/skeleton/Armature.h"
#include "fight/FightScene.h"
#include "fight/map/KZMapConvey.h"

namespace zeko {
namespace {

// A portal that has sent someone off waits, then counts up to full opacity, and only then shows, all at once.
constexpr float kWaitSeconds = 5;
constexpr float kFadePerSecond = 85;
constexpr float kFullOpacity = 255;
constexpr float kFadeOutSeconds = 1;

}  // namespace

ConveyEnterArmature* ConveyEnterArmature::createConveyEnter(FightScene* scene, KZMapConvey* convey) {
    auto* portal = make<ConveyEnterArmature>();
    // The new portal starts empty: 5 seconds of waiting and 255 / 85 = 3 of counting pass before
    // it first works.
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
    if (WaitTime_ < kWaitSeconds) return;
    FadeValue_ += kFadePerSecond * dt;
    if (FadeValue_ < kFullOpacity) return;
    // Both counters go back to 0, so the next recharge takes its full time.
    FadeValue_ = WaitTime_ = 0;
    getActorArmature()->setOpacity(static_cast<int>(kFullOpacity));
    setStatus(StatusRunning);
}

void ConveyEnterArmature::sendToPartners(ActorBase& traveller) {
    for (const auto& partner : getFightScene()->getConveyEnterArmatureVector()) {
        if (partner.get() == this || partner->getMapConvey()->getConveyID() != getMapConvey()->getConveyID()) continue;
        // Or it would send the traveller straight back.
        if (partner->isIn(StatusRunning)) {
            // The fade lasts 1 second and the wait 5, so it is over before recharge sets full
            // opacity again.
            partner->setStatus(StatusWaiting);
            partner->getActorArmature()->runAction(act::fadeOut(kFadeOutSeconds));
        }
        // A recharging partner still receives. With several partners the traveller ends at the
        // last one.
        traveller.place(partner->getPosition());
    }
}

}  // namespace zeko
