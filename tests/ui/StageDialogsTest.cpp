/*
 * Plays the dialogs around a fight: the entries to stages, boss rush, towers and endless stage,
 * the sweep, the pause dialog and the result page. Most tests call startAt or openStage12 first,
 * which write the player's state before the game loads it, then show a dialog, tap an entrance and
 * let awaitFight hand over the running fight. What was charged, paid or counted is then read back
 * from the database, the user defaults or the tables. Some tests alter the rows of StageDataTable
 * in place, and the sweep works with those numbers. The overlay test runs its own sessions, and
 * the last test calls static functions without any session.
 */
#include <set>

#include <gtest/gtest.h>

#include "app/CommonUtil.h"
#include "app/LoadingScene.h"
#include "data/Tables.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/Widgets.h"
#include "fight/FightScene.h"
#include "hero/ItemButtons.h"
#include "support/Playtest.h"
#include "ui/ClimbEntryDialogs.h"
#include "ui/GameEndDialog.h"
#include "ui/StageMsgDialog.h"
#include "ui/StageMsgDialog_200.h"
#include "ui/StageSweep.h"

namespace zeko {
namespace {

// GoogleTest builds a new fixture for each test, and with it a new Playtest, so no test sees what
// another one stored.
class StageDialogsTest : public testing::Test {
protected:
    // The preparation is put into the script as it stands, after the progress is written and
    // before the title is played, so it can override either the database or the defaults in time.
    void startAt(int progress, const std::string& preparation = {}) {
        game.play(
            fmt::format("set baseDBVersion 31\n sql update userdata set stageID = {}\n{}\n include saves/title.play",
                        progress, preparation));
    }

    /// Opens stage 12 from its chapter map, as a player who has gone on to stage 24.
    void openStage12(const std::string& preparation = {}) {
        game.play(fmt::format(R"(
            include saves/mid-game.play
            {}
            include saves/world-map.play
            tap btStage_1
            run 1
            tap SelStageScene/btStage_2
            run 1)",
                              preparation));
    }

    // Needs the title screen that startAt leaves behind: with no LoginScene in the tree, at(0)
    // throws. Tests that have already been in a fight must show their dialog on the running scene
    // instead.
    void open(KZDialogBase* dialog, const std::string& shot) {
        dialog->show(playtest::findNodes("LoginScene").at(0));
        game.play("run 1\n shot build/shots/" + shot + ".png");
    }

    // The tip on the controls comes up in some runs only, so this waits for whichever appears
    // first. The tip holds up the fight until it is tapped, which is why it has to go before the
    // wait for FightScene.
    FightScene& awaitFight() {
        game.runUntil([] { return playtest::isShowing("optTip") || playtest::isShowing("FightScene"); }, 10);
        if (playtest::isShowing("optTip")) game.play("run 1\n shot build/shots/controls-tip.png\n tap optTip");
        game.play("until FightScene");
        return dynamic_cast<FightScene&>(*CommonUtil::getRunningScene());
    }

    // Goes straight to a stage without its dialog, and needs a player loaded by startAt.
    FightScene& enterStage(int stage) {
        game.play(fmt::format("enter stage {}\n run 2\n skip", stage));
        return awaitFight();
    }

