/*
 * Checks the shared parts of the user interface: screens and their back key, dialogs, toasts, the
 * wait bar and pointers. The fixture starts the real game, then swaps the title for an empty
 * scene, to which openScreen() adds a TestScreen. Many tests press keys or tap right after
 * starting a flush or opening a dialog, because the order in which the closing, the callback and
 * the key handling follow is what matters.
 */
#include <gtest/gtest.h>

#include "app/CommonUtil.h"
#include "data/DBManager.h"
#include "data/Tables.h"
#include "engine/core/Scheduler.h"
#include "support/Playtest.h"
#include "support/Stage.h"
#include "ui/ExitDialog.h"
#include "ui/KZBaseLayer.h"
#include "ui/TipDialog.h"

namespace zeko {
namespace {

// A bare screen that counts how often its closing really completes. The counter belongs to the
// fixture, so it can be read after the screen has been destroyed.
struct TestScreen : KZBaseLayer {
    explicit TestScreen(int& closings) : closings(closings) {}
    void releasedScene() override {
        closeScreen([this] { ++closings; });
    }

    int& closings;
};

class FrameworkTest : public testing::Test {
protected:
    FrameworkTest() {
        game.play("include saves/title.play");
        Stage::director().replaceScene(Scene::create());
        // One frame lets the new scene take over before a test asks for the running scene.
        game.frame();
    }

    TestScreen* openScreen() {
        auto* screen = make<TestScreen>(closings);
        CommonUtil::getRunningScene()->addChild(screen);
        return screen;
    }

