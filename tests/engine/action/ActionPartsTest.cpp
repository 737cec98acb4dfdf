/*
 * Checks that getUpcomingPart() of a composed action names the part that it goes on with next,
 * while a plain move gives null. The tests keep a handle to each part and compare addresses, so a
 * composed action must hold the very parts it was given.
 */
#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "support/Stage.h"

namespace engine {
namespace {

class ActionPartsTest : public testing::Test, public Stage {
protected:
    Node* node = addNode();
};

// What a frame warms up ahead of the runs is the part that each composed action goes on with next.
TEST_F(ActionPartsTest, TheUpcomingPartIsTheOneThatTheNextFrameGoesOnWith) {
    const ActionPtr right = act::moveBy(0.1f, {1, 0});
    const ActionPtr up = act::moveBy(0.1f, {0, 1});
    const ActionPtr steps = act::sequence(right, up);
    const ActionPtr eased = act::ease(Ease::QuadIn, steps);
    const ActionPtr again = act::repeat(eased, 2);
    node->runAction(again);
    EXPECT_EQ(again->getUpcomingPart(), eased.get());
    EXPECT_EQ(eased->getUpcomingPart(), steps.get());
    EXPECT_EQ(steps->getUpcomingPart(), right.get());
    EXPECT_EQ(right->getUpcomingPart(), nullptr);

    run(0.15f);
    // The ease squares progress: 0.15 of 0.2 seconds is 0.75, which becomes 0.5625, past the
    // middle of the sequence. After 0.25 seconds the second pass is at 0.25, which becomes 0.0625,
    // so the first move is under way again.
    EXPECT_EQ(steps->getUpcomingPart(), up.get());
    EXPECT_EQ(again->getUpcomingPart(), eased.get());
    run(0.1f);
    EXPECT_EQ(steps->getUpcomingPart(), right.get()) << "the second pass has begun";
}

TEST_F(ActionPartsTest, ASpawnGoesOnWithItsFirstPartStillUnderWay) {
    const ActionPtr quick = act::fadeOut(0.05f);
    const ActionPtr slow = act::moveBy(0.5f, {10, 0});
    const ActionPtr both = act::spawn(quick, slow);
    node->runAction(both);
    run(0.02f);
    EXPECT_EQ(both->getUpcomingPart(), quick.get());
    run(0.1f);
    EXPECT_EQ(both->getUpcomingPart(), slow.get());
}

}  // namespace
}  // namespace engine
