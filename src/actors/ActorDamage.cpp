/*
 * Resolves a hit on an actor, from the first refusal to the loss of life. showHurtLife turns away
 * hits that cannot count, rollDamage then works out the amount, and applyDamage takes it from
 * HPValue_ and shows the result. These steps share one copy of the Hit, so an effect chosen while
 * rolling is the one drawn later. A hit that is not fixed must have an attacker, because the rolls
 * read it without a test. A counter sends the foe through the same path.
 */
#include <algorithm>

#include "actors/DamageRules.h"
#include "actors/Dice.h"
#include "actors/HeroArmature.h"
#include "actors/HitEffects.h"
#include "actors/PassiveSkills.h"
#include "app/CommonUtil.h"
#include "data/ActorDataTable.h"
#include "data/UserPropsDataTable.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

constexpr float kEquipmentBuffSeconds = 5;
constexpr float kCounterChanceCap = 50;  // per mille
constexpr double kCriticalFactor = 1.5;
constexpr int kBlockDivisor = 5;

HeroArmature* asHero(ActorBase* actor) {
    return actor && actor->isHero() ? static_cast<HeroArmature*>(actor) : nullptr;
}

// Each buff has a roll of its own, so one hit can add several or none. The percentages turn into
// per mille: 2.5 gives 25 chances in 1000.
void rollEquipmentBuffs(ActorDataTable& hero, ActorBase& foe) {
    const std::pair<float, Buff> chances[] = {{hero.getPoisoningPercentValue(), Buff::Poison},
                                              {hero.getWeakPercentValue(), Buff::Weakness},
                                              {hero.getDizzinessPercentValue(), Buff::Stun},
                                              {hero.getFrozenPercentValue(), Buff::Freeze}};
    for (const auto& [percent, buff] : chances) {
        // A chance of zero makes no draw. It could not succeed anyway, since draws start at 1, but
        // it would shift the random numbers that follow.
        if (percent > 0 && rollPerMille(percent * 10)) foe.addBuff(buff, kEquipmentBuffSeconds);
    }
}

void rewardCritical(HeroArmature& hero, ActorBase& target) {
    if (!hero.isMage()) trainSkill(kWarriorCriticalSkill);
    hero.checkAddEqProficiencyValue(eq_sort::kHitItem, 1);
    if (hero.isMage()) target.doVerticalVibratingScreen(10.5f, 2);
}

}  // namespace

struct ActorBase::Damage {
    int amount = 0;
    bool critical = false;
};

// True means that the hit landed and the actor lived. A killing blow gives false too, so false
// does not mean that no life was lost.
bool ActorBase::showHurtLife(Hit hit) {
    if (FightScene_ && FightScene_->getGameStatus() == GameStatusPause) return false;
    if (isIn(StatusDead, StatusReset, StatusNone) || HPValue_ <= 0) return false;

    if (isHero() && isBlocking(hit)) showBlockingLight(*this, Dir_);
    if (auto* hero = asHero(hit.attacker); hero && isFoe()) rollEquipmentBuffs(*hero->getActorData(), *this);

    Damage damage{.amount = hit.attack};
    // A fixed hit takes hit.attack as it stands: no dodge, defence, counter, critical, block or
    // percentage.
    return (hit.fixed || rollDamage(hit, damage)) && applyDamage(hit, damage);
}

// False when the hit comes to nothing. The order of the draws is part of the game.
bool ActorBase::rollDamage(Hit& hit, Damage& damage) {
    if (rollDodge(hit)) return false;
    damage.amount = damageBeforeRolls(hit);
    // The counter comes before the critical and the block, so it returns the plain amount.
    if (rollCounter(hit, damage.amount)) return false;

    damage.critical = rollPerMille(hit.attacker->HitValue_);
    if (damage.critical) {
        damage.amount = saturatingInt(damage.amount * kCriticalFactor);
        if (auto* hero = asHero(hit.attacker)) {
            rewardCritical(*hero, *this);
            hit.hitEffect = "0021";
        }
    }

    // Set after the critical, which therefore cannot raise the 1.
    if (InvincibleTime_ > 0) damage.amount = 1;

    const auto missesOneIn = [&](int outcomes) {
        if (CommonUtil::getRand(0, outcomes - 1) != 0) return false;
        showMiss(hit.numberStyle);
        return true;
    };
    if (isBlocking(hit)) {
        // Whole division: 23 becomes 4, and anything below 5 becomes 0 and goes on to the draw for
        // empty hits.
        damage.amount /= kBlockDivisor;
        doHorizontalVibratingScreen(10, 2);
        if (missesOneIn(4)) return false;
    }
    if (damage.amount <= 0) {
        if (missesOneIn(6)) return false;
        damage.amount = CommonUtil::getRand(1, 5) * 10;
    }
    return true;
}

