/*
 * Checks what a hit costs its target and what the buffs do over time. The Damage helpers send a
 * hit through showHurtLife(), read the loss from the HP and heal the target again, so that many
 * hits can follow one another. Outcomes that depend on chance are counted over hundreds of hits
 * and compared with a tolerance; the others are compared exactly. The Buffs tests let the clock
 * run instead and look at HP, tint, status and child nodes.
 */
#include <map>

#include "engine/skeleton/SkeletonAnimation.h"
#include "support/Arena.h"

namespace zeko {
namespace {

class Damage : public Arena {
protected:
    /// The HP that one hit takes; the target is healed afterwards.
    static int lossFrom(ActorBase* target, const Hit& hit) {
        // Copies the hit field by field with an effect name of its own, so a hitEffect given by
        // the caller is not used here.
        target->showHurtLife({hit.attacker, hit.dir, hit.numberStyle, hit.attack, "0010", hit.percent, hit.fixed});
        // Counts from 1000, so the target must have exactly 1000 HP when the hit lands. A hit that
        // takes nothing gives 0.
        const int loss = 1000 - target->getHPValue();
        target->storeHPValue(1000);
        return loss;
    }

    /// How often each loss comes up.
    std::map<int, int> lossesFrom(ActorBase* target, const Hit& hit, int times, ActorBase::ActorStatusEnum pose) {
        std::map<int, int> counts;
        for (int i = 0; i < times; ++i) {
            // Puts the hero's slay value and the target's pose back before the hit, so that the
            // last of a thousand hits meets the same conditions as the first.
            hero->setSlayValue(0);
            target->storeStatus(pose);
            ++counts[lossFrom(target, hit)];
        }
        return counts;
    }
};

TEST_F(Damage, DependsOnWhoHitsWhomWithWhat) {
    ActorBase* foe = addFoe(900);
    foe->setPDefenseValue(50);
    foe->setSDefenseValue(50);
    struct Case {
        ActorBase *attacker, *target;
        int attackerHurtType, targetHurtType, combo, loss;
    };
    // Rows that differ in one thing show its effect. Changing the target's hurt type alone turns
    // 39 into 66, and changing the attacker's alone halves 84 to 42. The rows share the same two
    // actors, so both types and the combo are set anew for each.
    for (const Case& c : {Case{foe, hero, 0, 0, 0, 39}, Case{foe, hero, 1, 0, 0, 44}, Case{foe, hero, 0, 1, 0, 66},
                          Case{foe, hero, 1, 1, 25, 41}, Case{foe, hero, 1, 2, 0, 100}, Case{hero, foe, 0, 0, 25, 84},
                          Case{hero, foe, 1, 0, 25, 42}}) {
        c.attacker->setHurtType(c.attackerHurtType);
        c.target->setHurtType(c.targetHurtType);
        scene->setComboNum(c.combo);
        EXPECT_EQ(lossFrom(c.target, {.attacker = c.attacker, .attack = 100}), c.loss);
    }
}

TEST_F(Damage, WeaknessPercentAndCriticalsEachTruncate) {
    ActorBase* foe = addFoe(900);
    foe->setPDefenseValue(55);
    foe->addShuaiRuoBuff(5);
    hero->addShuaiRuoBuff(5);
    // Makes the critical certain, so that a single hit can be compared exactly.
    hero->setHitValue(1000);
    // 95 against 50 is 62; three quarters are 46; and half as much again.
    EXPECT_EQ(lossFrom(foe, {.attacker = hero, .attack = 105, .percent = 75}), 69);
}

TEST_F(Damage, AHeroDodgesAtMostFifteenPercentAndNobodyDodgesASkill) {
    ActorBase* foe = addFoe(900);
    hero->setMissValue(400);
    foe->setMissValue(400);
    // Entry 0 counts the hits that took nothing. The same value of 400 gives the hero about 150
    // dodges in 1000 hits, because of the cap, but the foe about 400.
    EXPECT_NEAR(lossesFrom(hero, {.attacker = foe, .attack = 100}, 1000, StatusAttack)[0], 150, 40);
    EXPECT_NEAR(lossesFrom(foe, {.attacker = hero, .attack = 100}, 1000, StatusWaiting)[0], 400, 50);
    // A count that is missing from the map reads as 0, which is what must come out when the
    // attacker is of the Skill kind.
    EXPECT_EQ(lossesFrom(foe, {.attacker = addFoe(0, ActorKind::Skill), .attack = 100}, 50, StatusWaiting)[0], 0);
}

TEST_F(Damage, BlockingCutsAFrontalHitToAFifthAndStopsOneInFour) {
    ActorBase* foe = addFoe(900);
    auto frontal = lossesFrom(hero, {.attacker = foe, .dir = kFacingRight, .attack = 100}, 400, StatusDefense);
    EXPECT_NEAR(frontal[0], 100, 30);
    // A blocked hit takes 39 / 5, which is 7 in whole numbers. That the two counts add up to 400
    // shows that there is no third outcome.
    EXPECT_EQ(frontal[0] + frontal[39 / 5], 400);
    // The same hit with the other direction comes from behind, and blocking does not reduce it.
    EXPECT_EQ(lossesFrom(hero, {.attacker = foe, .dir = kFacingLeft, .attack = 100}, 20, StatusDefense)[39], 20);
}

TEST_F(Damage, AHitThatComesToNothingMissesOrDealsTenToFifty) {
    auto losses = lossesFrom(addFoe(900), {.attacker = hero, .attack = 100, .percent = 0}, 600, StatusWaiting);
    // Checked before the loop below, because looking up a loss that never came would add it to the
    // map. With six equally likely results, 600 hits give about 100 of each.
    EXPECT_EQ(losses.size(), 6u);
    for (const int loss : {0, 10, 20, 30, 40, 50}) EXPECT_NEAR(losses[loss], 100, 35) << loss;
}

TEST_F(Damage, InvincibilityLeavesOnePointButAFixedHitIgnoresEveryDefence) {
    ActorBase* foe = addFoe(900);
    hero->setInvincibleTime(1);
    EXPECT_EQ(lossFrom(hero, {.attacker = foe, .attack = 500}), 1);
    hero->setMissValue(1000);
    hero->setStatus(StatusDefense);
    // The invincibility is still running, since no time has passed, and dodging and blocking are
    // added to it. The fixed hit takes its full 250 all the same.
    EXPECT_EQ(lossFrom(hero, {.dir = kFacingRight, .attack = 250, .fixed = true}), 250);
}

TEST_F(Damage, OnlyALandedHitOnASurvivorAnswersTrue) {
    ActorBase* foe = addFoe(900);
    // With 1000 HP the foe survives the first 500 and dies of the second. The hit refused in
    // StatusReset must cost nothing, or the foe would die one hit early.
    const Hit hit{.attacker = hero, .attack = 500, .hitEffect = "0010", .fixed = true};
    foe->setStatus(StatusReset);
    EXPECT_FALSE(foe->showHurtLife(hit));
    foe->setStatus(StatusWaiting);
    EXPECT_TRUE(foe->showHurtLife(hit));
    EXPECT_FALSE(foe->showHurtLife(hit));
    EXPECT_EQ(foe->getStatus(), StatusDead);
}

TEST_F(Damage, ACounterTurnsAtMostOneHitInTwentyOnTheAttacker) {
    ActorBase* foe = addFoe(900);
    // Enough HP to live through about 50 counters of 39 each, which would kill a foe with 1000.
    foe->storeHPValue(1000000);
    hero->getActorData()->setRallyPercentValue(20);
    // A countered hit costs the hero nothing, so the losses of 0 are the counters. A rally value
    // of 20 still gives only about 50 in 1000.
    const int counters = lossesFrom(hero, {.attacker = foe, .attack = 100}, 1000, StatusAttack)[0];
    EXPECT_NEAR(counters, 50, 25);
    // A counter returns to the foe the 39 that its own hit would have taken.
    EXPECT_EQ(foe->getHPValue(), 1000000 - 39 * counters);
    EXPECT_EQ(foe->getStatus(), StatusBlow);
}

TEST_F(Damage, EveryTenthHitKnocksTheHeroDownAwayFromTheAttacker) {
    ActorBase* foe = addFoe(900);
    for (int hit = 1; hit <= 10; ++hit) {
        // The first nine hits leave the hero on its feet. lossFrom() heals it after each one, so
        // it cannot die before the tenth.
        EXPECT_EQ(hero->getStatus(), StatusWaiting);
        lossFrom(hero, {.attacker = foe, .dir = kFacingRight, .attack = 100});
    }
    EXPECT_EQ(hero->getStatus(), StatusFallDown);
    // The foe stands to the right of the hero, so away from it means a negative speed.
    EXPECT_LT(hero->getVx(), 0);
}

TEST_F(Damage, AnEnemysKindDecidesItsSpecialEffectUnlessItIsResisted) {
    ActorBase* foe = addFoe(900);
    // Takes chance out of the test; whether an effect shows now depends on the hero's resistance.
    foe->setSpecialEffectsProbability(100);
    const auto hitAs = [&](int kind) {
        foe->setActorType(kind);
        hero->storeStatus(StatusAttack);
        return lossFrom(hero, {.attacker = foe, .attack = 85});
    };

    hero->setDamageResistancePercent(100);
    // With the effect resisted the hit takes 31. Without resistance the same kind takes 77, which
    // is 31 * 2.5 with the fraction dropped.
    EXPECT_EQ(hitAs(10), 31);
    hitAs(1);
    EXPECT_FALSE(hero->hasBuff(Buff::Poison));

    hero->setDamageResistancePercent(0);
    EXPECT_EQ(hitAs(10), 77);
    hitAs(9);
    // This kind heals the attacker, who started with 1000.
    EXPECT_EQ(foe->getHPValue(), 1042);
    for (const auto& [kind, buff] :
         {std::pair{103, Buff::Poison}, {4, Buff::Slow}, {14, Buff::Weakness}, {5, Buff::Entangle}}) {
        hitAs(kind);
        EXPECT_TRUE(hero->hasBuff(buff)) << kind;
    }
}

using Buffs = Arena;

TEST_F(Buffs, PoisonTakesTwoPercentEachSecondAndKillsEvenTheInvincible) {
    ActorBase* foe = addFoe(900);
    foe->setHPValue(50);
    foe->setInvincibleTime(10);
    foe->addFuShiBuff(5);
    run(0.9f);
    // Three seconds pass in all, but the first 0.9 do not count, so poison bites twice: 50, 30,
    // 10. The third bite takes the last 10.
    foe->addFuShiBuff(5);  // starts the second anew
    run(2.1f);
    EXPECT_EQ(foe->getHPValue(), 10);
    // Adding the buff a second time renewed it and did not leave a second node behind.
    EXPECT_EQ(foe->getChildrenCount(), 1);
    run(1);
    EXPECT_EQ(foe->getStatus(), StatusDead);
}

TEST_F(Buffs, PoisonTakesAPointFromAFrailBodyAndWeaknessTintsOverIt) {
    const auto tint = [&] {
        const Color3 colour = hero->getActorSpine()->getColor();
        return std::array{colour.r, colour.g, colour.b};
    };
    // Two percent of 40 is 0.8, which would come to nothing in whole points, so the loss is raised
    // to 1.
    hero->setTempHPValue(40);
    hero->storeHPValue(40);
    hero->addFuShiBuff(3);
    run(0.5f);
    EXPECT_EQ(tint(), (std::array<uint8_t, 3>{150, 255, 150}));
    hero->addShuaiRuoBuff(1);
    // The time is now 1.02 seconds: poison has bitten once, and weakness, added at 0.5, still
    // covers its colour. At 2.02 weakness is over and the green is back; at 3.02 both have ended.
    run(0.52f);
    EXPECT_EQ(hero->getHPValue(), 39);
    EXPECT_EQ(tint(), (std::array<uint8_t, 3>{255, 150, 150}));
    run(1);
    EXPECT_EQ(hero->getHPValue(), 38);
    EXPECT_EQ(tint(), (std::array<uint8_t, 3>{150, 255, 150}));
    run(1);
    EXPECT_EQ(tint(), (std::array<uint8_t, 3>{255, 255, 255}));
}

TEST_F(Buffs, AHeroIsHeldUntilTheLastHoldingBuffHasRunOut) {
    hero->addXuanYunBuff(1);
    hero->addBingFenBuff(2);
    // Steered from the start, so the hero moves off by itself as soon as nothing holds it any
    // more.
    scene->setLeftContorlDir(kFacingLeft);
    run(1.5f);
    // At 1.5 seconds the shorter buff has gone, but the longer one still makes the hero refuse a
    // new status.
    hero->setStatus(StatusAttack);
    EXPECT_EQ(hero->getStatus(), StatusStunned);
    EXPECT_EQ(hero->getPositionX(), kStart.x);
    EXPECT_FALSE(hero->getChildByName("XuanYunBuff"));
    EXPECT_TRUE(hero->getChildByName("BingFenBuff"));
    run(0.6f);
    EXPECT_LT(hero->getPositionX(), kStart.x);
}

}  // namespace
}  // namespace zeko
