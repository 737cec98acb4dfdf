/*
 * Checks which listeners hear touches and keys, in what order, and until when. The listeners write
 * into one string, and a test sends events straight to the director's dispatcher and compares that
 * string, which shows order, repeats and silence at once.
 */
#include <gtest/gtest.h>

#include "support/Stage.h"

namespace engine {
namespace {

class InputDispatcherTest : public testing::Test, public Stage {
protected:
    /// Takes the fingers that land at `minX` or beyond, and notes what it hears as its name and a letter.
    ListenerId listen(Node* node, char name, bool swallows, float minX = 0) {
        const auto note = [this, name](char event) { return [=, this](const Touch&) { heard += {name, event, ' '}; }; };
        // A finger taken is noted and then answered with true by way of the comma; one left of
        // minX is answered with false and leaves no note.
        const auto began = [=](const Touch& touch) { return touch.location.x >= minX && (note('b')(touch), true); };
        return node->addTouchListener({began, note('m'), note('e'), note('c'), swallows});
    }

    // Shutting down cancels the fingers still down, whose listeners write to `heard`: do it while that still lives.
    void TearDown() override { director().shutdown(); }

    InputDispatcher& input = director().getInput();
    std::string heard;
};

TEST_F(InputDispatcherTest, AsksByGlobalZThenInReverseDrawingOrderUntilOneSwallows) {
    Node* parent = addNode();
    listen(addNode(parent, -2), 'x', false);
    listen(addNode(parent, -1), '4', true);
    listen(addNode(parent, 5), '2', false);
    listen(parent, '3', false);
    Node* raised = addNode(nullptr, -9);
    raised->setGlobalZOrder(1);
    listen(raised, '1', false);
    input.touch(TouchPhase::Began, 0, {});
    // Global z puts '1' in front despite its local -9. The rest are drawn as x, 4, 3, 2 and so
    // asked backwards, and '4' swallows the finger before 'x' is asked.
    EXPECT_EQ(heard, "1b 2b 3b 4b ");
}

TEST_F(InputDispatcherTest, EachFingerStaysWithTheNodeThatTookIt) {
    listen(addNode(), 'L', true);
    listen(addNode(), 'R', true, 100);
    input.touch(TouchPhase::Began, 1, {0, 0});
    input.touch(TouchPhase::Began, 2, {200, 0});
    // Where a finger goes later makes no difference: this one moves into R's area and the other
    // ends outside it.
    input.touch(TouchPhase::Moved, 1, {300, 0});
    input.touch(TouchPhase::Ended, 2, {0, 0});
    input.releaseAll();
    EXPECT_EQ(heard, "Lb Rb Lm Re Lc ");
}

TEST_F(InputDispatcherTest, ARemovedListenerHearsNoMoreAndAPausedOneLosesItsFinger) {
    Node* removed = addNode();
    Node* paused = addNode();
    const ListenerId id = listen(removed, 'r', false);
    listen(paused, 'p', false);
    input.touch(TouchPhase::Began, 0, {});
    removed->removeListener(id);
    removed->removeListener(id);
    paused->pause();
    input.touch(TouchPhase::Moved, 0, {});
    input.touch(TouchPhase::Ended, 0, {});
    // The removed listener is not even told that its finger is lost, while the paused one gets a
    // cancel in place of the move and the end.
    EXPECT_EQ(heard, "pb rb pc ");
}

TEST_F(InputDispatcherTest, AKeyReachesEveryListenerOnceButNotOneAddedMeanwhile) {
    Node* below = addNode();
    below->addKeyListener({.pressed = [this](Key) { heard += 'b'; }});
    addNode()->addKeyListener({.pressed = [&](Key) {
        heard += 'a';
        below->addKeyListener({.pressed = [this](Key) { heard += 'x'; }});
    }});
    input.key(Key::J, true);
    // The key is already down, so this press is no new event; otherwise the listener added
    // meanwhile would be heard as well.
    input.key(Key::J, true);
    EXPECT_EQ(heard, "ab");
}

}  // namespace
}  // namespace engine