// Skills cannot be dodged. The cap holds for heroes alone; others use their full MissValue_, in
// per mille.
bool ActorBase::rollDodge(const Hit& hit) {
    if (hit.attacker->kind_ == ActorKind::Skill) return false;
    if (!rollPerMille(isHero() ? std::min(MissValue_, HeroArmature::kMissCap) : MissValue_)) return false;
    showMiss(hit.numberStyle);
    if (auto* hero = asHero(hit.attacker)) hero->checkAddEqProficiencyValue(eq_sort::kMissItem, 1);
    return true;
}

// Weakness is applied before the combo bonus, so the bonus stays whole: attack 100 weakens to 90,
// and a combo of 37 makes it 120. Against a foe with defence 120, a physical 120 gives 120 * 120 /
// 240 = 60, and a percent of 50 leaves 30.
int ActorBase::damageBeforeRolls(const Hit& hit) const {
    const ActorBase& attacker = *hit.attacker;
    int defence = attacker.HurtType_ == kPhysical ? PDefenseValue_ : SDefenseValue_;
    int attack = hit.attack;
    if (hasBuff(Buff::Weakness)) defence = weakened(defence);
    if (attacker.hasBuff(Buff::Weakness)) attack = weakened(attack);
    if (attacker.isHero()) attack += comboBonus(attacker.FightScene_->getComboNum());
    return percentOf(baseDamage(attack, defence, damageDivisor(isHero(), HurtType_, attacker.HurtType_)), hit.percent);
}

bool ActorBase::rollCounter(const Hit& hit, int damage) {
    HeroArmature* hero = asHero(this);
    if (!hero || !hit.attacker->isFoe()) return false;
    const float chance = hero->getActorData()->getRallyPercentValue() * 10;
    if (chance <= 0 || !rollPerMille(std::min(chance, kCounterChanceCap))) return false;

    ActorBase& foe = *hit.attacker;
    // The knock is given before the returned hit is resolved, so it does not depend on whether
    // that hit lands.
    foe.setBlow(hit.dir, 60, 180);
    // A foe with special attacks gets a quarter of the percentage: 100 becomes 25.
    foe.showHurtLife({.attacker = this,
                      .dir = opposite(hit.dir),
                      .numberStyle = NumberStyle::Enemy,
                      .attack = damage,
                      .hitEffect = hit.hitEffect,
                      .percent = foe.HurtType_ == kPhysical ? hit.percent : hit.percent / 4});
    showBlockingLight(*this, hit.dir);
    return true;
}

bool ActorBase::applyDamage(const Hit& hit, const Damage& damage) {
    HeroArmature* attackingHero = asHero(hit.attacker);
    // A hit of 1, such as one on an invincible actor, earns no proficiency.
    if (damage.amount > 1) {
        if (attackingHero) {
            attackingHero->checkAddEqProficiencyValue(eq_sort::kWeapon, 1);
        } else if (auto* hero = asHero(this)) {
            hero->checkAddEqProficiencyValue(eq_sort::kClothes, 1);
        }
    }

    setHPValue(std::max(HPValue_ - damage.amount, 0));
    flashHurt();
    // The status was last tested before the rolls and the change of HP, so it is tested again
    // before anything more is shown.
    if (isIn(StatusDead, StatusReset)) return false;

    if (attackingHero && !isBlocking(hit)) doHorizontalVibratingScreen(6, 2);
    showDamageNumber(*this, hit, damage.amount, damage.critical);

    if (HPValue_ <= 0) {
        setStatus(StatusDead);
        if (isFoe() && attackingHero && attackingHero->isMage()) trainSkill(kMageVolleySkill);
        return false;
    }

    showHitEffect(*this, hit.hitEffect);
    if (attackingHero && hit.numberStyle == NumberStyle::Enemy && UserPropsDataTable::getHurtPropsCount() > 0) {
        showHurtBoost(*this, attackingHero->getActorType());
    }
    // Counts hits survived, since a killing blow has returned by now. FriendlyArmature::reactToHit
    // reads it to time its knock-downs.
    ++LandedHitCount_;
    return true;
}

}  // namespace zeko
