/*
 * Checks what the hero does in a fight: the combo, the reach and damage of its moves, its looks,
 * the slay bar, potions, capped chances and equipment that grows. Some tests play a move through
 * to its end by running the clock, others store a status and call the effect directly to measure
 * it alone. Equipment and unlocks live in data tables, so a test changes the rows first and then
 * has the hero's data or the whole fight set up again.
 */
#include "actors/ZhaoHuanShouArmature.h"
#include "data/DefaultsKeys.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/Arena.h"

namespace zeko {
namespace {

class HeroCombat : public Arena {
protected:
    /// Plays a move to its end and answers the animation that it showed.
    std::string perform(ActorBase::ActorStatusEnum move) {
        // The name has to be read right after the move starts, since the hero is back to waiting
        // when runUntil() returns.
        hero->setStatus(move);
        std::string animation = hero->getActorSpine()->getAnimationName();
        EXPECT_TRUE(runUntil([&] { return hero->isIn(StatusWaiting); })) << animation;
        return animation;
    }

    void wear(int eqID) {
        UserEquipmentDataTable::insertEquipmentData(eqID, 1, 0)->setUsedHeroID(kHeroOne);
        // The hero's row takes in the new piece when it is updated, so this must follow the
        // assignment.
        ActorDataTable::hero(kHeroOne)->updateData();
    }
};

TEST_F(HeroCombat, TheComboPushesTwiceThenLaunchesAndLapsesAfterASecond) {
    ActorBase* foe = addFoe(kStart.x + 100);
    ActorBase* boss = addFoe(kStart.x + 100, ActorKind::Boss);
    ActorBase* behind = addFoe(kStart.x - 100);

    EXPECT_EQ(perform(StatusAttack), "attackOne");
    EXPECT_NEAR(foe->getHPValue(), 900, 2);
    EXPECT_NEAR(boss->getHPValue(), 900, 2);
    // One swing hit both the foe and the boss, yet the combo counts it once.
    EXPECT_EQ(scene->getComboNum(), 1);
    EXPECT_EQ(perform(StatusAttack), "attackTwo");
    // Two attacks have pushed the foe 28 each. The third then throws it up, and the actor behind
    // the hero is never touched.
    EXPECT_EQ(foe->getPositionX(), kStart.x + 100 + 2 * 28);
    EXPECT_EQ(perform(StatusAttack), "attackThree");
    EXPECT_EQ(foe->getStatus(), StatusBlow);
    EXPECT_EQ(behind->getHPValue(), 1000);

    // Gets a combo going again, so that the pause of 1.1 seconds has something to let lapse before
    // the next attack.
    perform(StatusAttack);
    run(1.1f);
    EXPECT_EQ(perform(StatusAttack), "attackOne");
}

TEST_F(HeroCombat, TheLungeKnocksAndDeathFlightLeaveTheFallingSpeedToTheFirstTick) {
    // Two attacks bring the combo to its third step, the one that lunges.
    perform(StatusAttack);
    perform(StatusAttack);
    // A marker value. These moves set the starting speed of the arc, but the current falling speed
    // must still be -50 after each of them.
    hero->setVy(-50);
    hero->setStatus(StatusAttack);
    EXPECT_EQ(hero->getStartVY(), 100);
    EXPECT_EQ(hero->getVx(), 120);
    EXPECT_EQ(hero->getVy(), -50);

    hero->setBlow(kFacingRight, 0, 240);
    EXPECT_EQ(hero->getStatus(), StatusBlow);
    EXPECT_EQ(hero->getVy(), -50);
    hero->setFallDown(kFacingRight, 0, 200, 2, 3);
    EXPECT_EQ(hero->getStartVY(), 200);
    EXPECT_EQ(hero->getVy(), -50);

    // Written directly, because a hero who is knocked down refuses setStatus().
    hero->storeStatus(StatusWaiting);
    hero->setHPValue(0);
    // The lethal blow starts a flight first, so the hero is not yet in StatusDead here.
    EXPECT_EQ(hero->getStatus(), StatusNone);
    EXPECT_EQ(hero->getStartVY(), 240);
    EXPECT_EQ(hero->getVy(), -50);
}

TEST_F(HeroCombat, EachMoveHasItsOwnReachDamageAndKnockBack) {
    UserPropsDataTable::setHurtPropsCount(100);  // doubles all of them
    struct Case {
        ActorBase::ActorStatusEnum move;
        float ahead, behind;
        int percent, launch;
    };
    for (const Case& c : {Case{StatusUpAttack, 180, 0, 150, 400}, Case{StatusDownAttack, 310, 50, 75, 320},
                          Case{StatusJumpDownAttack, 60, 60, 75, 0}, Case{StatusLeap, 250, 250, 20, 280},
                          Case{StatusSkillShow, 200, 0, 100, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.move));
        // A foe's body adds 30 to the reach. For the first case the limit ahead is 180 + 30 = 210,
        // so the foe at 209 is hit and the one at 211 is not.
        const float front = kStart.x + c.ahead + 30;
        const float back = kStart.x - c.behind - 30;
        // The two foes within reach come first, which is what the index test in the loop relies
        // on.
        const std::array foes{addFoe(front - 1), addFoe(back + 1), addFoe(front + 1), addFoe(back - 1)};
        // The combo raises the damage, so it is cleared before the case is measured.
        scene->setComboNum(0);
        // Sets the pose without starting the move and then deals its damage once, so no animation
        // or movement shifts the limits.
        hero->storeStatus(c.move);
        hero->setAttack();

        for (size_t i = 0; i < foes.size(); ++i) {
            const bool isInReach = i < 2;
            // The normal hit takes about 100, so the doubled loss is twice the percentage: 300 for
            // the first case.
            EXPECT_NEAR(1000 - foes[i]->getHPValue(), isInReach ? 2 * c.percent : 0, 6);
            EXPECT_EQ(foes[i]->getStartVY(), isInReach ? c.launch : 0);
            // Removed so that the next case does not hit foes left over from this one.
            foes[i]->removeFromParent();
        }
        EXPECT_EQ(scene->getComboNum(), c.move == StatusSkillShow ? 0 : 1);
    }
}

TEST_F(HeroCombat, MovesInACostumeEndLikeAnyOthers) {
    wear(equipment::costumeID(kHeroOne, 0));
    // The costume must be both worn and switched on, and the fight started again, before the hero
    // uses the animations with the 2 at the end. perform() then also proves that the end of such
    // an animation is noticed.
    UserDefault::getInstance()->setBool(keys::isShowSZ(kHeroOne), true);
    startFight();
    EXPECT_EQ(perform(StatusAttack), "attackOne2");
    EXPECT_EQ(perform(StatusLeap), "leap2");
}

TEST_F(HeroCombat, TheSlayLookComesOffAgainAlsoWithoutAHelmet) {
    // Takes everything off first, so that the looks below come from the weapon alone.
    for (const auto& piece : UserEquipmentDataTable::getDataList()) piece->setUsedHeroID(kNoHero);
    wear(equipment::id(kHeroOne, eq_sort::kWeapon, 3));
    // From this stage on the slay bar changes the look; the next test shows that stage 6 does not.
    UserDataTable::player()->setStageID(7);
    UserDefault::getInstance()->setInt(keys::actorSelHeadID(kHeroOne), -1);
    hero->setIsUpSlayBar(true);
    EXPECT_EQ(hero->getSkins(), HeroSkins::all("eqVX_0"));
    hero->setIsUpSlayBar(false);
    // The weapon shows its own skin again, and the two empty places fall back to eq0.
    EXPECT_EQ(hero->getSkins(), (HeroSkins{"eq4", "eq0", "eq0"}));
}

TEST_F(HeroCombat, EarlyOnAHeroWithNothingOnKeepsTheSkeletonsOwnLook) {
    for (const auto& piece : UserEquipmentDataTable::getDataList()) piece->setUsedHeroID(kNoHero);
    ActorDataTable::hero(kHeroOne)->updateData();
    UserDataTable::player()->setStageID(6);
    startFight();
    // An empty set of skins means that nothing was replaced on the skeleton. Raising and lowering
    // the slay bar must not put eq0 there.
    EXPECT_EQ(hero->getSkins(), HeroSkins{});
    hero->setIsUpSlayBar(true);
    hero->setIsUpSlayBar(false);
    EXPECT_EQ(hero->getSkins(), HeroSkins{});

    wear(equipment::id(kHeroOne, eq_sort::kWeapon, 3));
    hero->setIsUpSlayBar(true);
    // With a weapon on, the slay bar at this stage brings out the worn equipment and not the
    // eqVX_0 look.
    EXPECT_EQ(hero->getSkins(), (HeroSkins{"eq4", "eq0", "eq0"}));
}

TEST_F(HeroCombat, AFullSlayBarEmpowersTheHeroAndSummonsTheBeastUntilItDrains) {
    ActorDataTable& row = *hero->getActorData();
    // With all pieces unlocked a full bar raises the attack to 2.25 times its value, with the
    // fraction dropped.
    for (int piece = 0; piece < ActorDataTable::kVXPieceCount; ++piece) row.unlockVXEq(piece);
    hero->addSlayValue(120);
    EXPECT_EQ(hero->getAttackValue(), static_cast<int>(row.getPAttackValue() * 2.25));
    EXPECT_EQ(hero->getInvincibleTime(), 5);
    EXPECT_TRUE(hero->getIsActivationAllVxEq());
    EXPECT_EQ(scene->findActors<ZhaoHuanShouArmature>().size(), 1u);

    // The bar lasts about 40 seconds: it is still up after 39.5 and down after 41. The beast
    // leaves earlier than that.
    run(39.5f, 0.05f);
    EXPECT_TRUE(hero->getIsUpSlayBar());
    EXPECT_TRUE(scene->findActors<ZhaoHuanShouArmature>().empty());
    run(1.5f, 0.05f);
    EXPECT_FALSE(hero->getIsUpSlayBar());
    // The end has to undo everything the bar brought: the raised attack, the aura and the
    // after-images.
    EXPECT_EQ(hero->getAttackValue(), row.getPAttackValue());
    EXPECT_FALSE(hero->getChildByTag(HeroBase::kSlayAuraTag));
    EXPECT_TRUE(childrenOf<SkeletonAnimation>(scene->getActorLayer()).empty()) << "after-images";
}

TEST_F(HeroCombat, PotionsHealFromAPoolOfPointsOncePerCoolDown) {
    UserPropsDataTable::setHpDrugPropsCount(500);
    scene->setAutoUseDrugPercent(30);
    // The limit is 30 percent of 1000 and includes the limit itself, so 301 uses nothing and 300
    // drinks.
    hero->setHPValue(301);
    hero->checkUsedDrug();
    EXPECT_EQ(hero->getHPValue(), 301);
    hero->setHPValue(300);
    hero->checkUsedDrug();
    EXPECT_EQ(hero->getHPValue(), 800);
    EXPECT_EQ(UserPropsDataTable::getHpDrugPropsCount(), 0);
    EXPECT_EQ(scene->getHeroUsedHPValue(), 500);
    EXPECT_EQ(hero->getUseHpDurgValue(), 100);

    scene->setHpPropsUseTime(60);
    hero->usedHpDrug();
    // The cool-down is still running, so the call changes nothing until it is set to 0.
    EXPECT_EQ(hero->getHPValue(), 800);
    scene->setHpPropsCoolTimes(0);
    hero->usedHpDrug();
    // Healing stops at the full 1000, although 800 + 500 would be more, and the pool stays at 0.
    EXPECT_EQ(hero->getHPValue(), 1000);
    EXPECT_EQ(UserPropsDataTable::getHpDrugPropsCount(), 0);
}

TEST_F(HeroCombat, ChancesAreCappedAndGemResistancesReachTheHero) {
    ActorDataTable& row = *hero->getActorData();
    row.setHitValue(400);
    row.setCritPercentValue(5);
    row.setMissValue(200);
    hero->resetChances(2);
    // The values of 400 and 200 are above the limits and come out as 300 and 150.
    EXPECT_EQ(hero->getHitValue(), 300);
    EXPECT_EQ(hero->getMissValue(), 150);

    wear(equipment::id(kHeroOne, eq_sort::kMissItem, 0));
    row.getEquipment(eq_sort::kMissItem)->setDamageResistancePercent(12);
    row.getEquipment(eq_sort::kMissItem)->setNegativeResistancePercent(7);
    // The resistances were written to the worn piece only; this call carries them over to the
    // hero.
    hero->upgradeResetAttr(false, 2);
    EXPECT_EQ(hero->getDamageResistancePercent(), 12);
    EXPECT_EQ(hero->getNegativeResistancePercent(), 7);
}

TEST_F(HeroCombat, OnlyGrowingEquipmentLevelsUpByUse) {
    wear(equipment::id(kHeroOne, eq_sort::kHitItem, equipment::kGrowingGrade));
    wear(equipment::id(kHeroOne, eq_sort::kMissItem, equipment::kLastOrdinaryGrade));
    const auto* growing = hero->getActorData()->getEquipment(eq_sort::kHitItem);
    const auto* ordinary = hero->getActorData()->getEquipment(eq_sort::kMissItem);
    // Leaves the growing piece one point short of its next level, so that the single hit below
    // decides. The ordinary piece gets far more and must still stay at level 1.
    hero->checkAddEqProficiencyValue(eq_sort::kHitItem, growing->getNeedProficiencyValue() - 1);
    hero->checkAddEqProficiencyValue(eq_sort::kMissItem, 1000000);
    EXPECT_EQ(growing->getLevel(), 1);

    // Makes sure that the hit brings the missing point, since the piece belongs to the hit value.
    hero->setHitValue(1000);
    addFoe(900)->showHurtLife({.attacker = hero, .attack = 10});
    EXPECT_EQ(growing->getLevel(), 2);
    EXPECT_EQ(ordinary->getLevel(), 1);
}

}  // namespace
}  // namespace zeko
