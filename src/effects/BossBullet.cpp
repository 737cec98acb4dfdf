#include "effects/BossBullet.h"

#include "actors/HeroArmature.h"
#include "actors/HitEffects.h"
#include "actors/Targeting.h"
#include "app/MusicManager.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Armature.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

constexpr float kBoulderSpeed = 400;
// A boulder wears out by the tick, however long each one is.
constexpr float kBoulderWearPerTick = 6;
constexpr float kBoulderEndurance = 800;

constexpr Size kFlameSize{100, 50};
constexpr float kFlameSpeed = 800;
constexpr float kStraightFlameRange = 600;

}  // namespace

BossOneBullet* BossOneBullet::createBossOneBullet(ActorBase* boss, int hurtValue, const std::string& hurtID,
                                                  Vec2 position) {
    auto* boulder = make<BossOneBullet>();
    boulder->addPicture("actor/huiXiongBullet.png");
    boulder->initBullet(boss, position, boulder->getBulletSprite()->getContentSize());
    boulder->setIsCheckLineIntersect(true);
    boulder->setIsCheckCollisionMapRect(true);
    boulder->setScaleX(signOf(boulder->getDir()));

    // It is an attacker in its own right, so that a counter-attack cannot reach the boss through it.
    boulder->setAttackValue(hurtValue);
    boulder->setHurtType(boss->getHurtType());
    boulder->setHitValue(boss->getHitValue());
    boulder->HurtID_ = hurtID;
    return boulder;
}

void BossOneBullet::checkStatus(float dt) {
    if (isIn(StatusDead)) return;
    if (isShooterGone()) return setStatus(StatusDead);

    const float xBefore = getPositionX();
    setPositionX(xBefore + signOf(getDir()) * kBoulderSpeed * dt);
    MoveDis_ += kBoulderWearPerTick;

    HeroArmature& hero = *getFightScene()->getHero();
    if (touches(hero) && !hero.isIn(StatusDead, StatusFallDown, StatusNone)) {
        hero.showHurtLife(blowFrom(*this, HurtID_));
        doVerticalVibratingScreen(10.5f, 2);
        setStatus(StatusDead);
    } else if (getIsLineIntersect() || getPositionX() == xBefore || MoveDis_ >= kBoulderEndurance || hasLeftMap()) {
        playOnce("ZEKO-ByAttack-" + HurtID_, *getFightScene()->getEffectLayer(), getPosition());
        setStatus(StatusDead);
    }
}

BossMoNvBullet* BossMoNvBullet::createBossMoNvBullet(BulletPath path, ActorBase* boss, int hurtValue,
                                                     const std::string& hurtID, Vec2 position, float moveHeight) {
    auto* flame = make<BossMoNvBullet>();
    flame->path_ = path;
    flame->HurtID_ = hurtID;
    flame->setAttackValue(hurtValue);
    flame->initBullet(boss, position, kFlameSize);
    flame->initActorArmature("ZEKO2-MoNvBullet");

    const float heading = signOf(flame->getDir());
    // Undoes the half turn that the boss gives every shot to the left: this look turns by itself.
    flame->getActorArmature()->setScale(heading);
    if (path == BulletPath::Straight) {
        flame->flyTo(position + Vec2(heading * kFlameSpeed * FightScene::kTickInterval, 0));
    } else {
        flame->arc_ = Arc(position, position + Vec2(heading * kFlameSpeed, 0),
                          path == BulletPath::ArcUp ? moveHeight : -moveHeight);
    }
    return flame;
}

void BossMoNvBullet::checkStatus(float dt) {
    if (isIn(StatusDead)) return;
    const bool canFlyOn = advance(dt);
    if (HeroArmature& hero = *getFightScene()->getHero(); touches(hero)) hit(hero);
    if (hasHit_ || !canFlyOn || hasLeftMap()) setStatus(StatusDead);
}

// False once the path has run out.
bool BossMoNvBullet::advance(float dt) {
    if (path_ == BulletPath::Straight) {
        flyTo(getPosition() + Vec2(signOf(getDir()) * kFlameSpeed * dt, 0));
        MoveDis_ += kFlameSpeed * dt;
        return MoveDis_ < kStraightFlameRange;
    }
    const Vec2 next = arc_.advance(dt);
    if (arc_.hasArrived()) return false;
    flyTo(next);
    return true;
}

void BossMoNvBullet::hit(ActorBase& hero) {
    hasHit_ = true;
    hero.showHurtLife({.attacker = getFromActor(),
                       .dir = opposite(getDir()),
                       .numberStyle = NumberStyle::Enemy,
                       .attack = getAttackValue(),
                       .hitEffect = HurtID_});
    playEffect("audio/heroTwoAttackHurtSound.mp3");
    getFightScene()->AddCombo();
}

void BossMoNvBullet::onSpent() {
    if (!hasHit_) playOnce("ZEKO-ByAttack-0016", *getFightScene()->getEffectLayer(), getPosition(), kZOrder);
}

}  // namespace zeko
