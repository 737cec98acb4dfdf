/*
 * Checks the world map: which buttons, chapters and badges a given progress brings, what the
 * passing of days changes, and in which order spotlights come. A test prepares its save through
 * startAt, with optional script lines for flags and rows, and then acts through taps or by calling
 * the map directly. Several tests change the tables or the clock and build the map again, because
 * part of what it shows is settled when it is built. Others leave the map standing on purpose, to
 * see what it still holds on to.
 */
#include "MapFixture.h"
#include "app/HostBridge.h"
#include "data/Flags.h"
#include "data/Tables.h"
#include "engine/render/SpriteFrame.h"

namespace zeko {
namespace {

// One case of the progress test: the stage reached, the chapter that must carry the fire, and the
// menu buttons expected, in the order in which the test asks for them.
struct Progress {
    int stage;
    int burningChapter;
    std::vector<std::string> buttons;

    // GoogleTest finds this through the argument's type and prints the stage instead of the bytes
    // of the struct when a case fails.
    friend void PrintTo(const Progress& progress, std::ostream* out) { *out << progress.stage; }
};

class WorldMapProgress : public MapFixture, public testing::WithParamInterface<Progress> {};

TEST_P(WorldMapProgress, DecidesTheButtonsTheLocksAndTheFire) {
    const auto& [stage, burningChapter, buttons] = GetParam();
    startAt(stage);
    EXPECT_EQ(showing({"btSkill", "btDrug", "btGift", "btRecharge", "btBlackStore", "btCommunity"}), buttons);
    // Counting over the whole map as well as looking below one title shows that no second chapter
    // burns.
    EXPECT_EQ(count("fire"), 1u);
    EXPECT_TRUE(shows(fmt::format("btStageTitle_{}/fire", burningChapter)));

    for (const int chapter : {0, 1, 4, 100, 200}) {
        SCOPED_TRACE(chapter);
        // Chapter 200 is open at any progress tested here. With the fire at 1, chapters 0 and 1
        // are open too while 4 and 100 are locked; with the fire at 100 all five are open.
        const bool open = chapter <= burningChapter || chapter == 200;
        const auto title =
            fmt::format("ui/worldScene/imgUI_worldStageTitle{}_{}.png", open ? "UnLock" : "Lock", chapter);
        EXPECT_EQ(node<ui::ImageView>(fmt::format("btStageTitle_{}", chapter)).getRenderer()->getFrame(),
                  SpriteFrameCache::instance().get(title));
        game.play(fmt::format("tap btStage_{}\n run 0.5", chapter));
        // Fatal, because the next script closes whatever should have opened and would make no
        // sense on another screen.
        ASSERT_EQ(shows(chapter == 100 ? "EndlessStageMsgDialog" : "SelStageScene"), open);
        game.play(!open            ? "until text=妖雾 1\n run 2"
                  : chapter == 100 ? "tap btClose"
                                   : "key escape\n gone SelStageScene");
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, WorldMapProgress,
                         testing::Values(Progress{1, 0, {}}, Progress{2, 0, {"btSkill"}},
                                         Progress{10, 1, {"btSkill", "btDrug", "btGift", "btRecharge"}},
                                         Progress{49, 4, {"btSkill", "btDrug", "btGift", "btRecharge", "btBlackStore"}},
                                         Progress{
                                             50, 100, {"btSkill", "btDrug", "btGift", "btRecharge", "btBlackStore"}}));

class WorldMap : public MapFixture {};

TEST_F(WorldMap, TheMonthCardPaysOnceADayUntilItRunsOut) {
    // Two paid days are left. The first claim brings the card to one day, the second to none.
    startAt(24, "sql update userdata set vipDay = 2, goldValue = 0, ingotValue = 0, signDayCount = 7");
    EXPECT_EQ(showing({"btVip", "btSign"}), Names{});
    game.play(R"(
        shot build/shots/month-card.png
        key escape
        until text=剩余天数：1天 1
        tap IconTipDialog/btDo
        until topMsgPanel/text=8888 1)");
    // A rebuilt map on the same day must not offer the card again.
    rebuildWorldMap();
    EXPECT_FALSE(shows("IconTipDialog"));

    // 86400 seconds make one day.
    game.play("clock +86400");
    rebuildWorldMap();
    // This time the dialog is left by btClose instead of btDo, and the day must be paid all the
    // same.
    game.play("until text=剩余天数：0天 1\n tap IconTipDialog/btClose\n run 1\n clock +86400");
    EXPECT_TRUE(shows("btVip"));
    rebuildWorldMap();
    EXPECT_FALSE(shows("IconTipDialog"));
    // 17776 is twice 8888, so each of the two days was paid once and the third day added nothing.
    game.play(R"(expect "select goldValue || ' ' || ingotValue || ' ' || vipDay from userdata" "17776 100 0")");
}

TEST_F(WorldMap, TheGiftCountdownCountsOnlyThePlayTimeSinceTheLastClaim) {
    startAt(24);
    game.run(20);
    rebuildWorldMap();
    EXPECT_NEAR(worldMap().getTimeRewardTime(), 279, 2);
    // 2.5 seconds against 10 seconds of play: the countdown must stop at exactly 0 and not run
    // below it.
    worldMap().setTimeRewardTime(2.5f);
    game.run(10);
    EXPECT_EQ(worldMap().getTimeRewardTime(), 0);

    worldMap().setTimeRewardTime(300);
    game.run(20);
    rebuildWorldMap();
    // The rebuilt map carries on from the old one: 300 less 20 seconds of play is 280, with 2
    // seconds allowed for the frames around the rebuild.
    EXPECT_NEAR(worldMap().getTimeRewardTime(), 280, 2);
}

TEST_F(WorldMap, DailyTasksStartAfreshOnlyWhenTheDayChanges) {
    const std::string visit = "tap btTask\n until TaskScene\n run 0.5\n key escape\n gone TaskScene";
    // The row is looked up on each call, so no pointer is kept across the change of day.
    const auto daily = [] { return UserTaskDataTable::getTaskDataListByTaskTypeID(task::kDaily).at(0); };
    startAt(24);
    daily()->setProgressValue(3);
    // The visit alone, on the same day, must leave the progress of 3 as it is.
    game.play(visit);
    EXPECT_EQ(daily()->getProgressValue(), 3);

    game.play("clock +86400\n" + visit);
    EXPECT_EQ(daily()->getProgressValue(), 0);
    // The maximum covers the stored rows of that type, so the reset must have reached the database
    // and not just the row in memory.
    game.play(R"(expect "select max(progressValue) from usertaskdata where taskType = 1" 0)");
}

TEST_F(WorldMap, BadgesFollowClaimableTasksAndAffordableSkills) {
    startAt(24, "set isUnLockHeroTwo false\n sql update actorskilldata set level = 1 where heroID = 0");
    const auto badges = [] {
        // The badges are brought up to date before they are counted, so each call reflects the
        // rows, the flag and the gold as they stand at that moment.
        worldMap().checkMenuTip();
        return std::pair(count("btTask/tipSign"), count("btSkill/tipSign"));
    };
    // With every reward marked as received there is nothing to claim, and a task badge left over
    // would show up as a count of 1.
    for (const auto& row : UserTaskDataTable::getDataList()) row->setIsReceiveReward(true);
    EXPECT_EQ(badges(), std::pair(0ul, 0ul));

    for (const auto& row : UserTaskDataTable::getTaskDataListByTaskTypeID(task::kDaily)) {
        row->setIsReceiveReward(false);
        row->setProgressValue(row->getNeedProgressValue());
    }
    flags::set("isUnLockHeroTwo");
    EXPECT_EQ(badges(), std::pair(1ul, 1ul));
    // Without gold no skill can be afforded, so that badge goes while the one for tasks stays.
    UserDataTable::player()->setGoldValue(0);
    EXPECT_EQ(badges(), std::pair(1ul, 0ul));
    game.run(1);
    EXPECT_FALSE(shows("clip"));
}

TEST_F(WorldMap, TheLeaderboardNeedsOneHeroOfLevel15) {
    // Static, because a member function of a local class cannot use an automatic variable of the
    // function around it.
    static int calls = 0;
    struct CountingHost : Host {
        // The comparison adds 1 for the leaderboard and 0 for other actions. The running count is
        // then returned as a bool, so it is true from the first leaderboard call on.
        bool perform(HostAction action) override { return calls += action == HostAction::ShowKTLeaderBoard; }
    };
    startAt(24, "sql update actordata set level = 14");
    HostBridge::setHost(std::make_unique<CountingHost>());
    game.play("tap btTop\n until text=15级 1\n run 2");
    EXPECT_EQ(calls, 0);
    // The other heroes stay at 14: one hero at 15 is enough.
    ActorDataTable::hero(kHeroTwo)->setLevel(15);
    game.play("tap btTop");
    EXPECT_EQ(calls, 1);
}

// Four lessons are pending at once. Each spotlight is expected after the screen of the one before
// has been left, which fixes the order as skills, tasks, sign-in, activity.
TEST_F(WorldMap, TheLessonsOfStage4ComeInTurnAndEachCanBeLeft) {
    startAt(4, R"(
        set isFinishStartStageSkill_4 false
        set isFinishStartStageTask_4 false
        set isFinishSign false
        set isFinishShare false)");
    expectSpotlight("btSkill", 4015, "btTask");
    game.play("key escape\n run 1\n tap btSkill\n until SkillScene\n run 0.5\n key escape\n gone SkillScene");
    expectSpotlight("btTask", 4014, "btSkill");
    game.play("tap btTask\n until TaskScene\n run 0.5\n key escape\n gone TaskScene");
    expectSpotlight("btSign", 4019, "btActivity");
    game.play("tap btSign\n until SignDialog\n tap SignDialog/btClose");
    expectSpotlight("btActivity", 4020, "btSign");
    game.play(R"(
        tap btActivity
        until ActivityScene/clip
        tap itemButton#1
        run 2
        key escape
        run 1
        tap ActivityScene/btClose
        gone ActivityScene
        run 1)");
    EXPECT_FALSE(shows("clip"));
    // With no lesson left, the back key leads out to the title.
    game.play("key escape\n until LoginScene 2");
}

TEST_F(WorldMap, ChaptersAnswerOnTheProgressTheMapWasBuiltWithEvenWhileTheMenuIsBusy) {
    startAt(49);
    // Progress 50 would open chapter 100 on a newly built map, but this one was built at 49 and
    // must go on answering as locked.
    UserDataTable::player()->setStageID(50);
    game.play("tap btStage_100\n until text=妖雾 1\n run 2");
    EXPECT_FALSE(shows("EndlessStageMsgDialog"));

    // A reference to the live list: effects played later in the test appear in it.
    std::vector<std::string>& heard = HeardEffects::listen();
    // This switch silences the menu buttons, while the chapters still answer, with one button
    // sound.
    worldMap().setIsTouchButtonEnabel(false);
    game.play("tap btTask\n run 1");
    EXPECT_FALSE(shows("TaskScene"));
    EXPECT_EQ(heard, std::vector<std::string>{});
    game.play("tap btStage_4\n until SelStageScene 1");
    EXPECT_EQ(heard, std::vector<std::string>{"audio/btSound.mp3"});
}

TEST_F(WorldMap, AMapSpotlightComesAtOnceAndAMenuOneWhenTheCallerIsDone) {
    startAt(2, R"(
        set isFinishStartStage_2 false
        set isFinishSkillOpt true
        sql update actorskilldata set level = 0)");
    worldMap().checkMenuTip();
    // No frame runs between the check and the count, so the map spotlight must stand when
    // checkMenuTip returns.
    EXPECT_EQ(count("clip"), 1u);
    EXPECT_EQ(node("btSkill/ItemRoundEffectBox").getTag(), 10001);

    UserDefault::getInstance()->setBool("isFinishSkillOpt", false);
    worldMap().checkMenuTip();
    // The earlier spotlight is gone and the menu one has yet to come: it is built once control has
    // returned to the game.
    EXPECT_EQ(count("clip"), 0u);
    worldMap().checkMenuTip();  // Two checks in one frame still build one spotlight.
    expectSpotlight("btSkill", 2005, "btTask");
    game.play("key escape\n run 1\n gone LoginScene 0");
}

TEST_F(WorldMap, EveryFirstFindCallsOut) {
    startAt(24, "set isFinishEquipmentOpt false");
    std::vector<std::string>& heard = HeardEffects::listen();
    for (int i = 0; i < 2; ++i) UserEquipmentDataTable::insertEquipmentData(1400, 0, 0);
    worldMap().checkMenuTip();
    // Two pieces of the same kind give two sounds, but the hero button carries one highlight.
    EXPECT_EQ(std::ranges::count(heard, "audio/optBackPackSound.mp3"), 2);
    EXPECT_EQ(count("btActor/ItemRoundEffectBox"), 1u);
    expectSpotlight("btActor", 2002, "btTask");
}

TEST_F(WorldMap, ASpotlightWaitsUntilTheMonthCardHasBeenAnswered) {
    startAt(24, "sql update userdata set vipDay = 5\n set isFinishDrugOpt false");
    EXPECT_FALSE(shows("clip"));
    game.play("tap IconTipDialog/btDo");
    expectSpotlight("btDrug", 2004, "btTask");
    // The back key must neither leave for the title nor take the spotlight away.
    game.play("key escape\n run 1\n gone LoginScene 0\n until clip 0");
}

}  // namespace
}  // namespace zeko
