/*
 * Brings fights to their result page through a scripted Playtest session, ending them by setting
 * the scene's status, and then checks that the buttons of that page lead to their screens and
 * back. A test first reaches GameEndDialog, through endFight or its own script, and closes
 * whatever lies over it; only then can visit and visitGift tap the page's buttons. The tests share
 * the one session of their fixture, so each script goes on from where the last one stopped. The
 * suite is instantiated at the end with two window sizes, and the names of the screenshots carry
 * the width to keep the two runs apart.
 */
#include <gtest/gtest.h>

#include "app/CommonUtil.h"
#include "fight/FightScene.h"
#include "support/Playtest.h"

namespace zeko {
namespace {

class ResultPagesTest : public testing::TestWithParam<PixelSize> {
protected:
    /// Goes from the chapter map into a stage and ends the fight there and then.
    void endFight(int stage, GameStatus outcome, const std::string& changes = {}) {
        // The tens of the stage number pick the button on the map and the units the one in
        // SelStageScene: 24 taps btStage_2, then btStage_4. The changes run after the save is
        // loaded and before the map is opened.
        game.play(fmt::format(R"(
            include saves/mid-game.play
            {}
            include saves/world-map.play
            tap btStage_{}
            tap SelStageScene/btStage_{}
            tap btFight
            until LoadingScene
            fight-for 2
            skip)",
                              changes, stage / 10, stage % 10));
        // The cast to a reference throws if the script has not arrived in a fight, so the test
        // stops here and not at a later wait.
        dynamic_cast<FightScene&>(*CommonUtil::getRunningScene()).setGameStatus(outcome);
        game.play("until GameEndDialog\n run 3");
    }

    /// Opens what lies behind the button twice, and leaves it by its close button, then by the back key if it hears
    /// that.
    void visit(const std::string& button, const std::string& screen, bool hearsBackKey = true) {
        SCOPED_TRACE(button);
        const std::string close = "tap " + screen + "/btClose";
        // Without the back key the close button takes both turns, so the screen is still opened a
        // second time after having been closed once.
        for (const std::string& wayOut : {close, hearsBackKey ? "key escape" : close}) {
            game.play(fmt::format("tap GameEndDialog/{}\n until {} 1\n run 1", button, screen));
            shoot(button);
            const Rect backdrop = playtest::findNodes(screen + "/bgLayout").at(0)->getWorldBox();
            EXPECT_NEAR(backdrop.center().x, CommonUtil::getVisibleSize().width / 2, 1);
            // The button is still in the tree but must be covered, or a tap meant for the opened
            // screen could reach the result page below.
            EXPECT_FALSE(playtest::isReachable(*playtest::findNodes("GameEndDialog/" + button).at(0)));
            game.play(fmt::format("{}\n gone {} 2\n run 1", wayOut, screen));
            EXPECT_TRUE(CommonUtil::getRunningScene()->isPaused()) << "the fight is over";
        }
    }
    void visitGift(const std::string& button) { visit(button, "GiftDialog", false); }

    void shoot(const std::string& name) {
        // The width alone tells the sizes apart, since both are 720 high.
        game.play(fmt::format("shot build/shots/result-{}-{}.png", name, GetParam().width));
    }

