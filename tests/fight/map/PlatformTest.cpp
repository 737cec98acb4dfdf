/*
 * Puts the hero on a moving platform and checks where he, and in one test the view, end up.
 * board() builds the map, starts the fight and drops him on the deck; move() then sets the
 * platform going and runs whole ticks. A tick carries him 2 points, so the expected positions are
 * plain sums from the start.
 */
#include "support/Arena.h"

namespace zeko {
namespace {

using Direction = KZMapMoveTile::Direction;

class Platform : public Arena {
protected:
    static constexpr float kDeck = 300;

    /// Lands the hero on a platform that has yet to start moving.
    void board(float x, Direction direction, float distance) {
        // A map's y counts down from the top and the fight's counts up, hence kHeight - kDeck; x -
        // 100 centres the 200-point deck under the hero.
        writeMap(fmt::format(R"(<object x="{}" y="{}"><polyline points="0,0 200,0"/><properties>
            <property name="moveDis" value="{}"/><property name="dir" value="{}"/></properties></object>)",
                             x - 100, kHeight - kDeck, distance, static_cast<int>(direction)));
        startFight();
        dropHeroAt(x, kDeck + 20);
        ASSERT_EQ(hero->getPositionY(), kDeck);
    }

    void move(int ticks) {
        map().getMoveTileVector().front()->setMoveSpan(2);
        run(static_cast<float>(ticks) * kTick);
    }
};

TEST_F(Platform, CarriesTheHeroAndTheViewButNeverPastTheMapsEdge) {
    board(600, Direction::Left, 400);
    scene->setOffsetPoint({-200, 0});
    move(50);
    EXPECT_NEAR(hero->getPositionX(), 500, 0.1);
    EXPECT_NEAR(scene->getOffsetPoint().x, -100, 0.1);
    move(100);
    EXPECT_NEAR(hero->getPositionX(), 300, 0.1);
    // The view stops at 0, where 100 more ticks of 2 points would have taken it to 100.
    EXPECT_EQ(scene->getOffsetPoint().x, 0);
    EXPECT_TRUE(hero->getIsCheckScrollLayer());

    hero->setStatus(StatusJump);
    move(10);
    EXPECT_NEAR(hero->getPositionX(), 300, 0.1);
}

TEST_F(Platform, ALiftTakesItsRiderUpAndDownAgain) {
    board(600, Direction::Up, 200);
    move(90);
    EXPECT_NEAR(hero->getPositionY(), kDeck + 180, 2.1);
    // 190 ticks make 380 points: 200 up, then 180 down, which leaves 20.
    move(100);
    EXPECT_NEAR(hero->getPositionY(), kDeck + 20, 2.1);
    EXPECT_TRUE(hero->isIn(StatusWaiting));
}

TEST_F(Platform, ASinkingOneLeavesItsRiderOnTheFloorThatItPasses) {
    board(600, Direction::Down, 280);
    move(135);
    EXPECT_EQ(hero->getPositionY(), kGround);
    EXPECT_TRUE(hero->isIn(StatusWaiting));
}

}  // namespace
}  // namespace zeko
