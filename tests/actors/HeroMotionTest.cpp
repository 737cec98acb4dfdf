/*
 * Checks how the hero moves through its states: jumps, leaps, dives, knock-downs, falls out of the
 * map and death. The helpers start a movement, and runUntil() then lets the clock run until the
 * state of interest is reached. Lost HP serves as a sign in several tests, because a hero who
 * drops out of the map pays for it. When a hero dies the scene moves on to another one, while the
 * fixture's pointer still refers to the first.
 */
#include "support/Arena.h"

namespace zeko {
namespace {

class HeroMotion : public Arena {
protected:
    // Counts the jump as well as starting it, since the height of the next jump depends on that
    // count.
    void jump() {
        hero->setStatus(StatusJump);
        hero->addJumpIndex();
    }
    bool reach(ActorBase::ActorStatusEnum status) {
        return runUntil([&] { return hero->isIn(status); });
    }
    // True once the scene has another hero than the one the test began with.
    bool isHandedOver() {
        return runUntil([&] { return scene->getHero() != hero; });
    }
    void knockDown() { hero->setFallDown(kFacingRight, 160, 240, 2, 3); }
    // Leaves floor up to 5 past the start point, so a hero knocked to the right comes down beyond
    // its edge.
    void takeTheFloorAway() { setLines({{{0, kGround}, {kStart.x + 5, kGround}}}); }
};

TEST_F(HeroMotion, AJumpRises129AndASecondOneAnother239) {
    jump();
    // StatusLand begins at the top of the arc, so the height measured here is the peak. The second
    // jump starts from there and adds its 239 to the first 129.
    ASSERT_TRUE(reach(StatusLand));
    EXPECT_NEAR(hero->getPositionY() - kGround, 129, 1);
    jump();
    ASSERT_TRUE(reach(StatusLand));
    EXPECT_NEAR(hero->getPositionY() - kGround, 129 + 239, 2);
    ASSERT_TRUE(reach(StatusWaiting));
    EXPECT_EQ(hero->getPosition(), Vec2(kStart.x, kGround));
    EXPECT_EQ(hero->getJumpIndex(), 0);
}

TEST_F(HeroMotion, TheTopOfAnArcIsWhereARiseSlowsToThirtyEitherWay) {
    struct Case {
        float startVY, vy;
        bool apex;
    };
    // With an upward start, speeds from 30 to -30 count as the top and 31 or -31 do not. Without
    // an upward start there is no top, even at speed 0.
    for (const Case& c : {Case{280, 31, false}, Case{280, 30, true}, Case{280, -30, true}, Case{280, -31, false},
                          Case{0, 0, false}, Case{-100, -20, false}}) {
        hero->setStartVY(c.startVY);
        hero->setVy(c.vy);
        EXPECT_EQ(hero->hasReachedApex(), c.apex) << c.startVY << " " << c.vy;
    }
}

TEST_F(HeroMotion, TheLongestFrameStillCatchesTheTopOfAKnockDown) {
    constexpr float kLongestFrame = 0.05f;
    knockDown();
    // A frame this long changes the speed in big steps, which must not jump over the range that
    // counts as the top. The loop gives up after 100 frames, or 5 seconds.
    for (int frame = 0; frame < 100 && !hero->isIn(StatusWaiting); ++frame) run(kLongestFrame, kLongestFrame);
    EXPECT_EQ(hero->getStatus(), StatusWaiting);
    // Full HP shows that the hero did not fall through the floor on the way.
    EXPECT_EQ(hero->getHPValue(), 1000);
}

TEST_F(HeroMotion, SteeringIsSlowerInTheAirAndOnlyTurnsABlockingHero) {
    scene->setLeftContorlDir(kFacingRight);
    hero->setStatus(StatusRunning);
    run(0.5f);
    // 160 in half a second is 320 a second on the ground; the 128 below make 256 in the air, four
    // fifths of that.
    EXPECT_NEAR(hero->getPositionX(), kStart.x + 160, 0.1);
    jump();
    run(0.5f);
    EXPECT_NEAR(hero->getPositionX(), kStart.x + 160 + 128, 0.1);
    ASSERT_TRUE(reach(StatusRunning));

    const float x = hero->getPositionX();
    hero->setStatus(StatusDefense);
    scene->setLeftContorlDir(kFacingLeft);
    run(0.5f);
    EXPECT_EQ(hero->getPositionX(), x);
    EXPECT_EQ(hero->getDir(), kFacingLeft);
    // Half a second of blocking has filled the slay bar by 10.
    EXPECT_NEAR(hero->getSlayValue(), 10, 0.1);
}

TEST_F(HeroMotion, ALeapDashesAndEndsInAFall) {
    hero->setDir(kFacingLeft);
    hero->setStatus(StatusLeap);
    run(0.1f);
    // The dash covers 1200 a second sideways and rises by 250.
    EXPECT_NEAR(hero->getPositionX(), kStart.x - 120, 0.1);
    EXPECT_NEAR(hero->getPositionY(), kGround + 25, 0.1);
    EXPECT_TRUE(reach(StatusLand));
}

TEST_F(HeroMotion, ALeapOutOfARisingJumpDoesNotEndUnderAHill) {
    // The hill climbs 480 over 1280, or 0.375 for each point, while a leap climbs 25 over 120,
    // about 0.21. The leap would therefore run into the slope and has to be kept above it.
    setLines({{{0, kGround}, {kStart.x, kGround}}, {{kStart.x, kGround}, {kStart.x + 1280, kGround + 480}}});
    jump();
    run(0.03f);
    hero->setStatus(StatusLeap);
    ASSERT_TRUE(reach(StatusWaiting));
    EXPECT_EQ(hero->getHPValue(), 1000);
}

TEST_F(HeroMotion, TheWarriorsDiveBouncesThreeTimes) {
    jump();
    run(0.3f);
    hero->setStatus(StatusJumpDownAttack);
    int bounces = 0;
    bool wasRising = false;
    EXPECT_TRUE(runUntil([&] {
        const bool isRising = hero->getStartVY() > 0;
        // Counts the change from not rising to rising, so a bounce counts once however many ticks
        // it lasts.
        bounces += isRising && !wasRising;
        wasRising = isRising;
        return hero->isIn(StatusWaiting);
    }));
    EXPECT_EQ(bounces, 3);
}

TEST_F(HeroMotion, AKnockedDownHeroRefusesEverythingUntilItGetsUpInvincible) {
    knockDown();
    run(1);
    // A second into the knock-down the hero still refuses a jump.
    hero->setStatus(StatusJump);
    EXPECT_EQ(hero->getStatus(), StatusFallDown);
    ASSERT_TRUE(reach(StatusWaiting));
    EXPECT_GT(hero->getPositionX(), kStart.x + 100);
    EXPECT_EQ(hero->getPositionY(), kGround);
    EXPECT_EQ(hero->getInvincibleTime(), 2);
}

TEST_F(HeroMotion, ADeathIsCountedOnceAndHandsOverAtTheStartPoint) {
    scene->setLeftContorlDir(kFacingRight);
    // Runs far enough for the view to scroll, so that its return to 0 at the end means something.
    run(5);
    scene->setLeftContorlDir(kNoDirection);
    ASSERT_LT(scene->getOffsetPoint().x, -500);
    hero->setHPValue(0);
    run(0.2f);
    // Neither this nor the later attempt on the dead hero may bring it back or count the death
    // again.
    hero->setStatus(StatusRunning);
    EXPECT_EQ(hero->getStatus(), StatusNone);

    ASSERT_TRUE(isHandedOver());
    hero->setStatus(StatusWaiting);
    EXPECT_EQ(hero->getStatus(), StatusDead);
    EXPECT_EQ(scene->getHeroDeadCount(), 1);
    EXPECT_EQ(scene->getOffsetPoint().x, 0);
}

TEST_F(HeroMotion, AHeroKilledWhileKnockedDownDiesInsteadOfGettingUp) {
    knockDown();
    // The HP run out in mid-air, so the knock-down must end in death and the hand-over instead of
    // in getting up.
    hero->setHPValue(0);
    EXPECT_TRUE(isHandedOver());
    EXPECT_EQ(scene->getHeroDeadCount(), 1);
}

TEST_F(HeroMotion, AFallCostsOneQuarterEvenWhenKnockedDown) {
    takeTheFloorAway();
    knockDown();
    ASSERT_TRUE(runUntil([&] { return hero->getHPValue() < 1000; }));
    // Time goes on after the loss to show that it is charged once: 1000 - 250 stays at 750 while
    // the hero drops in again from above.
    run(0.1f);
    EXPECT_EQ(hero->getHPValue(), 750);
    EXPECT_EQ(hero->getStatus(), StatusLand);
    EXPECT_NEAR(hero->getPositionY(), 480, 10);
}

TEST_F(HeroMotion, AFatalFallStillHandsTheFightOver) {
    takeTheFloorAway();
    // Exactly the quarter that a fall costs, so this fall is fatal.
    hero->setHPValue(250);
    hero->setDir(kFacingLeft);  // so that the body flies away from the ledge
    knockDown();
    EXPECT_TRUE(isHandedOver());
    EXPECT_EQ(hero->getStatus(), StatusDead);
}

}  // namespace
}  // namespace zeko
