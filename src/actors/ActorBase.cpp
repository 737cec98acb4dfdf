/*
 * Turns an actor to face a direction, keeps its target and counts its timers down. checkStatus
 * lowers the invincibility time, then walks the buff timers in enum order. A target set through
 * setAttackActor is held until it is replaced or onExit drops it.
 */
#include "actors/ActorBase.h"

#include <cmath>

#include "engine/core/Scheduler.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

constexpr float kAfterImageInterval = 0.05f;

void mirror(Node* body, int dir) {
    // The magnitude is taken first, so the body keeps its size and repeats are harmless: a
    // negative direction turns both 0.8 and -0.8 into -0.8.
    if (body) body->setScaleX(signOf(dir) * std::abs(body->getScaleX()));
}

}  // namespace

ActorBase::ActorBase(ActorKind kind) : kind_(kind) {}

ActorBase::~ActorBase() = default;

bool ActorBase::isFriendly() const {
    return kind_ == ActorKind::Hero || kind_ == ActorKind::TeachHero || kind_ == ActorKind::Pet ||
           kind_ == ActorKind::Beast;
}

void ActorBase::setDir(int dir) {
    if (Status_ == StatusStunned || dir == Dir_) return;
    Dir_ = dir;
    mirror(ActorArmature_, dir);
    mirror(ActorSpine_, dir);
}

void ActorBase::checkStatus(float dt) {
    if (InvincibleTime_ > 0) InvincibleTime_ -= dt;
    for (size_t index = 0; index < BuffStatusList_.size(); ++index) {
        // Poison has just killed the actor. Going on could let a Freeze or Entangle that ends this
        // tick put StatusWaiting over StatusDead.
        if (!tickBuff(static_cast<Buff>(index), dt)) return;
    }
}

std::vector<ActorBase*> ActorBase::livingFoes() const {
    auto actors = FightScene_->findActors<ActorBase>();
    std::erase_if(actors, [](ActorBase* actor) { return !actor->isFoe() || actor->isIn(StatusDead, StatusReset); });
    return actors;
}

bool ActorBase::touches(const ActorBase& other) const {
    return CollisionRect_.intersects(other.CollisionRect_);
}

void ActorBase::setAttackActor(ActorBase* target) {
    AttackActor_ = target;
}

void ActorBase::onExit() {
    Node::onExit();
    // Two actors may target each other; letting go here keeps them from keeping each other alive.
    AttackActor_ = nullptr;
    // A flash that is cut short never reaches its end callback.
    IsChangeColor_ = false;
}

void ActorBase::postRemoval() {
    Scheduler::post(keepAlive(this, [this] { removeFromParent(); }));
}

bool ActorBase::isAfterImageDue(float dt) {
    WarriorsSpineTime_ += dt;
    if (WarriorsSpineTime_ <= kAfterImageInterval) return false;
    // The excess is dropped: with ticks of 0.02 the third call reaches 0.06, returns true and
    // starts again from 0.
    WarriorsSpineTime_ = 0;
    return true;
}

}  // namespace zeko
