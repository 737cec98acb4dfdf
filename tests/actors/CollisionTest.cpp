/*
 * Checks how actors meet the map: walls, hills, platforms, solids, ceilings, obstacles and the
 * space below the last floor. A test lays out lines or solids first, then moves an actor either by
 * one setPosition() or by letting the clock run, and reads back position and status. The fixture's
 * helpers act on the hero and the map that Arena provides. The MapGeometry tests at the end call
 * the geometry functions directly and need no fight.
 */
#include "actors/MapGeometry.h"
#include "support/Arena.h"

namespace zeko {
namespace {

class Collision : public Arena {
protected:
    // Works on a copy of the vector and hands the whole back, so solids added earlier stay in
    // place.
    void addSolid(Rect rect) {
        auto solids = map().getCollisionRectVector();
        solids.emplace_back(KZMapRect::create())->setCollisionRect(rect);
        map().setCollisionRectVector(solids);
    }
    // Sets the stick and the status together, so that a hero who is steered is already in the
    // running state when the clock starts.
    void steer(int dir) {
        scene->setLeftContorlDir(dir);
        hero->setStatus(dir == kNoDirection ? StatusWaiting : StatusRunning);
    }
    // Returns the highest y of the hero's position, measured from the bottom of the map and not
    // from the ground. The height is sampled inside the condition, so the jump is followed until
    // the hero waits again.
    float peakOfJump() {
        float peak = 0;
        hero->setStatus(StatusJump);
        runUntil([&] {
            peak = std::max(peak, hero->getPositionY());
            return hero->isIn(StatusWaiting);
        });
        return peak;
    }
};

TEST_F(Collision, AWallStopsAStepThirtyPointsShort) {
    setLines({{{0, kGround}, {kWidth, kGround}}, {{150, 0}, {150, 400}}});
    // The wall stands at x 150 and holds the walker 30 away on either side: 130 and 125 are cut to
    // 120, 115 is left alone, and from the right 170 becomes 180.
    for (const auto& [from, to, end] : {std::tuple{100, 130, 120}, {100, 125, 120}, {100, 115, 115}, {200, 170, 180}}) {
        ActorBase* walker = addFoe(static_cast<float>(from));
        walker->setPosition({to, kGround});
        EXPECT_EQ(walker->getPosition(), Vec2(end, kGround));
        // The flag must be set exactly when the step was shortened.
        EXPECT_EQ(walker->getIsLineIntersectV(), end != to);
    }
}

TEST_F(Collision, AHeroRunsOverAHillWithoutLeavingTheGroundAndStopsAtTheBorder) {
    setLines({{{0, kGround}, {400, kGround}},
              {{400, kGround}, {700, 300}},
              {{700, 300}, {1000, kGround}},
              {{1000, kGround}, {kWidth, kGround}}});
    steer(kFacingRight);
    float peak = 0;
    // Also stops when the hero leaves the running state, for example by dropping off a slope. The
    // position check below then fails, because the border was not reached.
    EXPECT_TRUE(runUntil(
        [&] {
            peak = std::max(peak, hero->getPositionY());
            return hero->IsReachBorder() || !hero->isIn(StatusRunning);
        },
        15));
    EXPECT_NEAR(peak, 300, 2);
    EXPECT_EQ(hero->getPosition(), Vec2(kWidth - 50, kGround));
}

TEST_F(Collision, APlatformLetsAJumpThroughFromBelowAndTheHighestFloorWins) {
    // Two platforms lie 4 apart above the start point. The hero rises through both and must come
    // down on 204, not on 200.
    setLines({{{0, kGround}, {kWidth, kGround}}, {{200, 204}, {400, 204}}, {{200, 200}, {400, 200}}});
    peakOfJump();
    EXPECT_EQ(hero->getPositionY(), 204);
    steer(kFacingRight);
    // Long enough to run off the platforms' right end at 400 and drop to the ground without
    // leaving the running state.
    run(1.5f);
    EXPECT_EQ(hero->getPositionY(), kGround);
    EXPECT_EQ(hero->getStatus(), StatusRunning);
}

TEST_F(Collision, ASolidBlocksFromTheSideAndCarriesOnTop) {
    addSolid({500, kGround, 200, 90});
    steer(kFacingRight);
    run(1.5f);
    // The solid's left face is at 500, so the hero stops about 31 short of it.
    EXPECT_NEAR(hero->getPositionX(), 469, 3.3);
    hero->setStatus(StatusJump);
    // The stick is still held to the right, so the landing leads back to running and not to
    // waiting.
    ASSERT_TRUE(runUntil([&] { return hero->isIn(StatusRunning); }));
    EXPECT_NEAR(hero->getPositionY(), kGround + 90, 1);
    run(1.5f);
    // The solid ends at 700; past 730 the body is clear of it and the hero is on the ground again.
    EXPECT_GT(hero->getPositionX(), 730);
    EXPECT_EQ(hero->getPositionY(), kGround);
}

TEST_F(Collision, AnUprightMoveAlongASolidsFaceLeavesTheActorBesideIt) {
    for (const bool onLeft : {true, false}) {
        ActorBase* climber = addFoe(600);
        const Rect body = climber->getCollisionRect();
        // Puts the solid flush against the body, to its right when onLeft is true and to its left
        // otherwise. It reaches from 50 below the ground to 250 above, so the climb of 20 stays
        // alongside its face, and merely touching it must not shift x.
        addSolid({onLeft ? body.maxX() : body.minX() - 200, kGround - 50, 200, 300});
        climber->setPosition({600, kGround + 20});
        EXPECT_EQ(climber->getPositionX(), 600) << onLeft;
        map().setCollisionRectVector({});
    }
}

TEST_F(Collision, ABodyFacingLeftHasItsAnchorMirroredAndRoundedInDouble) {
    ActorBase* foe = addFoe(600);
    foe->setActorSize({90, 100});
    foe->setCollisionAnchorPoint({0.35f, 0});
    foe->place({100.1f, kGround});
    // Facing right, the left edge lies 90 * 0.35 = 31.5 before the position. Facing left, the
    // anchor becomes 0.65 and the edge lies 58.5 before it, at about 41.6.
    EXPECT_EQ(foe->getCollisionRect().minX(), 100.1f - 90 * 0.35f);
    foe->setDir(kFacingLeft);
    foe->place({100.1f, kGround});
    EXPECT_EQ(foe->getCollisionRect().minX(), 41.5999985f);  // 41.6000023 in float
}

TEST_F(Collision, TheUndersideOfASolidOrACeilingLineEndsAJump) {
    addSolid({200, 300, 200, 50});
    // The hero's head is 140 above its position, so an underside at 300 ends the rise near 160,
    // and the ceiling line at 280 ends it near 140.
    EXPECT_NEAR(peakOfJump(), 300 - 140, 6);
    map().setCollisionLineVector({KZMapLine::create({900, 280}, {1100, 280})});
    dropHeroAt(1000, kGround + 20);
    EXPECT_NEAR(peakOfJump(), 280 - 140, 12);
}

TEST_F(Collision, AnObstacleBlocksUntilItIsGone) {
    auto* crate = make<Node>();
    crate->setPosition({500, kGround});
    crate->setContentSize({80, 80});
    scene->getCollisionLayer()->addChild(crate);
    steer(kFacingRight);
    run(1.5f);
    EXPECT_NEAR(hero->getPositionX(), 469, 3.3);
    // Taking the node out of the layer is enough to open the way; nothing else has to be told.
    crate->removeFromParent();
    run(1);
    EXPECT_GT(hero->getPositionX(), 700);
}

TEST_F(Collision, AMovingPlatformCarriesAHeroThereAndBackWhicheverWayItGoes) {
    // Indexed by the map's dir property: 0 is left, 1 right, 2 up and 3 down.
    const Vec2 headings[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    for (int dir = 0; dir < 4; ++dir) {
        SCOPED_TRACE(dir);
        writeMap(fmt::format(R"(<object x="1000" y="{}"><properties><property name="dir" value="{}"/>
            <property name="moveDis" value="200"/><property name="moveSpan" value="0.5"/></properties>
            <polyline points="0,0 400,0"/></object>)",
                             kHeight - 400, dir));
        startFight();
        dropHeroAt(1200, 520);
        const Vec2 boarded = hero->getPosition();
        run(2);
        // 100 in 2 seconds is 50 a second, so the distance of 200 takes 4 seconds out and 4 back.
        // After 2 + 6 seconds the hero must be where it boarded.
        EXPECT_NEAR(hero->getPosition().distance(boarded + headings[dir] * 100), 0, 2);
        run(6);
        EXPECT_NEAR(hero->getPosition().distance(boarded), 0, 2);
        EXPECT_EQ(hero->getStatus(), StatusWaiting);
    }
}

TEST_F(Collision, AFoeThatFallsOutOfTheMapReturnsToTheStartPoint) {
    // The floor ends at 400, so nothing carries the foe at 900 when it is moved below the map.
    setLines({{{0, kGround}, {400, kGround}}});
    ActorBase* foe = addFoe(900);
    foe->setPosition({900, 50});
    foe->setPosition({900, -101});
    EXPECT_EQ(foe->getPosition(), Vec2(kStart.x, kGround));
    EXPECT_EQ(foe->getStatus(), StatusReset);
}

TEST(MapGeometry, ASegmentMeetsARectangleOnlyWhereItReallyPasses) {
    const Rect box{100, 100, 50, 50};
    const auto meets = [&](Vec2 from, Vec2 to) { return line_rect_intersection(*KZMapLine::create(from, to), box); };
    // The box covers 100 to 150 both ways. The first segment enters at (100, 140) and leaves at
    // (110, 150), and swapping its ends must not matter. The third is already at y 160 when it
    // reaches x 100, and the last ends 10 short of the box.
    EXPECT_TRUE(meets({90, 130}, {120, 160}));  // cuts a corner off
    EXPECT_TRUE(meets({120, 160}, {90, 130}));
    EXPECT_FALSE(meets({80, 140}, {110, 170}));  // passes that corner
    EXPECT_FALSE(meets({0, 120}, {90, 120}));    // would hit if it were longer
}

TEST(MapGeometry, AnglesRunClockwise) {
    // With y pointing up, a point straight below gives 90 and one to the left gives -180, not 180.
    // getMoveSpanByAngle() uses the same sense, so 90 moves straight down.
    EXPECT_EQ(ActorBase::getAngleByPoint({0, -5}, {}), 90);
    EXPECT_EQ(ActorBase::getAngleByPoint({-5, 0}, {}), -180);
    EXPECT_EQ(ActorBase::getMoveSpanByAngle(90, 10), Vec2(0, -10));
}

}  // namespace
}  // namespace zeko
