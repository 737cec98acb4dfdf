/*
 * Drives the whole game through scripts, from the first start to the title and the story, and
 * checks what the player sees and what is stored. Each test builds its own Playtest, prepares
 * settings or a save before the start command, then looks at nodes, database rows or files. The
 * parameterised tests repeat the title and story checks on three screen shapes, with expected
 * positions derived from the visible size.
 */
#include <gtest/gtest.h>

#include "app/CommonUtil.h"
#include "app/HostBridge.h"
#include "data/UserDataTable.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "support/Playtest.h"

namespace zeko {
namespace {

TEST(StartUpTest, AnUnreadableSaveStopsStartUpWithAMessageThatNamesItAndIsLeftAlone) {
    Playtest game;
    const std::string damage(4096, 'x');
    const std::string save = game.write("jd", damage);
    game.allowErrors("");
    // The message on screen must contain the full path of the save, and the loading scene must be
    // gone by then.
    game.play("set isFinishNewYearTip true\n start\n until text=" + save + "\n run 5\n until LoadingScene 0");
    // Tapping the button ends the game. The version setting is then checked to show that no
    // upgrade was recorded for the unreadable save.
    game.play("shot build/shots/unreadable-save.png\n tap btDo\n ended\n expect-default baseDBVersion \"\"");
    EXPECT_EQ(Files::read(save), damage);
}

TEST(StartUpTest, TheLogoStandsOnWhiteAboveAllForThreeSeconds) {
    Playtest game;
    game.play("include saves/after-tutorial.play\n start\n run 1");
    Node* paper = playtest::findNodes("LogoScene").at(0)->getChildren().at(0).get();
    EXPECT_EQ(paper->getLocalZOrder(), 100);
    EXPECT_EQ(paper->getWorldBox(), Rect({}, CommonUtil::getVisibleSize()));
    EXPECT_EQ(paper->getChildren().size(), 1u);
    // One second has already run, so this reaches 2.9 seconds with no loading scene allowed. It
    // must then appear within another half second, which brackets the three seconds.
    game.play("run 1.9\n gone LoadingScene 0\n until LoadingScene 0.5");
    EXPECT_EQ(playtest::findNodes("loadingPercentBitmapFontLabel").at(0)->getLocalZOrder(), 100);
}

TEST(StartUpTest, AnOldPlayerGetsTheVersionRewardOnce) {
    Playtest game;
    // Version 20 must be set before the start for the upgrade to see an old save. The upgrade
    // marks the reward as due, and collecting it in the dialog sets the flag back to false, so it
    // is not offered again.
    game.play(R"(
        sql update userdata set stageID = 15
        set baseDBVersion 20
        include saves/title.play
        until IconTipDialog
        run 1
        shot build/shots/version-reward.png
        tap btDo
        expect "select count(*) from usergemdata where gemID = 100" 2
        expect-default isRewardVersion_20 false)");
}

TEST(StartUpTest, AHostThatExitsItselfGetsTheBackButtonWhileItCannotBeTouchedAgain) {
    // Static because a local class cannot use the automatic variables of the function around it.
    static std::vector<bool> backTouchable;
    struct ExitingHost : Host {
        bool perform(HostAction action) override {
            if (action != HostAction::ExitGame) return false;
            // Samples the button at the moment the host is asked to exit. Touch is off during the
            // first call, which comes from the tap, and on during the second, which comes from the
            // escape key.
            backTouchable.push_back(dynamic_cast<ui::Widget&>(*playtest::findNodes("btBack").at(0)).isTouchEnabled());
            return true;
        }
        std::optional<bool> ask(HostQuestion question) override { return question == HostQuestion::IsUseSDK_ExitGame; }
    };
    Playtest game;
    HostBridge::setHost(std::make_unique<ExitingHost>());
    game.play("include saves/title.play\n run 2\n tap btBack\n run 0.5\n gone ExitDialog\n key escape\n run 0.5");
    EXPECT_EQ(backTouchable, std::vector<bool>({false, true}));
    EXPECT_TRUE(dynamic_cast<ui::Widget&>(*playtest::findNodes("btBack").at(0)).isTouchEnabled());
}

TEST(StartUpTest, ClosingTheWindowSavesWhatIsOnlyQueued) {
    Playtest game;
    game.play("include saves/title.play");
    UserDataTable::player()->setGoldValue(4321);
    UserDataTable::queueMoney();
    // The new amount has only been queued, with no flush requested, so shutting down must write it
    // before the script reads the database.
    Director::getInstance()->shutdown();
    game.play("expect \"select goldValue from userdata\" 4321");
}

struct Shape {
    const char* name;
    PixelSize pixels;
    Size visible;
};

// Lets GoogleTest print the shape's name in failure messages instead of its raw bytes.
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

class ScreenShapeTest : public testing::TestWithParam<Shape> {};

TEST_P(ScreenShapeTest, TheTitleAndItsDialogsFitTheScreen) {
    Playtest game(GetParam().pixels);
    game.play("include saves/title.play\n run 2");
    game.screenshot(fmt::format("build/shots/title-{}.png", GetParam().name));
    EXPECT_EQ(CommonUtil::getVisibleSize(), GetParam().visible);
    for (const char* button : {"btSet", "btSystem", "btAnnouncement", "btBack", "btStartGame"}) {
        EXPECT_TRUE(playtest::isReachable(*playtest::findNodes(button).at(0))) << button;
    }
    game.play("tap btAnnouncement\n run 1");
    EXPECT_FLOAT_EQ(playtest::findNodes("imgDialogBg").at(0)->getWorldBox().midX(), GetParam().visible.width / 2);
    // With the dialog open the button behind it must not be reachable, although it was before.
    EXPECT_FALSE(playtest::isReachable(*playtest::findNodes("btBack").at(0)));
}

TEST_P(ScreenShapeTest, TheStoryIsTypedByCharacterInColumnsOfEleven) {
    Playtest game(GetParam().pixels);
    game.play("set isFinishNewYearTip true\n start\n until StoryScene\n run 9");
    game.screenshot(fmt::format("build/shots/story-{}.png", GetParam().name));
    // The title's middle dot takes two bytes, and the twelfth character of the story heads the second column.
    EXPECT_EQ(playtest::findNodes("text=序").at(0)->getPosition(), Vec2(GetParam().visible.width - 50, 320));
    // Both positions are measured from the right edge, so the text keeps its place there on each
    // shape: at a visible width of 1138 this column stands at x = 980.
    EXPECT_EQ(playtest::findNodes("text=村").at(0)->getPosition(), Vec2(GetParam().visible.width - 158, 530));
    EXPECT_TRUE(playtest::isReachable(*playtest::findNodes("btBack").at(0)));
}

// Visible sizes cover at least 960 by 640. The 4:3 screen keeps the width and grows to a height of
// 720, while the wider ones keep the height and grow in width: 640 * 1600 / 720 is 1422.2, rounded
// up to 1423.
INSTANTIATE_TEST_SUITE_P(, ScreenShapeTest,
                         testing::Values(Shape{"4x3", {1024, 768}, {960, 720}}, Shape{"16x9", {1280, 720}, {1138, 640}},
                                         Shape{"20x9", {1600, 720}, {1423, 640}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zeko
