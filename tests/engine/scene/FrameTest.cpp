/*
 * Checks what happens within a frame and between frames: the order of actions, timers and posted
 * tasks, how paused, replaced and removed nodes take part, and when a drawn frame is shown.
 * Callbacks leave characters in the fixture's string, so that one comparison shows their order,
 * their number and any that should have stayed silent. The tests step the frames by hand, except
 * the last, which runs the director's own loop against the wall clock.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/render/NullRenderer.h"
#include "support/Stage.h"

namespace engine {
namespace {

class FrameTest : public testing::Test, public Stage {
protected:
    // The callback takes any arguments and ignores them, so it serves timers, actions, key
    // listeners and posted tasks alike. It holds a bare pointer to the fixture and is valid only
    // while that lives.
    auto note(char mark) {
        return [this, mark](auto...) { order += mark; };
    }

    std::string order;
};

// Registered in the reverse of the order they run in, so that the result cannot come from the
// order of registration.
TEST_F(FrameTest, RunsActionsThenTimersThenPostedTasks) {
    Scheduler::post(note('p'));
    scene->scheduleOnce("timer", 0, note('t'));
    scene->runAction(act::after(0, note('a')));
    EXPECT_EQ(order, "");
    step();
    EXPECT_EQ(order, "atp");
}

// A step of 0.02 s would fit the interval of 0.01 s twice, yet the timer fires once and gets the
// whole 0.02; a step of 3 s reaches it as 0.05.
TEST_F(FrameTest, AShortTimerFiresOnceAFrameWithTheCappedElapsedTime) {
    std::vector<float> times;
    scene->schedule("tick", 0.01f, [&](float dt) { times.push_back(dt); });
    director().step(0.02f);
    director().step(3);
    EXPECT_EQ(times, (std::vector{0.02f, 0.05f}));
}

TEST_F(FrameTest, APendingOneShotKeepsItsDeadlineAndEqualDelaysFireInOrder) {
    scene->scheduleOnce("first", 0.5f, note('1'));
    scene->scheduleOnce("second", 0.5f, note('2'));
    step(29);
    // One frame before the deadline, scheduling the same name again neither restarts the half
    // second nor replaces the callback: the next frame gives 1, and x stays out.
    scene->scheduleOnce("first", 0.5f, note('x'));
    EXPECT_EQ(order, "");
    step();
    EXPECT_EQ(order, "12");
    run(1);
    EXPECT_EQ(order, "12");
}

TEST_F(FrameTest, AOneShotCanScheduleItselfAgain) {
    std::function<void()> again = [&] {
        order += '.';
        scene->scheduleOnce("again", 0, again);
    };
    // The direct call writes the first dot and the three frames one each, since a zero delay set
    // inside the callback waits for the next frame.
    again();
    step(3);
    EXPECT_EQ(order, "....");
}

TEST_F(FrameTest, PostedTasksRunInOrderWhilePausedAndAcrossScenesAndNestedOnesWait) {
    scene->pause();
    // Joined before the next post, so that the order of the two tasks is certain.
    std::thread([this] { Scheduler::post(note('1')); }).join();
    Scheduler::post([this] {
        order += '2';
        Scheduler::post(note('3'));
    });
    director().replaceScene(Scene::create());
    step();
    EXPECT_EQ(order, "12");
    step();
    EXPECT_EQ(order, "123");
}

TEST_F(FrameTest, PauseHoldsOneNodeButNotItsChildren) {
    Node* parent = addNode();
    parent->schedule("tick", 0, note('p'));
    parent->runAction(act::call(note('a')));
    addNode(parent)->schedule("tick", 0, note('c'));
    parent->pause();
    step();
    EXPECT_EQ(order, "c");
    // The action held back by the pause runs first, then the parent's timer, then the child's,
    // which adds "apc" to the earlier "c".
    parent->resume();
    step();
    EXPECT_EQ(order, "capc");
}

TEST_F(FrameTest, AFadeEntersTheNewSceneAtOnceAndKeepsInputOffUntilItEnds) {
    const RefPtr<Scene> next = Scene::create();
    next->schedule("tick", 100, note('x'));
    next->scheduleOnce("timer", 0, note('t'));
    next->runAction(act::after(0, note('a')));
    for (Scene* each : {scene.get(), next.get()}) each->addKeyListener({.pressed = note('k')});
    step(5);
    director().replaceScene(next, 0.3f);
    EXPECT_EQ(director().getRunningScene(), scene);
    EXPECT_EQ(order, "");

    step();
    press(Key::A);
    EXPECT_EQ(order, "at");
    EXPECT_TRUE(scene->isRunning() && next->isRunning());

    // Longer than the fade of 0.3 s. Both scenes listen for the key, but only one k is added, as
    // the old scene no longer runs.
    run(0.35f);
    press(Key::A);
    EXPECT_EQ(order, "atk");
    EXPECT_FALSE(scene->isRunning());
}

TEST_F(FrameTest, ANodeOutlivesItsOwnRemovalToTheEndOfTheFrame) {
    Node* node = addNode();
    const WeakPtr<Node> watch = node;
    node->runAction(
        act::sequence(act::removeSelf(), act::removeSelf(), act::call([&] { node->setName("still here"); })));
    node->schedule("tick", 0, note('x'));
    // Posted tasks come last in a frame, so this reads the name after the removal, while the node
    // must still be there.
    Scheduler::post([&] { order = watch->getName(); });
    step();
    EXPECT_EQ(order, "still here");
    EXPECT_EQ(watch.get(), nullptr);
}

TEST_F(FrameTest, APostedTaskKeepsWhatItCapturedAlive) {
    const WeakPtr<Node> watch = Node::create();
    // The inner task is posted while tasks run, so it waits a frame, and what it captured keeps
    // the node alive until then.
    Scheduler::post([&] { Scheduler::post(keepAlive(watch, note('r'))); });
    step();
    EXPECT_NE(watch.get(), nullptr);
    step();
    EXPECT_EQ(order, "r");
    EXPECT_EQ(watch.get(), nullptr);
}

/// A window whose frames take `drawing` of wall time to draw, noting each frame drawn (d) and shown at once (p) or as
/// the next is handed over (q).
class NotingView final : public View, public Application, private NullRenderer {
public:
    explicit NotingView(std::string& order) : order_(order) {}

    Size getFramePixels() const override { return Stage::director().getVisibleSize(); }
    Renderer& getRenderer() override { return *this; }
    void present() override { order_ += 'p'; }
    void presentLater() override { order_ += 'q'; }

    std::chrono::milliseconds drawing{};

private:
    void endFrame() override {
        std::this_thread::sleep_for(drawing);
        order_ += 'd';
    }
    bool onLaunch() override { return true; }
    void onBackground() override {}
    void onForeground() override {}

    std::string& order_;
};

TEST_F(FrameTest, AWindowShowsAFrameAtOnceWithTimeToSpareAndElseAsTheNextIsHandedOver) {
    using std::chrono::milliseconds;
    // With 100 ms a frame and no time spent drawing, present follows each drawn frame; with 1 ms a
    // frame and 5 ms of drawing the frame is already late, and presentLater is called instead.
    const struct {
        float interval;
        milliseconds drawing;
        std::string_view order;
    } cases[] = {{0.1f, milliseconds(0), "ldpldpldp"}, {0.001f, milliseconds(5), "ldqldqldq"}};
    NotingView view(order);
    for (const auto& each : cases) {
        order.clear();
        view.drawing = each.drawing;
        ASSERT_TRUE(director().launch(view, view));
        director().setFrameInterval(each.interval);
        int frames = 0;
        scene->schedule("logic", 0, [&](float) {
            order += 'l';
            // Ending in the third frame's logic still lets that frame be drawn and shown, hence
            // three full groups.
            if (++frames == 3) director().end();
        });
        director().run();
        EXPECT_EQ(order, each.order) << "a frame every " << each.interval << " s";
        // The timer refers to this round's `frames`, so it must go before the round ends.
        scene->unschedule("logic");
    }
    director().setFrameInterval(1.f / 60);
    director().shutdown();  // lets go of the view
}

}  // namespace
}  // namespace engine