    Playtest game{GetParam()};
};

TEST_P(ResultPagesTest, TheLosePagesShortcutsLeadOnAndComeBack) {
    endFight(24, GameStatusLose);
    shoot("comfort");
    // Opened by itself before the page was shown, the gift page still covers the screen.
    EXPECT_NEAR(playtest::findNodes("GiftDialog/bgLayout").at(0)->getWorldBox().center().x,
                CommonUtil::getVisibleSize().width / 2, 1);
    // The gift page comes twice: once by itself, and again after the dialogue that btHelp starts.
    // Both must be closed before the shortcuts can be tapped.
    game.play("tap GiftDialog/btClose\n tap btHelp\n until DialogueDialog 1\n skip\n tap GiftDialog/btClose\n run 2");
    shoot("lose");
    visit("btEquipment", "ActorMainScene");
    visit("btDrug", "DrugScene");
    visit("btBuff", "StoreScene", false);
    visit("btSkill", "SkillScene");
    visitGift("btGift_1");
    // On the result page the back key must not bring up the pause dialog. Starting again must lead
    // to the same stage, not the next.
    game.play("key escape\n gone PauseDialog 0\n tap GameEndDialog/btAgain\n until LoadingScene\n fight-for 1");
    EXPECT_EQ(dynamic_cast<FightScene&>(*CommonUtil::getRunningScene()).getStageID(), 24);
}

TEST_P(ResultPagesTest, TheShortcutsSlideInFromJustBeyondTheScreensEdge) {
    // With isShowedGift_1 set, btHelp is followed by neither the dialogue nor a second gift page,
    // so the slide can be caught at its start.
    endFight(24, GameStatusLose, "set isShowedGift_1 true");
    game.play("tap GiftDialog/btClose\n gone GiftDialog 1\n tap btHelp");
    const float screenWidth = CommonUtil::getVisibleSize().width;
    // Each row holds the name, the distance beyond the right edge at the start, and the x at rest.
    // The start moves with the screen's width, the resting place does not: btGift_1 goes from
    // width + 40 to 660.
    const std::tuple<const char*, float, float> slides[] = {
        {"btEquipment", 0, 580}, {"btDrug", 0, 580}, {"btBuff", 0, 580}, {"btSkill", 0, 580}, {"btGift_1", 40, 660}};
    std::vector<Node*> buttons;
    for (const auto& [name, overhang, home] : slides) {
        buttons.push_back(playtest::findNodes(std::string("GameEndDialog/") + name).at(0));
        EXPECT_FLOAT_EQ(buttons.back()->getPositionX(), screenWidth + overhang) << name;
    }
    game.play("run 2");
    for (size_t i = 0; i < buttons.size(); ++i) EXPECT_FLOAT_EQ(buttons[i]->getPositionX(), std::get<2>(slides[i]));
}

TEST_P(ResultPagesTest, ABeginnerWhoHasSeenNoneOfTheScreensFindsTheWayBack) {
    game.play(R"(
        set baseDBVersion 31
        sql update userdata set stageID = 1
        include saves/title.play
        enter stage 1
        fight-for 2
        skip)");
    dynamic_cast<FightScene&>(*CommonUtil::getRunningScene()).setGameStatus(GameStatusLose);
    game.play("until GameEndDialog\n run 3");
    shoot("first-loss");
    EXPECT_FALSE(playtest::isReachable(*playtest::findNodes("GameEndDialog/btBack").at(0)));
    game.play("tap btHelp\n until DialogueDialog 1\n skip\n tap GiftDialog/btClose\n run 2\n gone btAgain 0");
    shoot("first-shortcuts");
    visit("btEquipment", "ActorMainScene");
    // The first visit to this screen puts a guide in the way, which has to be followed by buying
    // potion_404 before the close button is used, so visit can't be used here.
    game.play("tap btDrug\n until clip 1\n run 2");
    shoot("potion-guide");
    game.play("tap potion_404/btBuy\n run 1\n tap DrugScene/btClose\n gone DrugScene 2");
    visit("btSkill", "SkillScene");
    game.play("tap GameEndDialog/btBack\n until MainScene");
}

TEST_P(ResultPagesTest, TheWinPagesButtonsLeadOnAndComeBack) {
    endFight(24, GameStatusWin);
    shoot("win");
    visit("btActor", "ActorMainScene");
    visitGift("btGift_6");
    visitGift("btGift_7");
    // Winning stage 24 must have moved the stored progress on to 25.
    game.play("tap GameEndDialog/btBack\n until MainScene\n expect \"select stageID from userdata\" 25");
}

INSTANTIATE_TEST_SUITE_P(Screens, ResultPagesTest, testing::Values(PixelSize{1280, 720}, PixelSize{1600, 720}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace zeko
