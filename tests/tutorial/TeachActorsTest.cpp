/*
 * Tries the tutorial's own hero, boss and skill actors in the arena, without the lessons around
 * them. Each test puts actors at chosen distances from kX, sets a status or casts a skill, and
 * lets the arena run until a status, a loss of life or a removal shows the result. Actors that
 * leave the scene by themselves are held by a RefPtr where they are examined afterwards.
 */
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/Arena.h"
#include "tutorial/TeachBossArmature.h"
#include "tutorial/TeachHeroArmature.h"
#include "tutorial/TeachSkillArmature.h"

namespace zeko {
namespace {

class TeachActorsTest : public Arena {
protected:
    static constexpr float kX = 2000;

    // Answers the hero only once he has come to rest in StatusWaiting, so that a status set by the
    // test starts from there. A helper that returns a value cannot use ASSERT, hence EXPECT.
    TeachHeroArmature* addScriptedHero(int heroIndex) {
        auto* actor = TeachHeroArmature::createHero(scene, heroIndex);
        actor->place({kX, kGround + 20});
        actor->setHitValue(0);
        scene->getActorLayer()->addChild(actor);
        EXPECT_TRUE(runUntil([&] { return actor->isIn(StatusWaiting); }));
        return actor;
    }
};

TEST_F(TeachActorsTest, ABlowHitsOnlyEnemiesInFrontAndCountsOnce) {
    // Each foe is paired with whether the blow should hurt it. Of the three in front, the one of
    // kind Boss is spared although it stands as near as the first; the last stands 100 points
    // behind.
    TeachHeroArmature* father = addScriptedHero(kTutorialHero);
    const std::pair<ActorBase*, bool> foes[] = {{addFoe(kX + 100), true},
                                                {addFoe(kX + 150, ActorKind::TeachBoss), true},
                                                {addFoe(kX + 100, ActorKind::Boss), false},
                                                {addFoe(kX - 100), false}};
    father->setAttackValue(100);
    father->setStatus(StatusAttack);
    ASSERT_TRUE(runUntil([&] { return father->isIn(StatusWaiting); }));
    for (const auto& [foe, isHit] : foes) EXPECT_EQ(foe->getHPValue() < 1000, isHit) << foe->getPositionX();
    // Two foes were struck, but the combo rises by one for the blow.
    EXPECT_EQ(scene->getComboNum(), 1);
}

TEST_F(TeachActorsTest, TheMagesSecondShotIsAVolley) {
    TeachHeroArmature* mage = addScriptedHero(kHeroTwo);
    std::vector<int> bolts;
    for (int shot = 0; shot < 3; ++shot) {
        // Clears away the bolts of the shot before, so that only new ones are counted.
        scene->getEffectLayer()->removeAllChildren();
        mage->setStatus(StatusAttack);
        // Counts as soon as any bolt is there, so the three bolts of the volley must appear
        // together.
        ASSERT_TRUE(runUntil([&] { return !childrenOf<ActorBase>(scene->getEffectLayer()).empty(); }));
        bolts.push_back(static_cast<int>(childrenOf<ActorBase>(scene->getEffectLayer()).size()));
        ASSERT_TRUE(runUntil([&] { return mage->isIn(StatusWaiting); }));
    }
    EXPECT_EQ(bolts, (std::vector{1, 3, 1}));
}

TEST_F(TeachActorsTest, WhileHisSkillIsInUseTheWarriorsLookOnlyTakesNoteOfANewStatus) {
    // The status changes for both heroes, but the first keeps his "waiting" animation while the
    // second goes on to "jumpOne".
    for (const auto& [heroIndex, animation] : {std::pair{kTutorialHero, "waiting"}, std::pair{kHeroTwo, "jumpOne"}}) {
        TeachHeroArmature* actor = addScriptedHero(heroIndex);
        actor->setIsUseHeroOneSkill_0(true);
        actor->setStatus(StatusJump);
        EXPECT_TRUE(actor->isIn(StatusJump)) << heroIndex;
        EXPECT_EQ(actor->getCurrentSegmentName(), animation) << heroIndex;
        actor->removeFromParent();
    }
}

TEST_F(TeachActorsTest, ADeadHeroDiesOnlyOnceAndLeaves) {
    const RefPtr<TeachHeroArmature> father = addScriptedHero(kTutorialHero);
    // Life stops at 0 instead of going below it.
    father->setHPValue(-5);
    EXPECT_EQ(father->getHPValue(), 0);
    // Neither the jump nor the second death may have an effect: the hero stays dead, with a single
    // action running on his spine.
    father->setStatus(StatusJump);
    father->setStatus(StatusDead);
    EXPECT_TRUE(father->isIn(StatusDead));
    EXPECT_EQ(father->getActorSpine()->getNumberOfRunningActions(), 1);
    run(1.1f);
    EXPECT_EQ(father->getParent(), nullptr);
}

TEST_F(TeachActorsTest, EverySkillTossesARagingBossAndThenGoes) {
    using enum TeachSkillArmature::SkillType;
    auto* boss = TeachBossArmature::createBoss(scene, {kX, kGround + 20});
    boss->setMoveSpanValue(0);
    scene->getActorLayer()->addChild(boss);
    boss->enrage();
    // One boss takes all three skills. Waiting for StatusRunning lets him recover from each toss,
    // and his life is read anew before the next.
    for (const auto type : {Wave, Blast, Bolt}) {
        ASSERT_TRUE(runUntil([&] { return boss->isIn(StatusRunning); }));
        const int life = boss->getHPValue();
        const RefPtr<Node> skill =
            TeachSkillArmature::createSkill(scene, type, kFacingRight, 0, 0, boss->getPosition());
        scene->getEffectLayer()->addChild(skill);
        ASSERT_TRUE(runUntil([&] { return boss->isIn(StatusBlow); }, 3)) << static_cast<int>(type);
        EXPECT_EQ(life - boss->getHPValue(), 999);
        EXPECT_TRUE(boss->isRaging());
        // Waits until this skill has left the layer, so that it cannot strike during the next
        // round.
        EXPECT_TRUE(runUntil([&] { return !skill->getParent(); }));
    }
}

// The wave's box reaches 595 points ahead of it: started 50 short of a foe, it can only strike by travelling.
TEST_F(TeachActorsTest, AWaveTravelsAfterItsMoveEventAndStrikesOnTheWay) {
    using enum TeachSkillArmature::SkillType;
    constexpr float kShortOfFoe = 595 + 30 + 50;
    for (const int dir : {kFacingLeft, kFacingRight}) {
        ActorBase* foe = addFoe(kX);
        // Starts 675 points behind the foe as the wave flies: at x 1325 when it faces right, at
        // 2675 when it faces left.
        const Vec2 start{kX - signOf(dir) * kShortOfFoe, kGround + 20};
        const RefPtr<TeachSkillArmature> wave = TeachSkillArmature::createSkill(scene, Wave, dir, 0, 0, start);
        scene->getEffectLayer()->addChild(wave);
        run(0.4f);  // 0.2 s past the event, at 200 points a second
        // After 40 points of travel, 10 of the 50 are still missing, so the foe must be unhurt.
        EXPECT_EQ(foe->getHPValue(), 1000) << dir;
        EXPECT_NEAR(std::abs(wave->getPositionX() - start.x), 40, 2) << dir;
        // The last 10 points take 0.05 seconds at that speed, well within the second allowed.
        ASSERT_TRUE(runUntil([&] { return foe->getHPValue() < 1000; }, 1)) << dir;
        EXPECT_EQ(wave->getPositionY(), start.y) << dir;
        EXPECT_TRUE(runUntil([&] { return !wave->getParent(); }));
        foe->removeFromParent();
    }
}

}  // namespace
}  // namespace zeko