    Playtest game;
    int closings = 0;
};

TEST_F(FrameworkTest, ATeachingPointerStandsAboveTheScreenAndSizesItsBoxToTheText) {
    Node* parent = Node::create();
    // Four letters widen both sizes by 52, which is 13 a letter: the box from 19 to 71 and the
    // area from 13 to 65. The box stays 6 wider and 7 higher than the area.
    for (const auto& [text, box, area] :
         {std::tuple("", Size(19, 49), Size(13, 42)), {"abcd", Size(71, 49), Size(65, 42)}}) {
        SCOPED_TRACE(text);
        KZBaseLayer::setTeachTip(parent, {100, 200}, KZBaseLayer::TipSide::Above, text);
        Node* tip = parent->getChildByTag(tags::kTeachTip);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getGlobalZOrder(), 20);
        EXPECT_EQ(tip->getPosition(), Vec2(100, 200));
        EXPECT_EQ(tip->getChildren().at(0)->getContentSize(), box);
        EXPECT_EQ(tip->getChildren().at(2)->getContentSize(), area);
        parent->removeAllChildren();
    }
}

TEST_F(FrameworkTest, AScreenClosesOnceAfterItsFlushEvenIfItLeftTheSceneMeanwhile) {
    // Weak, so that the test does not keep the screen alive and can see it destroyed at the end.
    const WeakPtr<TestScreen> screen = openScreen();
    // Leaves something to be written, so that closing has a flush to wait for.
    UserDataTable::queueMoney();
    Stage::press(Key::Back);
    Stage::press(Key::Back);
    // The third request to close while the flush is under way; together they may count only once.
    screen->releasedScene();
    screen->removeFromParent();
    EXPECT_EQ(closings, 0);
    game.run(1);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(screen.get(), nullptr);
}

TEST_F(FrameworkTest, TheBackKeyWaitsForAnyFlushAndCanAlwaysBeTakenAway) {
    TestScreen* screen = openScreen();
    UserDataTable::queueMoney();
    screen->flushThen({});
    EXPECT_TRUE(playtest::isShowing("CurlLoadDialog"));
    // Pressed while the flush is still running, it must not close the screen, either now or once
    // the flush is done.
    Stage::press(Key::Back);
    game.play("gone CurlLoadDialog 1");

    // Removing must win over a reset made just before it, so the escape key does nothing.
    screen->resetKeyEventListener();
    screen->removeKeyEventListener();
    game.play("key escape");
    EXPECT_EQ(closings, 0);
    screen->resetKeyEventListener();
    game.play("key backspace");
    EXPECT_EQ(closings, 1);
}

TEST_F(FrameworkTest, OfTwoStackedDialogsTheTouchedOneCloses) {
    std::string answered;
    for (const std::string title : {"甲", "乙"}) {
        // The title is captured by copy because the loop variable is gone by the time the button
        // is tapped.
        IconTipDialog::createDialog(title, "", "ui/imgUI_gold.png", "ui/btUI_confirm.png", [&, title] {
            answered += title;
        })->show();
    }
    // Both dialogs have a button of this name. The first tap reaches the later dialog, which lies
    // on top, hence the order of the answer.
    game.play("tap btDo\n tap btDo\n gone IconTipDialog 0");
    EXPECT_EQ(answered, "乙甲");
}

TEST_F(FrameworkTest, AMessageDialogMayOpenItsOwnReplacement) {
    // The second dialog is opened from inside the first one's callback, while the first is still
    // being answered.
    TipDialog::createDialog("first", "", [] { TipDialog::createDialog("second", "")->show(); })->show();
    game.play("tap btDo\n gone text=first 0\n until text=second 0");
}

TEST_F(FrameworkTest, ANewToastPushesTheOldOneOut) {
    CommonUtil::showToast("first", 10);
    CommonUtil::showToast("second", 1);
    // The first toast has ten seconds to live but must be gone in 0.6, while the second is still
    // there and then ends after its own second.
    game.play("gone text=first 0.6\n until text=second 0\n gone text=second 1.1");
}

TEST_F(FrameworkTest, TheWaitBarTakesThePlaceOfEveryToast) {
    CommonUtil::showToast("first", 10);
    CommonUtil::showToast("second", 10);
    DBManager::getInstance()->showCurlLoadDialog("waiting");
    game.play("gone text=first 0\n gone text=second 0\n until text=waiting 0");
}

TEST_F(FrameworkTest, TheWaitMessageStaysWhereItsBytesPutItWhileTheDotsGrow) {
    DBManager::getInstance()->showCurlLoadDialog("请稍候等");
    Node* label = playtest::findNodes("curlLoadDialog/msgBitmapFontLabel").at(0);
    // On a screen 1280 wide this is 484 plus the border spacing.
    const float start = CommonUtil::getVisibleSize().width / 2 - 156 + CommonUtil::getScreenBorderSpacing();
    EXPECT_FLOAT_EQ(label->getPositionX(), start);
    game.play("until \"text=请稍候等..\" 1");
    // The two added dots make the text longer, but it is not centred again.
    EXPECT_FLOAT_EQ(label->getPositionX(), start);
}

TEST_F(FrameworkTest, NodesPulsedByOneScreenShareOneCountThatWrapsAfterTheNinthStretch) {
    TestScreen* screen = openScreen();
    std::vector<Node*> nodes;
    for (int i = 0; i < 10; ++i) {
        nodes.push_back(Node::create());
        screen->addChild(nodes.back());
        screen->heartAction(nodes.back());
    }
    game.run(0.25f);
    // The first nine squashes have moved the count on to the stretches 1 to 9; the tenth brings it round to a squash,
    // which holds the node where the first left it.
    EXPECT_GT(nodes[0]->getScaleY(), 1);
    EXPECT_NEAR(nodes[9]->getScaleX(), 1.06f, 0.001f);
    EXPECT_NEAR(nodes[9]->getScaleY(), 0.96f, 0.001f);
}

TEST_F(FrameworkTest, StayingInTheGameGivesTheBackKeyOnlyToAScreen) {
    const RefPtr<Node> notAScreen = Node::create();
    // Three openers: a screen, a plain node and none at all. The count rises to 1 in the first
    // round and must stay there in the other two.
    for (Node* opener : {static_cast<Node*>(openScreen()), notAScreen.get(), static_cast<Node*>(nullptr)}) {
        auto* screen = dynamic_cast<TestScreen*>(opener);
        // Without its listener the screen cannot hear the escape key below, unless the dialog
        // gives the listener back.
        if (screen) screen->removeKeyEventListener();
        ExitDialog* dialog = ExitDialog::create();
        EXPECT_EQ(dialog->getGlobalZOrder(), 1000);
        EXPECT_EQ(dialog->getLocalZOrder(), 1000);
        dialog->setToResetKeyEventScene(opener);
        dialog->show();
        game.play("run 1\n tap btNo\n gone ExitDialog 0\n key escape");
        EXPECT_EQ(closings, 1);
    }
}

TEST_F(FrameworkTest, ADialogStartsOpeningLateInTheFrameAndNotAtAllWhenClosedBefore) {
    TipDialog* closed = TipDialog::createDialog("closed", "");
    closed->show();
    // Dismissed before the posted tasks have run, so its opening must not start later.
    closed->dismiss();
    TipDialog* dialog = TipDialog::createDialog("open", "");
    dialog->show();
    Node* content = dialog->getChildByName("scene/tipDialogLayer.csb");
    ASSERT_NE(content, nullptr);
    // Showing the dialog does not shrink the content yet; that is left to a posted task.
    EXPECT_EQ(content->getScale(), 1);
    // Runs the posted tasks by hand, without a frame, to catch the opening at its very first
    // scale.
    Scheduler::runPosted();
    EXPECT_FLOAT_EQ(content->getScale(), 0.001f);
    game.play("run 0.5\n gone text=closed 0");
    EXPECT_FLOAT_EQ(content->getScale(), 1);
}

}  // namespace
}  // namespace zeko
