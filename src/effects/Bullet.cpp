/*
 * Gives shots their common ground: initBullet takes over the shooter's scene and facing, flyTo
 * moves the look and its trail together, and leave or onSpent clears up behind them. initBullet
 * has to run before addTrail, which looks up the effect layer through the scene stored there. A
 * subclass decides where the shot goes and when it ends.
 */
#include "effects/Bullet.h"

#include "actors/HitEffects.h"
#include "engine/core/Scheduler.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Armature.h"
#include "fight/FightScene.h"

namespace zeko {

void Bullet::initBullet(ActorBase* shooter, Vec2 position, Size size) {
    setFightScene(shooter->getFightScene());
    FromActor_ = shooter;
    Dir_ = shooter->getDir();
    setActorSize(size);
    setMapChecks(false);
    setPosition(position);
    setLocalZOrder(kZOrder);
    setStatus(StatusRunning);
}

// A lingering shot only stores its status, and once StatusDead is stored no later status replaces
// it. Other shots leave the whole matter to Projectile.
void Bullet::setStatus(ActorStatusEnum status) {
    if (!lingersWhenSpent_) return Projectile::setStatus(status);
    if (!isIn(StatusDead)) storeStatus(status);
}

void Bullet::leave() {
    onSpent();
    removeFromParent();
}

// The comparison is exact, so an angle even a fraction off the two level ones counts as slanted
// and makes showEnd shake the screen.
bool Bullet::isLevel(float angle) {
    return angle == angleOf(kFacingRight) || angle == angleOf(kFacingLeft);
}

void Bullet::showEnd(float angle, bool isBurntOut) {
    if (!isLevel(angle)) doVerticalVibratingScreen(10.5f, 2);
    if (isBurntOut) playOnce("ZEKO-ByAttack-0016", *getFightScene()->getEffectLayer(), getPosition(), kZOrder);
}

void Bullet::addPicture(const std::string& picture) {
    bulletSprite_ = Sprite::create(picture);
    addChild(bulletSprite_);
}

Node* Bullet::addTrail(const std::string& particleFile) {
    trailParticle_ = addParticles(particleFile, *getFightScene()->getEffectLayer(), getPosition());
    return trailParticle_.get();
}

void Bullet::flyTo(Vec2 position) {
    Node* look = bulletSprite_ ? static_cast<Node*>(bulletSprite_) : getActorArmature();
    // The turn comes before setPosition because the angle runs from the old position to the new
    // one; afterwards both points would be the same.
    if (IsAutoRota_) look->setRotation(getAngleByPoint(position, getPosition()));
    setPosition(position);
    if (trailParticle_) trailParticle_->setPosition(position);
}

// The slack is the shot's own width: at the default 50 it is gone below -50 or beyond the map's
// width plus 50. Height does not count.
bool Bullet::hasLeftMap() const {
    const float margin = getActorSize().width;
    return getPositionX() < -margin || getPositionX() > getMapWidth() + margin;
}

bool Bullet::isShooterGone() const {
    return FromActor_->isIn(StatusDead) || FromActor_->getHPValue() <= 0 || !FromActor_->getParent();
}

void Bullet::onSpent() {
    // A trail that has run out has left by itself.
    Node* batch = trailParticle_ ? trailParticle_->getParent() : nullptr;
    if (!batch) return;
    // Hiding takes effect at once, while the removal is left to the posted call. keepAlive is
    // handed the batch because the lambda holds only a bare pointer.
    batch->setVisible(false);
    Scheduler::post(keepAlive(batch, [batch] { batch->removeFromParent(); }));
}

}  // namespace zeko
