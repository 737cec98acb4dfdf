/*
 * Runs single and composed actions on a node of a test stage and compares the state they leave
 * behind. run() lets time pass in frames, while director().step() makes one frame of a chosen
 * length.
 */
#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "support/Stage.h"

namespace engine {
namespace {

class ActionsTest : public testing::Test, public Stage {
protected:
    Node* node = addNode();
};

TEST_F(ActionsTest, ConcurrentMovesAddUpAndGoThroughTheVirtualSetter) {
    struct Watched : Node {
        void setPosition(Vec2 position) override {
            Node::setPosition(position);
            ++moves;
        }
        int moves = 0;
    };
    auto* watched = make<Watched>();
    scene->addChild(watched);
    watched->runAction(act::moveBy(1, {60, 0}));
    watched->runAction(act::moveBy(0.5f, {10, 30}));
    EXPECT_EQ(watched->getNumberOfRunningActions(), 2);
    run(1);
    EXPECT_NEAR(watched->getPosition().distance({70, 30}), 0, 1e-3);
    // Each action calls the setter once a frame: 60 frames for the first and 30 for the second.
    EXPECT_EQ(watched->moves, 90);
    EXPECT_EQ(watched->getNumberOfRunningActions(), 0);
}

TEST_F(ActionsTest, ALongFrameSkipsNoStepOfASequenceOrARepeat) {
    int calls = 0;
    node->runAction(act::repeat(act::sequence(act::moveBy(0.004f, {1, 0}), act::call([&] { ++calls; })), 7));
    // Seven passes of 0.004 seconds need 0.028, so they all fall within this one frame.
    director().step(0.05f);
    EXPECT_EQ(calls, 7);
    EXPECT_FLOAT_EQ(node->getPositionX(), 7);
}

TEST_F(ActionsTest, ThereAndBackForEverDoesNotDrift) {
    const ActionPtr there = act::sequence(act::moveBy(0.13f, {0, 48}), act::rotateBy(0.12f, 30));
    node->runAction(act::forever(act::sequence(there, there->reversed())));
    // There and back takes 0.5 seconds, so 60.25 seconds are 120 rounds and one way out, which
    // ends at 48 and 30.
    run(60.25f);
    EXPECT_NEAR(node->getPositionY(), 48, 0.5);
    EXPECT_NEAR(node->getRotation(), 30, 0.5);
}

TEST_F(ActionsTest, AnOvershootReachesThroughASpawnAndEndsOnTarget) {
    node->runAction(act::ease(Ease::BackOut, act::spawn(act::scaleTo(1, 2), act::fadeOut(0.5f))));
    run(0.6f);
    // At 0.6 the curve stands near 1.1, beyond its goal. The spawn has to pass that on to the
    // scaling unclamped: 1 + 1.1 = 2.1.
    EXPECT_NEAR(node->getScale(), 2.1, 0.01);
    run(0.4f);
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionsTest, TintByWrapsAndBlinkRestoresVisibility) {
    node->runAction(act::tintBy(0.1f, 10, -300, 0));
    node->runAction(act::blink(0.2f, 2));
    step();
    EXPECT_FALSE(node->isVisible());
    run(0.2f);
    // From white, 255 + 10 = 265 wraps to 9, and 255 - 300 = -45 wraps to 211.
    EXPECT_EQ(node->getColor(), (Color3{9, 211, 255}));
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionsTest, ACallbackMayStopEverythingAndStartAnew) {
    node->runAction(act::call([&] {
        // This stops the callback's own action while it runs, and the moveBy below before its
        // first step, so y stays 0.
        node->stopAllActions();
        node->runAction(act::moveTo(0.1f, {5, 0}));
    }));
    node->runAction(act::moveBy(1, {0, 100}));
    run(1);
    EXPECT_EQ(node->getPosition(), Vec2(5, 0));
}

TEST(EasingTest, NoCurveJumps) {
    for (int curve = 0; curve <= static_cast<int>(Ease::BounceOut); ++curve) {
        for (int i = 0; i < 1000; ++i) {
            const auto at = [curve](int step) { return applyEase(Ease(curve), static_cast<float>(step) / 1000); };
            ASSERT_NEAR(at(i), at(i + 1), 0.02) << "curve " << curve << " at " << i;
        }
    }
}

}  // namespace
}  // namespace engine
