#include "effects/BossBullet.h"

#include <cmath>

#include "actors/DamageRules.h"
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

    // A boulder that strikes or breaks is gone at once; only one whose boss has fallen waits for the tick's end.
    HeroArmature& hero = *getFightScene()->getHero();
    if (touches(hero) && !hero.isIn(StatusDead, StatusFallDown, StatusNone)) {
        hero.showHurtLife(blowFrom(*this, HurtID_));
        doVerticalVibratingScreen(10.5f, 2);
        removeFromParent();
    } else if (getIsLineIntersect() || getPositionX() == xBefore || MoveDis_ >= kBoulderEndurance || hasLeftMap()) {
        playOnce("ZEKO-ByAttack-" + HurtID_, *getFightScene()->getEffectLayer(), getPosition());
        removeFromParent();
    }
}

BossMoNvBullet* BossMoNvBullet::createBossMoNvBullet(BulletPath kind, ActorBase* boss, int hurtValue,
                                                     const std::string& hurtID, Vec2 position, float angle,
                                                     float moveHeight, float percent) {
    auto* flame = make<BossMoNvBullet>();
    flame->setLingersWhenSpent();
    flame->setActorType(static_cast<int>(kind));
    if (isLevel(angle)) flame->setIsCheckLineIntersectLess20(false);
    flame->setHurtValue(hurtValue);
    flame->setHurtType(kSpecial);
    flame->damagePercent_ = percent;
    flame->setAngle(angle);
    flame->setBulletMoveHeight(moveHeight);
    flame->setHurtID(hurtID);
    flame->initBullet(boss, position, kFlameSize);
    flame->initActorArmature("ZEKO2-MoNvBullet");
    // Undoes the half turn that the boss gives every shot to the left: this look turns by itself.
    flame->getActorArmature()->setScale(signOf(flame->getDir()));
    flame->initActor();
    return flame;
}

void BossMoNvBullet::initActor() {
    if (kind() == BulletPath::Straight) {
        SpanPoint_ = getMoveSpanByAngle(Angle_, kFlameSpeed * FightScene::kTickInterval);
        flyTo(getPosition() + SpanPoint_);
    } else {
        startPoint_ = getPosition();
        endPoint_ = startPoint_ + Vec2(Angle_ <= 90 ? kFlameSpeed : -kFlameSpeed, 0);
        isTowardsRight_ = startPoint_.x > endPoint_.x ? 0 : 1;
        const float height = kind() == BulletPath::ArcUp ? BulletMoveHeight_ : -BulletMoveHeight_;
        arc_ = Parabola(startPoint_, endPoint_, height);
        arcSpeed_ = endPoint_.x - startPoint_.x;
    }
    setMapChecks(false);
}

void BossMoNvBullet::checkStatus(float dt) {
    if (isIn(StatusDead)) return leave();
    advance(dt);
    // The flame that has just reached the end of its arc can still strike.
    if (HeroArmature& hero = *getFightScene()->getHero(); touches(hero)) return hit(hero);
    if (isIn(StatusDead)) return;
    if (MoveDis_ >= kStraightFlameRange || hasLeftMap() || getIsLineIntersect() || getIsLineIntersectV() ||
        getIsCollisionMapRectToSize()) {
        setStatus(StatusDead);
    }
}

void BossMoNvBullet::advance(float dt) {
    if (kind() != BulletPath::Straight) return advanceOnArc(dt);
    const Vec2 step = SpanPoint_ * (dt / FightScene::kTickInterval);
    setPosition(getPosition() + step);
    MoveDis_ += step.length();
}

// Its height is a whole number, and one step behind its x. It stops short of the end rather than pass it.
void BossMoNvBullet::advanceOnArc(float dt) {
    const float nextX = getPositionX() + arcSpeed_ * dt;
    const float nextY = std::trunc(arc_.at(getPositionX()));
    const bool isPastEnd = isTowardsRight_ == 0 ? endPoint_.x >= nextX : endPoint_.x <= nextX;
    if (isPastEnd) return setStatus(StatusDead);
    flyTo({nextX, nextY});
}

// The player's damage boost and a revival make the heroes' own shots stronger; they must not make the witch's.
void BossMoNvBullet::hit(ActorBase& hero) {
    hero.showHurtLife({.attacker = getFromActor(),
                       .dir = opposite(getDir()),
                       .numberStyle = NumberStyle::Enemy,
                       .attack = HurtValue_,
                       .hitEffect = HurtID_,
                       .percent = damagePercent_});
    playEffect("audio/heroTwoAttackHurtSound.mp3");
    getFightScene()->AddCombo();
    removeFromParent();
}

void BossMoNvBullet::onSpent() {
    showEnd(Angle_, true);
}

}  // namespace zeko
