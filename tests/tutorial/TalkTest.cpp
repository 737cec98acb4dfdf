/*
 * Checks how talks and tips from the dialogue table behave over a host node in the running game. A
 * talk pauses the host and goes on by taps until its callback runs, while a tip leaves the host
 * running and lets touches through. What is on the screen is read back from the node tree and
 * compared with the table's own lines.
 */
#include <gtest/gtest.h>

#include "app/CommonUtil.h"
#include "data/DialogueDataTable.h"
#include "data/SqliteUtil.h"
#include "engine/scene/Scene.h"
#include "playtest/Talks.h"
#include "support/Playtest.h"
#include "tutorial/SpeechPanel.h"

namespace zeko {
namespace {

using playtest::findNodes;
using playtest::isTalkOpen;

class TalkTest : public testing::Test {
protected:
    static constexpr int kTalk = 1002;

    void SetUp() override {
        game.play("include saves/title.play\n run 1");
        CommonUtil::getRunningScene()->addChild(host, 5000);
    }

    static std::vector<std::string> shownLines() {
        std::vector<std::string> lines;
        for (const Node* label : findNodes("msgBitmapFontLabel")) lines.push_back(label->getShownText());
        return lines;
    }

    void tap() { game.tap(kDesignCenter); }

    // Declared first, so the session exists before the host and the talks are fetched, and
    // outlives the host.
    Playtest game;
    RefPtr<Node> host = Node::create();
    SqliteUtil& talks = *SqliteUtil::getInstance();
};

TEST_F(TalkTest, PlaysEachLineOnATapAndResumesItsParentBeforeItIsDone) {
    // Gets one entry for each call of the callback, so a single false at the end proves both that
    // it ran once and that the host was already resumed.
    std::vector<bool> wasPausedWhenDone;
    ASSERT_TRUE(talks.checkShowDialogue(kTalk, -1, host, [&] { wasPausedWhenDone.push_back(host->isPaused()); }));
    game.run(0.1f);
    EXPECT_TRUE(host->isPaused());
    tap();
    EXPECT_EQ(shownLines().size(), 1u) << "an early tap is ignored";

    std::vector<std::string> spoken;
    for (const auto& line : DialogueDataTable::getTalk(kTalk, -1)) {
        // Earlier lines stay on the screen, so the expected list grows: one line after the first
        // tap's wait, two after the next.
        spoken.push_back(line->getMsg());
        game.run(3);
        EXPECT_EQ(shownLines(), spoken);
        EXPECT_TRUE(wasPausedWhenDone.empty());
        tap();
    }
    // One tap more than there are lines; it must not make the callback run again.
    tap();
    game.run(1);
    EXPECT_FALSE(isTalkOpen());
    EXPECT_EQ(wasPausedWhenDone, std::vector{false});
}

TEST_F(TalkTest, AnUnknownKeyDoesNothing) {
    // The callback fails the test if it ever runs.
    EXPECT_FALSE(talks.checkShowDialogue(kTalk, 7, host, [] { ADD_FAILURE(); }));
    talks.showTeachTipDialogue(kTalk, 7, host);
    game.run(1);
    EXPECT_FALSE(host->isPaused());
    EXPECT_EQ(host->getChildrenCount(), 0);
}

TEST_F(TalkTest, ATipShowsTheLastLineAndHoldsNothingUp) {
    talks.showTeachTipDialogue(1003, -1, host);
    game.run(3);
    EXPECT_EQ(shownLines(), std::vector{DialogueDataTable::getTalk(1003, -1).back()->getMsg()});
    EXPECT_FALSE(isTalkOpen());
    EXPECT_FALSE(host->isPaused());
    // Finds the widget that a touch on the tip's middle would reach, then climbs its parents.
    // Meeting the host would mean that the tip catches the touch.
    const Node* reached = playtest::findWidgetAt(host->getChildByName(speech::kTipName)->getWorldBox().center());
    for (; reached; reached = reached->getParent()) EXPECT_NE(reached, host.get());
}

// Without one of these a lesson says nothing, or a gift is never offered.
TEST_F(TalkTest, EveryTalkAndTipThatTheGameAsksForIsWritten) {
    // Both ends of a range count: {2001, 2008} asks for eight talks, and 2009 is left out.
    constexpr std::pair<int, int> kRanges[] = {{1000, 1004}, {2001, 2008}, {2010, 2016}, {3001, 3005},
                                               {3007, 3009}, {4001, 4017}, {4019, 4031}, {10000, 10001}};
    for (const auto& [first, last] : kRanges) {
        for (int key = first; key <= last; ++key) {
            EXPECT_TRUE(talks.checkShowDialogue(key, -1, host)) << key;
            // Ends this talk before the next one is opened on the same host.
            playtest::skipTalks(game);
        }
    }
}

}  // namespace
}  // namespace zeko
