/*
 * Checks the fight's rules as plain functions: gold into coins, time into text, the zoom limit and
 * the camera. They need no scene, as everything they work on comes in as arguments.
 */
#include <gtest/gtest.h>

#include "fight/FightRules.h"

namespace zeko::fight {
namespace {

TEST(FightRules, GoldSplitsIntoAtMostSevenCoins) {
    const Coin one{0, 1}, ten{1, 10}, hundred{2, 100}, thousand{3, 1000};
    // Six coins are paid out in full and a seventh takes whatever is left. For 356, three hundreds
    // and three tens make 330, and the last ten carries the remaining 26.
    const std::pair<int, std::vector<Coin>> cases[] = {
        {0, {}},
        {-5, {}},
        {1111, {thousand, hundred, ten, one}},
        {330, {hundred, hundred, hundred, ten, ten, ten}},
        {356, {hundred, hundred, hundred, ten, ten, ten, {1, 26}}},
        {7356, {thousand, thousand, thousand, thousand, thousand, thousand, {3, 1356}}},
    };
    for (const auto& [gold, coins] : cases) EXPECT_EQ(splitIntoCoins(gold), coins) << gold;
}

TEST(FightRules, TimeIsWrittenInWholeSeconds) {
    // The fraction is cut off, not rounded: 3725.9 seconds are 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(formatFightTime(3725.9f), "01:02:05");
    EXPECT_EQ(formatFightTime(9), "00:00:09");
}

TEST(FightRules, ZoomingOutNeverMakesTheMapNarrowerThanTheScreen) {
    // 960 / 2000 would be 0.48, so the floor of 0.75 holds; a map of 1200 needs 960 / 1200 = 0.8.
    EXPECT_FLOAT_EQ(zoomedOutScale(960, 2000), 0.75f);
    EXPECT_FLOAT_EQ(zoomedOutScale(960, 1200), 0.8f);
    EXPECT_FLOAT_EQ(zoomedOutScale(1422, 1800), 1422.f / 1720);
}

TEST(FightRules, TheCameraTrailsTheHero) {
    struct Case {
        const char* what;
        bool facesRight;
        float offset, from, to, expected;
    };
    // The hero's place on screen is his x plus the offset, and the thirds of 900 are 300 and 600.
    // After a turn the camera moves 15 for his step of 10, but only up to the third: 810 - 510 =
    // 300. The right end is 900 - 2000 = -1100.
    const Case cases[] = {
        {"waits until he reaches a third", true, -500, 700, 710, -500},
        {"overtakes him after a turn", true, -500, 1100, 1110, -515},
        {"but not past the third", true, -500, 800, 810, -510},
        {"follows a step backwards exactly", true, -500, 800, 790, -490},
        {"keeps him at two thirds going left", false, -500, 1100, 1090, -490},
        {"overtakes him to the left", false, -500, 800, 790, -485},
        {"stops at the left end", false, -5, 100, 90, 0},
        {"stops at the right end", true, -1095, 1900, 1910, -1100},
        // Where he is drawn rounds to two thirds exactly, though the offset is a hair past the one that puts him there.
        {"leaves a hero drawn at two thirds going right", false, -400.099945f, 990.1f, 1000.1f, -400.099945f},
        {"leaves a hero drawn at two thirds going left", false, -400.100006f, 1010.1f, 1000.1f, -400.100006f},
    };
    for (const Case& c : cases) {
        const Vec2 offset = followHero({900, 2000, 1, c.facesRight, false}, c.offset, {c.from, 100}, {c.to, 100});
        EXPECT_EQ(offset, Vec2(c.expected, 0)) << c.what;
    }
}

TEST(FightRules, TheCameraCentresWhileZoomingRisesWithAClimbAndRestsOnANarrowMap) {
    // Centred at half scale: 900 / 2 - 2000 * 0.5 = -550.
    EXPECT_EQ(followHero({900, 4000, 0.5f, true, true}, 0, {2000, 680}, {2000, 680}), Vec2(-550, -100));
    for (const float offset : {0.f, 100.f, -100.f}) {
        EXPECT_EQ(followHero({900, 800, 1, true, false}, offset, {400, 0}, {410, 0}).x, 0) << offset;
    }
}

}  // namespace
}  // namespace zeko::fight
