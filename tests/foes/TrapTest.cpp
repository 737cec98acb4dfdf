/*
 * Lays traps and thorns in the arena and runs the fight for short, measured times. The tests check
 * who is struck, what it costs, which status follows and when the trap leaves the scene. Victims
 * are placed on a trap or well away from it, and setLines() rebuilds the floor where falling or
 * finding ground matters. The run times are tied to the traps' own timing and have to change with
 * it.
 */
#include "FoeArena.h"
#include "foes/XJ2DiChiArmature.h"
#include "foes/ZEKO2_XJ.h"

namespace zeko {
namespace {

class Traps : public FoeArena {
protected:
    static constexpr int kBoulder = 0;
    static constexpr int kWeakening = 4;

    // percent is the share of the victim's present HP that a strike takes; with 0 the trap still
    // strikes, but nothing is lost.
    RefPtr<ZEKO2_XJ> addTrap(int kind, float x, int percent = 10) {
        return add(ZEKO2_XJ::createZEKO2_XJ(scene, kind, {x, kGround + 2}, 0, percent));
    }
};

TEST_F(Traps, AStepSetsOffAStageTrapButNotAWitchsOne) {
    const auto stages = addTrap(kWeakening, kHeroX, 0);
    const auto witchs = addTrap(kWeakening, kHeroX, 0);
    // The sole difference between the two. This trap goes by its own time: after 2.95 seconds in
    // all it still waits, and within 1.1 more it goes off.
    witchs->setIsCollisionToAttack(false);
    run(0.55f);
    EXPECT_EQ(stages->getStatus(), StatusAttack);
    EXPECT_EQ(hero->getStatus(), StatusBlow);
    EXPECT_TRUE(hero->hasBuff(Buff::Weakness));
    EXPECT_EQ(heroLoss(), 0);
    run(2.4f);
    EXPECT_EQ(witchs->getStatus(), StatusWaiting);
    EXPECT_TRUE(runUntil([&] { return witchs->isIn(StatusAttack); }, 1.1f));
}

TEST_F(Traps, TheBeastSetsOffAStageTrapAsTheHeroDoes) {
    ActorBase* beast = addFoe(500, ActorKind::Beast);
    const auto trap = addTrap(kWeakening, 500);
    run(0.55f);
    EXPECT_EQ(trap->getStatus(), StatusAttack);
    EXPECT_EQ(beast->getHPValue(), 900);
    EXPECT_EQ(heroLoss(), 0);
}

TEST_F(Traps, OnlyThoseWhoTouchItAreStruck) {
    ActorBase* farBeast = addFoe(500, ActorKind::Beast);
    ActorBase* nearBeast = addFoe(kHeroX, ActorKind::Beast);
    // Touches the trap as well, but a pet is spared.
    ActorBase* pet = addFoe(kHeroX, ActorKind::Pet);
    addTrap(kWeakening, kHeroX);
    run(0.6f);
    EXPECT_EQ(heroLoss(), kHeroHP / 10);
    EXPECT_EQ(nearBeast->getHPValue(), 900);
    EXPECT_EQ(farBeast->getHPValue(), 1000);
    EXPECT_EQ(pet->getHPValue(), 1000);
}

TEST_F(Traps, WhoeverCannotBeThrownClearIsStruckOncePerContact) {
    // Keeps him from being thrown, so he stays on the trap; 0.8 seconds of contact must still cost
    // a single strike.
    hero->setIsForcedStatus(true);
    addTrap(kWeakening, kHeroX);
    run(0.8f);
    EXPECT_EQ(heroLoss(), 10'000);

    hero->place({kHeroX + 500, kGround});
    run(0.1f);
    hero->place({kHeroX, kGround});
    run(0.3f);
    // The new contact takes 10 percent of the 90,000 that were left, 9,000, on top of the first
    // 10,000.
    EXPECT_EQ(heroLoss(), 19'000);
}

TEST_F(Traps, AFrozenHeroIsNotGroundToDeath) {
    hero->addBingFenBuff(5);
    addTrap(kWeakening, kHeroX);
    run(1);
    EXPECT_EQ(heroLoss(), 10'000);
}

TEST_F(Traps, ABoulderRollsOverALedgeAfterTheHeroAndIsGoneInTheEnd) {
    setLines({{{0, 400}, {1600, 400}}, {{1600, kGround}, {kWidth, kGround}}});
    const auto boulder = add(ZEKO2_XJ::createZEKO2_XJ(scene, kBoulder, {1500, 402}, 0, 10));
    ASSERT_TRUE(runUntil([&] { return heroLoss() > 0; }));
    EXPECT_EQ(boulder->getPositionY(), kGround);
    EXPECT_TRUE(runUntil([&] { return !boulder->getParent(); }, 5));
}

TEST_F(Traps, ABoulderThatDropsOutOfTheMapIsRemoved) {
    // There is no floor between 600 and 1600, and the boulder starts 50 before that gap.
    setLines({{{0, kGround}, {600, kGround}}, {{1600, kGround}, {kWidth, kGround}}});
    const auto boulder = addTrap(kBoulder, 550);
    EXPECT_TRUE(runUntil([&] { return !boulder->getParent(); }, 6));
}

TEST_F(Traps, ThornsWaitForTheHeroAndTakeAShareOfWhatHeHasLeft) {
    const auto thorns = add(XJ2DiChiArmature::createXJ2DiChi(scene, {500, kGround}, 0, 10));
    run(6);
    EXPECT_EQ(thorns->getStatus(), StatusWaiting);
    hero->storeHPValue(995);
    hero->place({500, kGround});
    run(0.3f);
    // 10 percent of 995 is 99.5, cut down to 99.
    EXPECT_EQ(hero->getHPValue(), 995 - 99);
    EXPECT_EQ(hero->getStatus(), StatusBlow);
    EXPECT_TRUE(runUntil([&] { return !thorns->getParent(); }, 0.4f));
}

// The knock-back and the hit itself come even when there is no harm to do, and the thorns are gone with their strike.
TEST_F(Traps, HarmlessThornsStillStrikeAndAreGoneTheMomentTheyHaveStruck) {
    const auto thorns = add(XJ2DiChiArmature::createXJ2DiChi(scene, {kHeroX, kGround}, 0, 0));
    thorns->place({kHeroX, kGround});
    const int effectsBefore = scene->getEffectLayer()->getChildrenCount();
    thorns->setStatus(StatusAttack);
    // The fight's timers run after the armatures: none of them may find the spent thorns still lying there.
    bool isLeftLying = false;
    // Once true the flag stays true, so even a single bad frame is caught.
    scene->schedule("watch", 0,
                    [&](float) { isLeftLying = isLeftLying || (thorns->getParent() && !thorns->isIn(StatusAttack)); });
    ASSERT_TRUE(runUntil([&] { return !thorns->getParent(); }, 1));
    // The callback refers to locals of this test and must not outlive them.
    scene->unschedule("watch");
    EXPECT_FALSE(isLeftLying);
    EXPECT_EQ(heroLoss(), 0);
    EXPECT_EQ(hero->getStatus(), StatusBlow);
    EXPECT_GT(scene->getEffectLayer()->getChildrenCount(), effectsBefore);
}

TEST_F(Traps, TheSearchForAFloorLooksBothWaysAndGivesUpOverAPit) {
    setLines({{{0, 30}, {600, 30}}, {{700, 1500}, {900, 1500}}});
    // From a height of 620 the search finds the floor below, 30, at x = 500 and the one above,
    // 1500, at x = 800. At 1200 there is no line; -1 marks that findFloor() must answer false.
    for (const auto& [x, floor] : {std::pair{500.f, 30.f}, {800, 1500}, {1200, -1}}) {
        auto* thorns = XJ2DiChiArmature::createXJ2DiChi(scene, {x, 620}, 1, 0);
        ASSERT_EQ(thorns->findFloor(), floor >= 0);
        if (floor < 0) continue;
        EXPECT_EQ(thorns->getPosition(), Vec2(x, floor));
    }
}

}  // namespace
}  // namespace zeko
