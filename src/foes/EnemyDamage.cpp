/*
 * Works out what a hit does to an enemy beyond the plain loss of life. showHurtLife lets the
 * enemy's kind answer a hero's hit first, makes it flinch, and then has ActorBase take the life.
 * Only a hit that the base accepts goes on to the strike-back and to the hero's life steal, both
 * reckoned from the life really lost. Hits by anyone but a hero skip these special effects.
 */
#include "actors/DamageRules.h"
#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "data/ActorDataTable.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/RigNode.h"
#include "fight/FightScene.h"
#include "foes/EnemyArmature.h"
#include "foes/EnemyKinds.h"
#include "foes/KillRewards.h"

namespace zeko {
namespace {

using namespace enemy_kind;

// The chance, in 101, that a hit makes an enemy shrug off the next ones.
constexpr int kForcedChance = 10;
constexpr int kForcedChanceAgainstMage = 5;
constexpr float kForcedSeconds = 5;

constexpr Vec2 kShake{-16, 0};
constexpr float kShakeTime = 0.08f;
constexpr float kShakenSpeedFactor = 0.5f;
constexpr float kHurtPoseTime = 0.3f;

constexpr int kResistanceDivisor = 3;
constexpr int kStrikeBackDivisor = 4;
constexpr float kHiddenSeconds = 5;

void stealLife(HeroArmature& hero, int damage) {
    const float percent = hero.getActorData()->getVampirePercent();
    if (percent <= 0) return;
    hero.setHPValue(saturatingAdd(hero.getHPValue(), percentOf(damage, percent)));
    hero.setIsCanVampire(false);
}

}  // namespace

bool EnemyArmature::showHurtLife(Hit hit) {
    if (getHPValue() <= 0) return false;
    auto* hero = dynamic_cast<HeroArmature*>(hit.attacker);
    // defendAgainst changes the hit itself, so it must come before the base call. The strike-back
    // below makes a roll of its own.
    if (hero && rollSpecialEffect(*hero)) defendAgainst(*hero, hit);
    flinch();

    const int hpBefore = getHPValue();
    if (!ActorBase::showHurtLife(hit)) return false;
    if (!hero) return true;

    const int lost = hpBefore - getHPValue();
    if (rollSpecialEffect(*hero) && getActorType() == kHedgehog) strikeBack(*hero, hit, lost);
    // A hero whom the strike-back has killed stays dead.
    if (hero->getHPValue() > 0) stealLife(*hero, lost);
    return true;
}

bool EnemyArmature::rollSpecialEffect(const HeroArmature& hero) const {
    const int chance = getSpecialEffectsProbability() - hero.getDamageResistancePercent();
    // A probability of 30 against a resistance of 10 leaves 20: rolls 1 to 20 of 100 succeed. At
    // zero or less nothing is drawn.
    return chance > 0 && CommonUtil::getRand(1, 100) <= chance;
}

void EnemyArmature::defendAgainst(const HeroArmature& hero, Hit& hit) {
    const int kind = getActorType();
    if ((kind == kBoar && hero.getHurtType() == kSpecial) || (kind == kTombGuard && hero.getHurtType() == kPhysical)) {
        // An attack of 90 goes on as 30.
        hit.attack = roundedShare(hit.attack, kResistanceDivisor);
    } else if (kind == kShade) {
        addHiddenBuff(kHiddenSeconds);
    } else {
        return;
    }
    addSpecialHurtTip(this, kind);
}

// Even a blow that is then dodged has this much effect.
void EnemyArmature::flinch() {
    // The chance follows the hero being steered, whoever struck. An enemy already shrugging off
    // hits does not roll, so its five seconds are not renewed.
    const HeroArmature* steered = getFightScene()->getHero();
    const int chance = steered && steered->isMage() ? kForcedChanceAgainstMage : kForcedChance;
    if (!getIsForcedStatus() && CommonUtil::getRand(0, 100) < chance) {
        setIsForcedStatus(true);
        setForcedTime(kForcedSeconds);
    }
    if (isIn(StatusDead)) return;

    moveSpeedFactor_ = kShakenSpeedFactor;
    // Two shakes out and back take 4 times 0.08, or 0.32 seconds, and leave the body where it was.
    body_->runAction(
        act::sequence(act::repeat(act::sequence(act::moveBy(kShakeTime, kShake), act::moveBy(kShakeTime, -kShake)), 2),
                      act::call([this] { moveSpeedFactor_ = 1; })));
    // A forced enemy is shaken and slowed but keeps its status. Otherwise only a running one takes
    // the hurt pose, so flinching does not break off a charge.
    if (getIsForcedStatus()) return;
    hurtTime_ = kHurtPoseTime;
    if (isIn(StatusRunning)) setStatus(StatusByAttack);
}

void EnemyArmature::strikeBack(HeroArmature& hero, const Hit& hit, int lost) {
    hero.setBlow(hit.dir, 60, 180);
    // A hit that took 80 life gives 20 back.
    hero.showHurtLife({.attacker = this,
                       .dir = opposite(hero.getDir()),
                       .attack = roundedShare(lost, kStrikeBackDivisor),
                       .hitEffect = hit.hitEffect,
                       .fixed = true});
    addSpecialHurtTip(this, kHedgehog);
}

}  // namespace zeko
