/*
 * Opens the task screen over a prepared save and checks claiming, guidance and the jump from a
 * task to its stage. Each test calls startAt first, which writes the progress and loads the title,
 * and then open, which builds the screen. Rows that the screen should show as finished are altered
 * between the two calls. Results are read from the screen, the database or the scene that runs
 * afterwards.
 */
#include <gtest/gtest.h>

#include "app/CommonUtil.h"
#include "fight/FightScene.h"
#include "menus/TaskScene.h"
#include "support/Playtest.h"

namespace zeko {
namespace {

class TaskSceneTest : public testing::Test {
protected:
    void startAt(int progress, int mainTask) {
        // Gold and ingots start at 0, so a balance read later is the sum of the rewards claimed.
        game.play(
            fmt::format("set baseDBVersion 31\n sql update userdata set stageID = {}, mainTaskID = {}, goldValue = 0, "
                        "ingotValue = 0\n"
                        "include saves/title.play",
                        progress, mainTask));
    }

    void open() {
        // The login scene serves both as the parent of the task screen and as its opener, so
        // startAt must have brought it up.
        Node* opener = playtest::findNodes("LoginScene").at(0);
        opener->addChild(TaskScene::createScene(opener));
        game.run(1);
    }

    static UserTaskDataTable& firstTask(int type) {
        return *UserTaskDataTable::getTaskDataListByTaskTypeID(type).at(0);
    }
    static void finish(UserTaskDataTable& row) { row.setProgressValue(row.getNeedProgressValue()); }

    Playtest game;
};

TEST_F(TaskSceneTest, TheFirstTwoClaimsAreGuidedAndEachIsPaidOnce) {
    startAt(1, 0);
    int gold = 0;
    for (const auto& row : UserTaskDataTable::getDataList()) {
        // Main tasks 0 and 1 are finished beforehand and their gold is summed: the balance must
        // equal that sum if each is paid once.
        if (row->getTaskType() != task::kMain || row->getTaskID() > 1) continue;
        finish(*row);
        gold += row->getRewardGoldValue();
    }
    open();
    game.play(R"(
        shot build/shots/tasks-guided.png
        key escape
        tap btReceive
        tap RewardGoodsTipDialog/btDo
        until clip 1
        tap btReceive
        run 1
        shot build/shots/task-reward.png)");
    // While the reward dialog is up the claim button must be out of reach, or a further tap could
    // claim again.
    EXPECT_FALSE(playtest::isReachable(*playtest::findNodes("btReceive").at(0)));
    game.play(fmt::format(R"(
        tap RewardGoodsTipDialog/btDo
        until btFight 1
        expect "select goldValue || '/' || mainTaskID from userdata" {}/2
        expect "select count(*) from usertaskdata where isReceiveReward" 2
        expect-default isFinishTaskOpt true
        key escape
        gone TaskScene 1)",
                          gold));
}

TEST_F(TaskSceneTest, ARefusedJumpTakesTheSecondSpotlightDownAndGivesBackTheWaysOut) {
    startAt(1, 0);
    finish(firstTask(task::kMain));
    open();
    game.play("tap btReceive\n tap RewardGoodsTipDialog/btDo\n until clip 1\n run 1");
    // Looked up again after the claim, because the first main task in the list is now number 1 and
    // no longer 0.
    UserTaskDataTable& second = firstTask(task::kMain);
    ASSERT_EQ(second.getTaskID(), 1);
    ASSERT_FALSE(second.isComplete());
    // Stage 20 lies far beyond progress 1, so the jump is refused with a message that names the
    // stage.
    second.setStageID(20);
    game.play(R"(
        tap btFight
        until toastPanel/text=第2章第9关 0
        gone clip 0
        gone imgLocalTip 0
        expect "select count(*) from usertaskdata where isReceiveReward" 1
        key escape
        gone TaskScene 1)");
}

TEST_F(TaskSceneTest, AnUnfinishedFirstTaskIsNotSpotlitAndTheScreenCanBeLeft) {
    startAt(0, 0);
    open();
    game.play(R"(
        until btFight 0
        gone clip 0
        key escape
        gone TaskScene 1)");
}

TEST_F(TaskSceneTest, ADailyTaskAndAnAchievementAreStampedOnceClaimed) {
    startAt(12, 3);
    finish(firstTask(task::kDaily));
    finish(firstTask(task::kAchievement));
    // Summed before the claims, because firstTask searches the list afresh on each call and may
    // give another row afterwards.
    const int ingots =
        firstTask(task::kDaily).getRewardIngotValue() + firstTask(task::kAchievement).getRewardIngotValue();
    open();
    game.play("shot build/shots/tasks-main.png");
    for (const int tab : {task::kDaily, task::kAchievement}) {
        game.play(fmt::format(R"(
            until btTaskTitle_{0}/tipSign 0
            tap btTaskTitle_{0}
            tap btReceive
            tap RewardGoodsTipDialog/btDo
            until imgFinish 1
            until finishTextBMFont 0
            gone btReceive 0
            gone btTaskTitle_{0}/tipSign 0
            tap itemListView/Button#1
            run 1
            shot build/shots/tasks-{0}.png)",
                              tab));
    }
    game.play(fmt::format("until achiTipTextBMFont 0\n expect \"select ingotValue from userdata\" {}", ingots));
}

TEST_F(TaskSceneTest, AMainTaskNamesTheStageToReachOrFightsAsFarAsThePlayerHasCome) {
    startAt(7, 3);
    open();
    // With progress at 7, each of these stages is too far ahead and btFight answers with a name.
    // The names do not rise evenly with the numbers: 9 and 11 both give 第1章第10关, while 10 gives
    // 第1章第9关.
    for (const auto& [taskStage, named] :
         {std::pair(10, "第1章第9关"), {11, "第1章第10关"}, {9, "第1章第10关"}, {15, "第2章第4关"}}) {
        firstTask(task::kMain).setStageID(taskStage);
        game.play(fmt::format("tap btFight\n until toastPanel/text={} 0", named));
    }
    // Stage 8 is one ahead of the progress, which is near enough to fight, but the fight that
    // opens is stage 7.
    firstTask(task::kMain).setStageID(8);
    game.play("tap btFight\n until FightScene");
    EXPECT_EQ(dynamic_cast<FightScene&>(*CommonUtil::getRunningScene()).getStageID(), 7);
}

}  // namespace
}  // namespace zeko
