/*
 * Flies the mage's bolts and settles what they hit. A factory makes the bolt and launch keeps its
 * shot, whose start point and angle later ticks read again. On a live tick checkStatus first moves
 * the bolt through the subclass's advance, then looks for foes, and only then ends a bolt whose
 * path has run out. A kill by a plain-attack bolt can put two arc bolts on the effect layer, which
 * then run through the same steps.
 */
#include "effects/HeroBullet.h"

#include <cmath>

#include "actors/DamageRules.h"
#include "actors/HitEffects.h"
#include "actors/PassiveSkills.h"
#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "fight/FightScene.h"
#include "foes/EnemyArmature.h"

namespace zeko {
namespace {

constexpr float kRange = 600;
constexpr float kStraightStep = 8;  // points a tick
constexpr float kArcSpeed = 600;
constexpr float kFallDepth = 480;
constexpr float kFallSpeed = 960;
constexpr float kSplitArcHeight = 140;

}  // namespace

void HeroBolt::launch(const HeroShot& shot) {
    shot_ = shot;
    setHurtType(kSpecial);
    setLingersWhenSpent();
    initBullet(shot.shooter, shot.position);
    addTrail("particle/heroBulletParticle.plist");
    addPicture(shot.picture);
}

// A bolt that touches a foe goes at once; one that runs out flashes on the tick after.
void HeroBolt::checkStatus(float dt) {
    if (isIn(StatusDead)) return leave();
    // The result is kept until the foes have been checked, so a hit on the last tick of the path
    // still counts and takes precedence over running out.
    const bool canFlyOn = advance(dt);
    if (hitFoes()) {
        playImpactSound();
        // Counts once for the bolt, however many foes it touched on this tick.
        getFightScene()->AddCombo();
        return leave();
    }
    if (!canFlyOn || hasLeftMap()) setStatus(StatusDead);
}

bool HeroBolt::hitFoes() {
    for (ActorBase* foe : livingFoes()) {
        if (!touches(*foe)) continue;
        hasTouched_ = true;
        const bool landed = foe->showHurtLife({.attacker = getFromActor(),
                                               .dir = opposite(getDir()),
                                               .numberStyle = NumberStyle::Enemy,
                                               .attack = shot_.attack,
                                               .hitEffect = shot_.hitEffect,
                                               .percent = shot_.percent * heroDamageFactor(),
                                               .fixed = getIgnoreDefense()});
        afterHit(*foe, landed);
        // Both tests must hold: a foe with no life left that has not entered StatusDead does not
        // split the bolt.
        if (getIsNormalAttack() && foe->getHPValue() <= 0 && foe->isIn(StatusDead)) split();
    }
    return hasTouched_;
}

void HeroBolt::split() {
    if (skillLevel(kMageSplitSkill) == 0) return;
    trainSkill(kMageSplitSkill);
    // The level is read again after the training, so a change made by it counts for this split.
    // For a HeroBullet at level 2 the bonus is 35 * 2 + 350 = 420, on top of the shooter's attack
    // value.
    const Split rule = splitAt(skillLevel(kMageSplitSkill));
    for (const BulletPath path : {BulletPath::ArcUp, BulletPath::ArcDown}) {
        auto* bolt = HeroBullet::createHeroBullet(path, {.shooter = getFromActor(),
                                                         .attack = rule.bonusAttack + getFromActor()->getAttackValue(),
                                                         .position = getPosition() + Vec2(0, getActorSize().height / 2),
                                                         .angle = angleOf(getDir()),
                                                         .arcHeight = kSplitArcHeight,
                                                         .picture = "actor/imgBullet0.png"});
        // Keeps splitting finite. Bolts from a HeroBullet get false and never split; those from a
        // HeroJumpDownBullet get true, but they are HeroBullets, so their own offspring get false.
        bolt->setIsNormalAttack(rule.splitsAgain);
        getFightScene()->getEffectLayer()->addChild(bolt);
    }
}

void HeroBolt::onSpent() {
    Bullet::onSpent();
    // A bolt that hit has its target's hit effect instead of the flash.
    showEnd(shot_.angle, !hasTouched_);
}

HeroBullet* HeroBullet::createHeroBullet(BulletPath path, const HeroShot& shot) {
    auto* bolt = make<HeroBullet>();
    bolt->path_ = path;
    if (isLevel(shot.angle)) bolt->setIsCheckLineIntersectLess20(false);
    bolt->launch(shot);
    if (path == BulletPath::Straight) {
        bolt->SpanPoint_ = getMoveSpanByAngle(shot.angle, kStraightStep);
        bolt->flyTo(shot.position + bolt->SpanPoint_);
    }
    return bolt;
}

bool HeroBullet::advance(float dt) {
    if (path_ == BulletPath::Straight) {
        // The span is one tick's step, so it is scaled by how many ticks dt covers. At 8 points a
        // tick the range of 600 is used up after about 75 ticks.
        const Vec2 step = SpanPoint_ * (dt / FightScene::kTickInterval);
        flyTo(getPosition() + step);
        MoveDis_ += step.length();
        return MoveDis_ < kRange;
    }

    const Vec2 start = shot().position;
    const float heading = shot().angle <= 90 ? 1.f : -1.f;
    const float nextX = getPositionX() + heading * kArcSpeed * dt;
    // Returns before moving, so an arc bolt never goes past its range. Multiplying by heading
    // makes the distance positive for shots to the left as well.
    if ((nextX - start.x) * heading >= kRange) return false;
    const float height = path_ == BulletPath::ArcUp ? shot().arcHeight : -shot().arcHeight;
    // The height is taken from the x before this step, so it trails the new x by one tick. At 600
    // points a second the whole arc lasts about one second.
    flyTo({nextX, std::trunc(start.y + arcBulge((getPositionX() - start.x) * heading / kRange, height))});
    return true;
}

// A melee enemy that is shot comes straight for the shooter.
void HeroBullet::afterHit(ActorBase& foe, bool landed) {
    // The cast gives null for a foe that is not an EnemyArmature, and such a foe is left as it is.
    const auto* enemy = dynamic_cast<EnemyArmature*>(&foe);
    if (landed && enemy && enemy->isMelee()) foe.setAttackSpeedValue(0);
}

void HeroBullet::playImpactSound() {
    playEffect("audio/heroTwoAttackHurtSound.mp3");
}

HeroJumpDownBullet* HeroJumpDownBullet::createHeroBullet(const HeroShot& shot) {
    auto* bolt = make<HeroJumpDownBullet>();
    bolt->launch(shot);
    return bolt;
}

bool HeroJumpDownBullet::advance(float dt) {
    const Vec2 start = shot().position;
    // The arc of HeroBullet turned on its side: the drop measures the progress and x takes the
    // bulge. A fall of 480 points at 960 a second lasts about half a second.
    const float nextY = getPositionY() - kFallSpeed * dt;
    if (start.y - nextY >= kFallDepth) return false;
    flyTo({std::trunc(start.x + arcBulge((start.y - getPositionY()) / kFallDepth, shot().arcHeight)), nextY});
    return true;
}

void HeroJumpDownBullet::afterHit(ActorBase& foe, bool /*landed*/) {
    if (CommonUtil::getRand(0, 2) == 0) foe.setBlow(getDir(), 240, 100);
}

}  // namespace zeko
