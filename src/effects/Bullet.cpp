#include "effects/Bullet.h"

#include "actors/HitEffects.h"
#include "engine/core/Scheduler.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "fight/FightScene.h"

namespace zeko {

void Bullet::initBullet(ActorBase* shooter, Vec2 position, const std::string& picture, const std::string& trail) {
    setFightScene(shooter->getFightScene());
    FromActor_ = shooter;
    Dir_ = shooter->getDir();
    setActorSize({50, 10});
    setMapChecks(false);
    setPosition(position);
    setLocalZOrder(kZOrder);
    setStatus(StatusRunning);

    trailParticle_ = addParticles(trail, *getFightScene()->getEffectLayer(), position);
    bulletSprite_ = Sprite::create(picture);
    addChild(bulletSprite_);
}

void Bullet::flyTo(Vec2 position) {
    bulletSprite_->setRotation(getAngleByPoint(position, getPosition()));
    setPosition(position);
    if (trailParticle_) trailParticle_->setPosition(position);
}

bool Bullet::hasLeftMap() const {
    const float margin = getActorSize().width;
    return getPositionX() < -margin || getPositionX() > getMapWidth() + margin;
}

void Bullet::onSpent() {
    // A trail that has run out has left by itself.
    Node* batch = trailParticle_ ? trailParticle_->getParent() : nullptr;
    if (!batch) return;
    batch->setVisible(false);
    Scheduler::post(keepAlive(batch, [batch] { batch->removeFromParent(); }));
}

}  // namespace zeko
