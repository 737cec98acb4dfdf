/*
 * Checks by opacity which day of the sign-in dialog is lit, before and after a claim, reading the
 * fade from the day itself, its boxes and their contents.
 */
#include <gtest/gtest.h>

#include "support/Playtest.h"

namespace zeko {
namespace {

Node* day(int number) {
    const auto nodes = playtest::findNodes(fmt::format("day_{}", number));
    if (nodes.empty()) throw playtest::Failure("day {} does not show", number);
    return nodes.front();
}

/// The opacity of the day, of its boxes and of what they hold, each the lowest found.
std::array<int, 3> fadeOf(Node* item) {
    // 255 is full opacity and also what remains where there are no children, so a faded result
    // shows that at least one node on that level is faded.
    std::array<int, 3> lowest{item->getOpacity(), 255, 255};
    for (const RefPtr<Node>& child : item->getChildren()) {
        lowest[1] = std::min(lowest[1], child->getOpacity());
        for (const RefPtr<Node>& grandchild : child->getChildren())
            lowest[2] = std::min(lowest[2], grandchild->getOpacity());
    }
    return lowest;
}

TEST(SignDialog, OnlyTheNextDayIsLitAndTheDaysAheadFadeThrough) {
    Playtest game;
    game.play("include saves/mid-game.play\n include saves/world-map.play\n tap btSign\n until day_6");
    constexpr std::array<int, 3> kLit{255, 255, 255};
    constexpr std::array<int, 3> kFaded{160, 160, 160};
    EXPECT_EQ(fadeOf(day(0)), kLit);
    for (int number = 1; number < 7; ++number) EXPECT_EQ(fadeOf(day(number)), kFaded) << number;

    // After day 0 is claimed the dialog is opened again on the same day, so day 1 must still be
    // faded.
    game.play("tap day_0\n gone SignDialog 2\n tap btSign\n until day_6");
    EXPECT_EQ(fadeOf(day(0)), kLit);
    EXPECT_EQ(fadeOf(day(1)), kFaded);
}

}  // namespace
}  // namespace zeko
