/*
 * Sets bosses against the hero and checks their strength, reach, rage and footing, and what their
 * death does in different game modes. addBoss() returns a level 20 boss that has made its entrance
 * and is running, so a table row must be changed before that call. Time then passes in run() and
 * runUntil(), and kill() deals a blow of the boss's whole remaining life.
 */
#include <map>

#include "FoeArena.h"
#include "effects/BossBullet.h"
#include "fight/BossMsgLayout.h"
#include "foes/XJ2DiChiArmature.h"

namespace zeko {
namespace {

using Boss = FoeArena;
using enum BossArmature::Type;

TEST_F(Boss, HasTwiceItsRowsLifeAndHalfItsAttack) {
    BossDataTable& row = *BossDataTable::getRow(SwordDemon);
    row.setHPValue(1000);
    row.setPAttackValue(301);
    const auto boss = addBoss(SwordDemon, 500);
    EXPECT_EQ(boss->getHPValue(), 2000);
    EXPECT_EQ(boss->getTempHPValue(), 2000);
    // Half of 301 is cut to 150.
    EXPECT_EQ(boss->getAttackValue(), 150);
    EXPECT_EQ(BossArmature::createBoss(scene, 6, 1, {}), nullptr);
}

TEST_F(Boss, TheBarShowsTheLastBossWhoseLifeChangedAndTakesItsMaximumOnlyThen) {
    const auto first = addBoss(Bear, 500);
    scene->showBossBar(first.get());
    const int firstMax = first->getTempHPValue();
    BossDataTable::getRow(SwordDemon)->setHPValue(1000);
    // Adding a boss leaves the bar as it was. The change of life below, even to a negative value,
    // switches it to this boss's 2 x 1000.
    const auto second = addBoss(SwordDemon, 700);
    ASSERT_NE(firstMax, 2000);
    EXPECT_EQ(scene->getBossMsgLayout()->getMaxHPValue(), firstMax);
    second->setHPValue(-30);
    EXPECT_EQ(second->getHPValue(), -30);
    EXPECT_EQ(scene->getBossMsgLayout()->getMaxHPValue(), 2000);
}

TEST_F(Boss, ReachDependsOnRageAndHeight) {
    const auto boss = addBoss(TreeKing, 500);
    const auto reaches = [&](Vec2 offset, bool isRaging) {
        boss->setIsForcedStatus(isRaging);
        // The boss is moved around a hero who stands still. Sideways it reaches 320 in calm and
        // 960 in rage; in height the bodies must at least touch, so the limit is the hero's height
        // from above and the boss's own from below.
        boss->place(hero->getPosition() + offset);
        return boss->checkAttackActor(0);
    };
    EXPECT_TRUE(reaches({320, 0}, false));
    EXPECT_FALSE(reaches({321, 0}, false));
    EXPECT_TRUE(reaches({-960, 0}, true));
    EXPECT_TRUE(reaches({0, hero->getActorSize().height}, false));
    EXPECT_FALSE(reaches({0, hero->getActorSize().height + 1}, false));
    EXPECT_TRUE(reaches({0, -boss->getActorSize().height}, false));
    hero->storeStatus(StatusFallDown);
    EXPECT_FALSE(reaches({100, 0}, false));
    EXPECT_TRUE(boss->checkFindActor());
}

TEST_F(Boss, RagesForFiveSecondsAndThenForTenAfterEveryTwentyOfCalm) {
    hero->setIsStealth(true);
    const auto boss = addBoss(Bear, 500);
    // Calm and rage take turns here. A change must come between 0.3 s before and 0.1 s after its
    // time, and the next span is counted from the moment it was seen, so delays don't add up.
    for (const float seconds : {20, 5, 20, 10}) {
        const bool wasRaging = boss->isRaging();
        run(seconds - 0.3f);
        EXPECT_EQ(boss->isRaging(), wasRaging);
        EXPECT_FLOAT_EQ(boss->getScaleY(), wasRaging ? 1.25f : 1);
        ASSERT_TRUE(runUntil([&] { return boss->isRaging() != wasRaging; }, 0.4f));
    }
}

TEST_F(Boss, AStunHoldsItUntilItWearsOff) {
    const auto boss = addBoss(Bear, 500);
    boss->addXuanYunBuff(1);
    // Asking for another status doesn't end the stun.
    boss->setStatus(StatusWaiting);
    const Vec2 spot = boss->getPosition();
    run(0.9f);
    EXPECT_EQ(boss->getStatus(), StatusByAttack);
    EXPECT_EQ(boss->getPosition(), spot);
    run(0.2f);
    EXPECT_EQ(boss->getStatus(), StatusRunning);
}

TEST_F(Boss, KeepsToItsLedgeOnlyInABossRush) {
    const auto boss = addBoss(Bear, 500);
    // A ledge from 400 to 600, a floor below it at 20, and separate ground from 1500 on for the
    // hero at 2000.
    setLines({{{400, kGround}, {600, kGround}}, {{0, 20}, {1000, 20}}, {{1500, kGround}, {kWidth, kGround}}});
    scene->setGameMode(GameModeMoku);
    // It may overstep the end by a step or two before it turns, but never falls, however uneven the frames.
    const float longestStep = boss->getMoveSpanValue() * 0.05f;
    int ticksOverTheEdge = 0;
    for (int i = 0; i < 300; ++i) {
        const float dt = i % 3 == 0 ? 0.05f : kTick;
        run(dt, dt);
        ASSERT_EQ(boss->getPositionY(), kGround);
        ASSERT_NEAR(boss->getPositionX(), 500, 100 + 2 * longestStep);
        if (!boss->getIsLineIntersect()) ++ticksOverTheEdge;
    }
    // Without a tick beyond the edge the checks above would not have tried the overstep.
    EXPECT_GT(ticksOverTheEdge, 0);
    scene->setGameMode(GameModeNormal);
    EXPECT_TRUE(runUntil([&] { return boss->getPositionY() == 20; }));
}

TEST_F(Boss, ABlowMissesAHeroWhoHasLeftItsReach) {
    const auto boss = addBoss(CorpseKing, kHeroX + 300);
    ASSERT_TRUE(runUntil([&] { return boss->isIn(StatusAttack); }));
    // The attack has begun and its blow is 0.2 s away, so the hero is gone when it lands.
    hero->place({500, kGround});
    run(0.4f);
    EXPECT_EQ(heroLoss(), 0);
    EXPECT_EQ(boss->getAttackActor(), nullptr);
}

TEST_F(Boss, ItsDeathClearsAStageButNotAnEndlessFloor) {
    for (const GameMode mode : {GameModeEndless, GameModeNormal}) {
        scene->setGameMode(mode);
        scene->setEndlessStageBossCount(2);
        // The RefPtrs keep the actors alive after they leave the scene, so that getParent() can
        // still be asked.
        const auto boss = addBoss(Bear, 500);
        const auto minion = addEnemy(0, 700);
        const auto thorns = add(XJ2DiChiArmature::createXJ2DiChi(scene, {900, kGround}, 10, 0));
        const RefPtr<ActorBase> boulder = BossOneBullet::createBossOneBullet(boss, 10, "0016", {500, 500});
        scene->getEffectLayer()->addChild(boulder);

        kill(*boss);
        run(0.6f);
        const bool isCleared = mode == GameModeNormal;
        EXPECT_EQ(!minion->getParent(), isCleared);
        EXPECT_EQ(!thorns->getParent(), isCleared);
        EXPECT_FALSE(boulder->getParent());
        EXPECT_FALSE(boss->isVisible());
        EXPECT_EQ(scene->getEndlessStageBossCount(), isCleared ? 2 : 1);
    }
}

TEST_F(Boss, InABossRushItSplitsTwiceIntoWeakerCopies) {
    scene->setGameMode(GameModeMoku);
    scene->setMokuStageBossCount(7);
    addBoss(SwordDemon, 500);
    std::map<int, int> deathsBySplit;
    // One boss, two copies and four more make up the 7 that are counted down, with levels 20, 15,
    // 10 and scales 1, 0.8, 0.6. The fourth round must find nobody alive, or the map would gain a
    // key 3.
    for (int round = 0; round < 4; ++round) {
        for (BossArmature* boss : scene->findActors<BossArmature>()) {
            if (boss->isIn(StatusDead)) continue;
            ++deathsBySplit[boss->getNowSplitIndex()];
            EXPECT_EQ(boss->getBossData()->getLevel(), 20 - 5 * round);
            EXPECT_FLOAT_EQ(boss->getScaleY(), 1 - 0.2f * static_cast<float>(round));
            kill(*boss);
        }
        run(1);
    }
    EXPECT_EQ(deathsBySplit, (std::map<int, int>{{0, 1}, {1, 2}, {2, 4}}));
    EXPECT_EQ(scene->getMokuStageBossCount(), 0);
}

}  // namespace
}  // namespace zeko
