/*
 * Decides, tick by tick, whether a running enemy goes for a target, backs away or patrols, and
 * carries out the strike when its attack clip calls for it. checkAttackActor hands the first
 * worthwhile target to engage once the cooldown is spent, and before that, unless the enemy is
 * already backing away, to keepAwayFrom. engage stores the target and enters StatusAttack; until
 * the charge passes 75, reconsiderAttack may break that off. The clip's attack event then leads to
 * doAttack, which picks a touch, a toss or a bullet by actor type. The attack actor, the cooldown
 * and RunStatus_ carry the decision from one tick to the next.
 */
#include <algorithm>
#include <cmath>

#include "actors/Targeting.h"
#include "app/MusicManager.h"
#include "effects/EnemyBullet.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/RigNode.h"
#include "fight/FightScene.h"
#include "foes/EnemyArmature.h"
#include "foes/EnemyBars.h"
#include "foes/EnemyKinds.h"

namespace zeko {
namespace {

using namespace enemy_kind;
using enum EnemyBullet::BulletAnimType;

// Beyond this much charge an attack goes ahead whatever its target does.
constexpr float kCommittingCharge = 75;
constexpr float kHighestLob = 172;
constexpr int kTossSpeed = 200;
constexpr Vec2 kIntoGround{0, -8};

constexpr float kKeepAwayDistance = 360;
constexpr float kPanicDistance = 160;
constexpr float kCorneredDistance = 300;
constexpr float kRetreatPace = 2;
constexpr float kSpedUpPace = 3;

constexpr int kPlainMeleeKinds[] = {0, 4, kHedgehog, kTombGuard, 12, 14, 100, 102, 103, 104};

EnemyBullet* pulsing(EnemyBullet* dart) {
    dart->runAction(act::forever(act::sequence(act::scaleTo(0.2f, 0.5f), act::scaleTo(0.2f, 1))));
    return dart;
}

EnemyBullet* spinning(EnemyBullet* bone) {
    bone->setIsAutoRota(false);
    bone->setBulletParticle("particle/heroBulletParticle.plist");
    Sprite* picture = bone->getBulletSprite();
    picture->runAction(
        act::forever(act::sequence(act::rotateBy(0.1f, 360), act::call([picture] { picture->setRotation(0); }))));
    return bone;
}

// Null for the kinds that shoot nothing.
EnemyBullet* createShot(EnemyArmature& enemy, const ActorBase& target) {
    const auto shot = [&](EnemyBullet::BulletAnimType type, const char* look) {
        return EnemyBullet::Shot{&enemy, enemy.getAttackValue(), enemy.getEnemyData()->getHurtID(), type, look};
    };
    const auto muzzle = [&](float ahead, float up) {
        return enemy.getPosition() + Vec2(signOf(enemy.getDir()) * ahead, up);
    };
    // A dart flies the way the enemy faces, not at the target, so takeAim must have turned the
    // enemy first. From (500, 100) facing right it starts at (520, 160), facing left at (480,
    // 160).
    const auto dart = [&](const char* picture) {
        return pulsing(
            EnemyBullet::createBeelineBullet(shot(AnimSprite, picture), muzzle(20, 60), angleOf(enemy.getDir())));
    };
    const auto conjure = [&](const char* armature, Vec2 spot, Size size = {50, 50}) {
        return EnemyBullet::createTwiningBullet(shot(AnimArmature, armature), spot, size);
    };
    const Vec2 underfoot = target.getRecordLinePoint() + kIntoGround;

    switch (enemy.getActorType()) {
        case kSporeCap:
            return EnemyBullet::createParabolaBullet(shot(AnimArmature, "ZEKO2-MoGuBullet"), muzzle(0, 160),
                                                     target.getPosition());
        case kMummy:
            return spinning(EnemyBullet::createParabolaBullet(shot(AnimSprite, "actor/enemy/imgEnemyBullet_2.png"),
                                                              muzzle(60, 60), target.getPosition()));
        case kDartFrog: return dart("actor/enemy/imgEnemyBullet_1.png");
        case kFirePot: return dart("actor/enemy/imgEnemyBullet_3.png");
        case kVineFlower: return conjure("ZEKO-ChanRao", underfoot);
        case kTreeSpirit: return conjure("ZEKO2-muTouCi", underfoot);
        case kShade: return conjure("ZEKO-MoLiQiu", target.getPosition());
        case kSkeletonMage: {
            EnemyBullet* blast = conjure("ZEKO-KuLouFaShiAttack", underfoot, {50, 100});
            blast->setBlowValue(180, 240);
            return blast;
        }
        default: return nullptr;
    }
}

}  // namespace

void EnemyArmature::checkAttackActor(float dt) {
    if (isIn(StatusAttack)) return reconsiderAttack();
    if (!isIn(StatusRunning)) return;

    for (ActorBase* candidate : visibleHeroSideActors(*getFightScene())) {
        if (!isWorthAttacking(*candidate)) continue;
        // With nobody worth attacking this line is not reached, and the cooldown stands still.
        // Clamping at 0 is what lets the next line test for exactly 0.
        setAttackSpeedValue(std::max(getAttackSpeedValue() - dt, 0.f));
        if (getAttackSpeedValue() == 0) return engage(*candidate);
        if (RunStatus_ != RunKeepAway) return keepAwayFrom(*candidate);
    }
}

void EnemyArmature::reconsiderAttack() {
    const ActorBase* target = getAttackActor();
    // A rusher is not called back. The gauge keeps its value when hidden, so a strike whose charge
    // is full stays past this check until startCharge sets it to 0 again.
    if (!target || isRusher() || bars_->getCharge() > kCommittingCharge) return;
    if (isMelee() ? touches(*target) : takeAim(*target)) return;
    setAttackActor(nullptr);
    setStatus(StatusRunning);
}

void EnemyArmature::engage(ActorBase& target) {
    setPace(hasBuff(Buff::SpeedUp) ? kSpedUpPace : 1);
    RunStatus_ = RunEngage;

    bool isInReach = false;
    if (isRanged()) {
        isInReach = takeAim(target);
        if (!isInReach) setAttackActor(nullptr);
    } else if (isRusher() || isLevelWith(*this, target)) {
        setDir(facingTowards(*this, target));
        const auto reach = static_cast<float>(EnemyData_->getMoveCheckDis());
        isInReach = isRusher() ? distanceAcross(*this, target) < reach : touches(target);
    }
    // Out of reach, it stays in StatusRunning with RunEngage, so it walks on the way it now faces
    // and tries again next tick.
    if (!isInReach) return;
    setAttackActor(&target);
    setStatus(StatusAttack);
}

// Turns to a target that is within range. True when this kind's shot can also reach its height.
bool EnemyArmature::takeAim(const ActorBase& target) {
    if (distanceAcross(*this, target) >= static_cast<float>(EnemyData_->getMoveCheckDis())) return false;
    // The turn comes before the height test, so an enemy that cannot shoot yet still walks towards
    // its target.
    setDir(facingTowards(*this, target));
    switch (getActorType()) {
        case kSporeCap:
        case kScorpion: return target.getPositionY() <= getPositionY() || gapBetween(*this, target) <= kHighestLob;
        case kVineFlower:
        case kSkeletonMage: return isLevelWith(*this, target);
        default: return true;
    }
}

void EnemyArmature::keepAwayFrom(const ActorBase& target) {
    setAttackActor(nullptr);
    const float distance = distanceAcross(*this, target);
    RunStatus_ = distance < kKeepAwayDistance && isLevelWith(*this, target) ? RunKeepAway : RunPatrol;
    if (RunStatus_ == RunPatrol) return;

    // With the map's end at its back, the way out is past the target.
    const int away = opposite(facingTowards(*this, target));
    // On a map 2000 wide, an enemy at 1800 with its target to the left has 200 behind it, less
    // than 300, so it runs left, past the target. checkAttackActor does not ask again while
    // RunKeepAway holds, so the choice is made once per retreat.
    const float room = std::abs(away == kFacingRight ? getMapWidth() - getPositionX() : getPositionX());
    setDir(room < kCorneredDistance ? opposite(away) : away);
    // Pace 2, or 3 when sped up, doubled to 4 or 6 within 160 of the target.
    setPace((hasBuff(Buff::SpeedUp) ? kSpedUpPace : kRetreatPace) * (distance < kPanicDistance ? 2 : 1));
}

void EnemyArmature::setPace(float pace) {
    setMoveSpanValue(static_cast<float>(EnemyData_->getMoveSpeedValue()) * pace);
    body_->setTimeScale(pace);
}

// The row's milliseconds count in whole seconds.
void EnemyArmature::startCoolDown() {
    // 2999 gives 2 seconds, and anything under 1000 gives none.
    setAttackSpeedValue(static_cast<float>(EnemyData_->getAttackSpeedValue() / 1000));
}

void EnemyArmature::finishAttack() {
    // With no target left, reconsiderAttack lets the clip play out instead of breaking it off.
    setAttackActor(nullptr);
    setIsForcedStatus(false);
    setForcedTime(0);
}

// The strike looks over the field once more first, as a tick would: an enemy whose attack was broken off by then may
// find a new target, or none.
void EnemyArmature::doAttack() {
    checkAttackActor(FightScene::kTickInterval);
    // Holds a reference, so the target outlives whatever the hit below does to it.
    const RefPtr<ActorBase> target = getAttackActor();
    if (!target || target->isIn(StatusDead)) return setAttackActor(nullptr);
    // A melee enemy never cools down again, and a rusher only at the end of its rush.
    if (isRanged()) startCoolDown();

    const int kind = getActorType();
    if (kind == kBoar || kind == kScorpion) {
        if (touches(*target) && !target->isIn(StatusBlow) && target->getIsLineIntersect()) {
            hitInMelee(*target);
            if (target->isHero()) target->setBlow(kFacingLeft, 0, kTossSpeed);
            return;  // a toss does not use up the enemy's armour
        }
    } else if (std::ranges::count(kPlainMeleeKinds, kind) > 0) {
        if (touches(*target)) hitInMelee(*target);
    } else if (EnemyBullet* shot = createShot(*this, *target)) {
        getFightScene()->getEffectLayer()->addChild(shot);
    }
    // A rusher keeps its target and its armour until charge has carried it the full length.
    if (!isRusher()) finishAttack();
}

void EnemyArmature::hitInMelee(ActorBase& target) {
    // The result is ignored, so the sound plays even when the hit is refused.
    target.showHurtLife(blowFrom(*this, EnemyData_->getHurtID()));
    playEffect("audio/" + EnemyData_->getAttackSoundName());
}

}  // namespace zeko