    Playtest game;
};

TEST(ControlsOverlayTest, LiesAboveAllUnderItsTagAndATapAfterTheFullBarGoesOnAtOnce) {
    int shown = 0;
    // Whether the tip appears depends on the seed. Each seed gets a session of its own, and the
    // loop ends with the first that shows the tip; if none of the six does, the count below fails
    // the test.
    for (uint32_t seed = 1; seed <= 6 && shown == 0; ++seed) {
        Playtest game(Playtest::usualScreen(), seed);
        game.play("set baseDBVersion 31\n sql update userdata set stageID = 2\n include saves/title.play");
        CommonUtil::changeScene(LoadingScene::createScene(LoadingScene::StatusFight, 1, GameModeNormal));
        game.runUntil([] { return playtest::isShowing("optTip") || playtest::isShowing("FightScene"); }, 10);
        if (!playtest::isShowing("optTip")) continue;
        ++shown;
        Node* overlay = playtest::findNodes("optTip").at(0);
        EXPECT_EQ(overlay->getTag(), 999);
        EXPECT_EQ(overlay->getGlobalZOrder(), 999);
        // After the bar has had time to fill, the loading scene must still be there: the tip waits
        // for the tap and does not leave by itself. The zeros ask for the result at once, without
        // further waiting.
        game.play("run 3\n shot build/shots/controls-overlay.png\n until LoadingScene 0\n tap optTip\n gone optTip 0");
        game.play("until FightScene 5");
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(StageDialogsTest, AGuidedStageCanOnlyBeStartedAndIsGuidedOnce) {
    startAt(2);
    open(StageMsgDialog::createDialog(2), "stage-entry-guided");
    // With neither a close nor a sweep button, the guided player has no way out but the fight.
    game.play("gone btClose 0\n gone btClear 0\n until imgLocalTip 0\n tap btFight");
    EXPECT_EQ(awaitFight().getStageID(), 2);
    game.play("expect-default isFinishStartStage_2 true");
}

TEST_F(StageDialogsTest, SweepingChargesWhatItShowsAndPaysTheEnemiesGold) {
    // The gold is odd and above 2^24, where a float can no longer hold each whole number, so the
    // exact comparisons below would show a sum that had gone through a float. The 8 ingots are
    // just the price of the third sweep.
    openStage12("sql update userdata set goldValue = 20000001, ingotValue = 8");
    StageDataTable* stage = StageDataTable::getStageData(12);
    // 15 gold for each of 7 enemies makes the first price of 105; the second is one and a half
    // times that.
    stage->setOneDropGoldValue(15);
    stage->setEnemyCount(7);
    game.play("shot build/shots/stage-entry.png");

    int gold = 20000001;
    // The second sweep costs 157.5 and shows 157; what is left of the gold is rounded down.
    for (const auto& [shown, goldPrice] : {std::pair("105金币", 105), {"157金币", 158}, {"8元宝", 0}}) {
        game.play(fmt::format(
            "tap btClear\n until text={}\n run 1\n shot build/shots/sweep-offer.png\n tap TipDialog/btDo\n run 1",
            shown));
        // Each sweep pays 131. The gold goes from 20000001 to 20000027, then to 20000000, as
        // 19999869.5 is cut to 19999869 before the 131 are added, and last to 20000131, because
        // the third sweep takes ingots and no gold.
        gold += 131 - goldPrice;
        game.play(fmt::format("expect \"select goldValue from userdata\" {}", gold));
        game.play("until \"text=金币 +131\" 0\n shot build/shots/sweep-rewards.png\n tap RewardGoodsTipDialog/btDo");
    }
    // The third sweep used up the ingots, so the fourth is offered for 12 and refused. A refusal
    // must not count as a sweep: the counter stays at 3.
    game.play(R"(
        tap btClear
        until text=12元宝
        tap TipDialog/btDo
        until text=元宝不足
        expect "select ingotValue from userdata" 0
        expect-default stageClearID_12 3)");
}

TEST_F(StageDialogsTest, ASweepTakesOnlyAPlayerWhoHoldsItsWholePrice) {
    openStage12();
    StageDataTable* stage = StageDataTable::getStageData(12);
    stage->setOneDropGoldValue(15);
    stage->setEnemyCount(7);
    UserDataTable* player = UserDataTable::player();
    // The first sweep costs 105 gold, the second 157.5.
    for (const auto& [sweepsBefore, gold, paid] :
         {std::tuple(0, 104, false), {0, 105, true}, {1, 157, false}, {1, 158, true}}) {
        SCOPED_TRACE(gold);
        // The price follows from the number of sweeps already made, so setting it here makes each
        // row independent of the ones before.
        UserDefault::getInstance()->setInt("stageClearID_12", sweepsBefore);
        player->setGoldValue(gold);
        game.play("tap btClear\n tap TipDialog/btDo\n run 1");
        // With 157 gold the sweep is refused although the dialog shows 157, because the price is
        // 157.5. With 158 the half that is left is cut to 0, and the 131 paid out are all that
        // remains, just as after paying 105 from 105.
        EXPECT_EQ(UserDefault::getInstance()->getInt("stageClearID_12"), sweepsBefore + (paid ? 1 : 0));
        EXPECT_EQ(player->getGoldValue(), paid ? 131 : gold);
        // Only a paid sweep brings up the rewards, which are closed to get back to the stage's
        // dialog for the next row.
        if (paid) game.play("tap RewardGoodsTipDialog/btDo");
    }
}

TEST_F(StageDialogsTest, ASweepRollsForEveryEnemyByItsOwnOdds) {
    startAt(20);
    StageDataTable* stage = StageDataTable::getStageData(12);
    stage->setEnemyCount(10);
    // These assignments replace the stage's own drops, so the counts below come from these
    // entries. With 10 enemies, an entry at 100 falls once for each, which makes exactly 10 of
    // item 501; item 506 must stay out in spite of its 100.
    stage->DropEqDataVector = {{1001, 1, 300}, {1101, 1, 0.75f}};
    stage->DropGemDataVector = {{0, 100}};
    stage->DropPropsDataVector = {{501, 100}, {506, 100}};
    const SweepRewards rewards = sweepStage(*stage);
    // Only a lower bound, as gems and equipment may come in greater number than one for each
    // enemy.
    EXPECT_GE(rewards.gems.size(), 10u);
    EXPECT_GE(rewards.equipment.size(), 10u);
    for (const auto& piece : rewards.equipment) {
        EXPECT_EQ(piece->getEqID(), 1001);
        EXPECT_GE(piece->getLevel(), 3);
    }
    EXPECT_EQ(UserPropsDataTable::getStock(501), 10);
    EXPECT_EQ(UserPropsDataTable::getStock(506), 0);
}

TEST_F(StageDialogsTest, TheBossRushAsksForTheHigherHerosLevel) {
    // Level 20 is too low for index 1, which asks for 30, but enough for index 0. The refusal
    // leaves the dialog open, so it has to be closed before the next one is shown.
    startAt(20, "sql update actordata set level = 20 where heroID = 1");
    open(StageMsgDialog_200::createDialog(1), "boss-rush-entry");
    game.play("tap btNormalEnter\n until \"text=英雄必须达到 30 级\" 1\n tap btClose");
    open(StageMsgDialog_200::createDialog(0), "boss-rush-entry-0");
    game.play("tap btNormalEnter");
    EXPECT_EQ(awaitFight().getGameMode(), GameModeMoku);
}

TEST_F(StageDialogsTest, TheBossRushListsTwoStonesAndTwoNewYearItemsByItsIndex) {
    startAt(20, "allow-error boss 6");
    // The items follow from the index n: 700 + n and the one after it, then 800 + 2n and the one
    // after it. Index 3 gives 703, 704, 806 and 807. For index 6 the list must stay empty. The
    // comparison also fixes the order.
    for (const auto& [index, listed] : {std::pair(0, std::vector{700, 701, 800, 801}),
                                        {3, std::vector{703, 704, 806, 807}},
                                        {6, std::vector<int>{}}}) {
        SCOPED_TRACE(index);
        open(StageMsgDialog_200::createDialog(index), "boss-rush-drops");
        std::vector<int> shown;
        const auto* list =
            dynamic_cast<ui::ListView*>(playtest::findNodes("StageMsgDialog_200/dropItemListView").at(0));
        for (Node* cell : list->getItems()) {
            shown.push_back(cell->getChildByName<PropsButton>("propsButton")->getPropData()->getPropsID());
        }
        EXPECT_EQ(shown, listed);
        // The old dialog must be gone before the next is shown, or at(0) could find the list of
        // the previous index.
        game.play("tap btClose\n gone StageMsgDialog_200 1");
    }
}

TEST_F(StageDialogsTest, TheTowersRefuseWithNoFightsLeftAndStartAfreshNextDay) {
    startAt(50, "set taskStageSaveDay 3\n set taskStageDanValue_4 99\n set taskStageDanValueLevel_4 1");
    open(TaskStageMsgDialog::createDialog(4), "tower-entry");
    // The stored floor counts from zero, so 99 is shown as 100. The clock then moves on by 86400
    // seconds, one day.
    game.play(R"(
        until "text=【地狱 - 当前层次】：100" 0
        until text=建议英雄等级：270 0
        tap btVipEnter
        until text=次数用完了 1
        tap btClose
        clock +86400)");
    open(TaskStageMsgDialog::createDialog(1), "tower-entry-1");
    // Opening tower 1 on the new day must also have set back the floor of tower 4: the fresh start
    // is not limited to the tower that is opened.
    game.play("expect-default taskStageDanValue_4 0\n tap btVipEnter");
    EXPECT_EQ(awaitFight().getGameMode(), GameModeVipTask);
    game.play("expect-default taskStageFightOverCount 19");
}

TEST_F(StageDialogsTest, TheEndlessStageGoesOnFromTheFloorStoredWhenTheSaveIsDone) {
    startAt(50, "set endlessStageDanValue 49\n set endlessStageDanValueLevel 2");
    open(EndlessStageMsgDialog::createDialog(), "endless-entry");
    game.play("until text=建议英雄等级：335 0");

    // The VIP entrance flickers between its two pictures, which its tag tells apart.
    const Node* vip = playtest::findNodes("btVipEnter").at(0);
    std::set<int> tags;
    // The loop's own step advances the game by a frame, so the tag is read once in each of 40
    // frames. Both tags must turn up and no third.
    for (int frame = 0; frame < 40; ++frame, game.frame()) tags.insert(vip->getTag());
    EXPECT_EQ(tags, (std::set{100, 101}));

    // A save is put in the queue first, so that the entrance has something to wait for. The floor
    // is changed from 49 to 12 after the tap and before the fight exists; a fight that had taken
    // its floor at the tap would start at 49.
    UserDataTable::queueMoney();
    game.play("tap btNormalEnter");
    UserDefault::getInstance()->setInt("endlessStageDanValue", 12);
    const FightScene& fight = awaitFight();
    EXPECT_EQ(fight.getGameMode(), GameModeEndless);
    EXPECT_EQ(fight.getStageID(), 12);
    EXPECT_EQ(fight.getSceneID(), 12);
}

TEST_F(StageDialogsTest, EveryEntranceStartsItsOwnFight) {
    startAt(50, "sql update actordata set level = 200");
    // The dialogs are given as functions because each must be made only when its turn comes, for
    // the scene running then. The last two values are the mode and stage expected; the endless
    // rows expect 0, as no floor has been stored in this test.
    const std::tuple<std::function<KZDialogBase*()>, const char*, GameMode, int> entrances[] = {
        {[] { return StageMsgDialog::createDialog(12); }, "btFight", GameModeNormal, 12},
        {[] { return StageMsgDialog_200::createDialog(2); }, "btNormalEnter", GameModeMoku, 2},
        {[] { return TaskStageMsgDialog::createDialog(3); }, "btNormalEnter", GameModeTask, 3},
        {[] { return TaskStageMsgDialog::createDialog(0); }, "btVipEnter", GameModeVipTask, 0},
        {[] { return EndlessStageMsgDialog::createDialog(); }, "btNormalEnter", GameModeEndless, 0},
        {[] { return EndlessStageMsgDialog::createDialog(); }, "btVipEnter", GameModeVipEndless, 0},
    };
    for (const auto& [create, button, mode, stage] : entrances) {
        SCOPED_TRACE(button);
        // From the second round on the running scene is MainScene, where open would find no
        // LoginScene to show the dialog on.
        create()->show(CommonUtil::getRunningScene());
        game.play(fmt::format("run 1\n tap {}", button));
        const FightScene& fight = awaitFight();
        EXPECT_EQ(fight.getGameMode(), mode);
        EXPECT_EQ(fight.getStageID(), stage);
        // Leaves the fight through the pause dialog, so that the next round starts from MainScene
        // with no fight going on.
        game.play("run 1\n skip\n background\n until PauseDialog 2\n tap btBackVillage\n until MainScene\n run 1");
    }
}

TEST_F(StageDialogsTest, PauseResumesAndQuits) {
    startAt(20);
    // Holding a reference keeps the scene alive until the test ends, even once it has left the
    // screen.
    const RefPtr<FightScene> fight = &enterStage(7);
    game.play("background\n run 1\n shot build/shots/pause.png");
    EXPECT_EQ(fight->getGameStatus(), GameStatusPause);
    for (const char* control : {"btContinue", "btBackVillage", "backGroundMusicPanel", "effectPanel"})
        EXPECT_EQ(playtest::findNodes(std::string("PauseDialog/") + control).at(0)->getLocalZOrder(), 9999) << control;
    game.play("tap btContinue\n gone PauseDialog 0");
    EXPECT_EQ(fight->getGameStatus(), GameStatusRunning);
    game.play("key escape\n tap btBackVillage\n until LoadingScene");
}

TEST_F(StageDialogsTest, TheWinPageCountsItsStarsKeepsTheBestAndCanStartAgain) {
    // A best of 3 stars is stored beforehand, so the weaker win below must not overwrite it.
    startAt(20, "set stageScroeLevel_7 3");
    FightScene& fight = enterStage(7);
    // 723 seconds are 12 minutes and 3 seconds, which is over 600 but not over 900 and so earns 2
    // stars. The stars are numbered from 0: star#1 must be there and star#2 must not.
    fight.setGameTime(723);
    fight.setGameStatus(GameStatusWin);
    game.play(R"(
        until GameEndDialog
        run 3
        shot build/shots/win.png
        until text=00:12:03 0
        until star#1 0
        gone star#2 0
        expect-default stageScroeLevel_7 3
        tap btAgain
        until LoadingScene)");
    EXPECT_EQ(awaitFight().getStageID(), 7);
}

TEST_F(StageDialogsTest, AFirstLossLeadsThroughTheSpotlightToTheShortcuts) {
    startAt(1, "set isShowedGift_1 true");
    enterStage(1).setGameStatus(GameStatusLose);
    game.play("until GameEndDialog\n run 1.5\n shot build/shots/lose.png");
    // Until btHelp has been tapped the way back is covered; afterwards btBack has to be reachable
    // along with the shortcuts.
    EXPECT_FALSE(playtest::isReachable(*playtest::findNodes("GameEndDialog/btBack").at(0)));
    game.play("tap btHelp\n run 2\n shot build/shots/lose-shortcuts.png");
    for (const char* shortcut : {"btEquipment", "btDrug", "btBuff", "btSkill", "btGift_1", "btBack"}) {
        EXPECT_TRUE(playtest::isReachable(*playtest::findNodes(std::string("GameEndDialog/") + shortcut).at(0)))
            << shortcut;
    }
}

TEST(GameEndDialogTest, StarsAndTimeFollowTheClock) {
    // The limits belong to the better result: 600 seconds still give 3 stars and 600.1 give 2.
    // Parts of a second are dropped, not rounded, so 59.9 reads 00:00:59. 3723 is 3600 + 2 * 60 +
    // 3, hence 01:02:03.
    for (const auto& [seconds, stars, text] : {std::tuple(59.9f, 3, "00:00:59"),
                                               {600, 3, "00:10:00"},
                                               {600.1f, 2, "00:10:00"},
                                               {900, 2, "00:15:00"},
                                               {3723, 1, "01:02:03"}}) {
        EXPECT_EQ(GameEndDialog::countStars(seconds), stars);
        EXPECT_EQ(GameEndDialog::formatTime(seconds), text);
    }
}

}  // namespace
}  // namespace zeko
