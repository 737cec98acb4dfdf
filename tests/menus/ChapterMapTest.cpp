/*
 * Plays through the stage map of a chapter: its stars and locks, its dialogs and lessons, the gift
 * buttons, the running boosts and the rooms. A test first loads the mid-game save at a chosen
 * stage, then opens a chapter from the world map, and from there mixes script lines with direct
 * checks on nodes. Data changed while the map is open may show only after refresh(), so several
 * tests check both before and after it.
 */
#include "MapFixture.h"
#include "data/Tables.h"
#include "engine/scene/Director.h"
#include "menus/SelStageScene.h"

namespace zeko {
namespace {

class ChapterMap : public MapFixture {
protected:
    ChapterMap() : MapFixture({1024, 768}) {}

    // Stage buttons are numbered within their chapter: in chapter 2, stage 23 is btStage_3.
    static std::string stage(int index) { return fmt::format("SelStageScene/btStage_{}", index); }
    static void refresh() { node<SelStageScene>("SelStageScene").resetTopPanel(); }
};

TEST_F(ChapterMap, ShowsStarsTheCurrentStageAndLocks) {
    // Stages 20 to 22 are the first three buttons of chapter 2, and 23 is the current one.
    startAt(23, "set stageScroeLevel_20 2\n set stageScroeLevel_21 0\n set stageScroeLevel_22 5");
    openChapter(2);
    const auto stars = [](int index) {
        return std::pair(count(stage(index) + "/star"), count(stage(index) + "/missedStar"));
    };
    // A score of 2 gives two stars and one missed, a score of 0 draws neither kind, and a score of
    // 5 is held to three stars.
    EXPECT_EQ(stars(0), std::pair(2ul, 1ul));
    EXPECT_EQ(stars(1), std::pair(0ul, 0ul));
    EXPECT_EQ(stars(2), std::pair(3ul, 0ul));
    EXPECT_EQ(stars(3), std::pair(0ul, 0ul));
    EXPECT_EQ(count("nowStageTip"), 1u);
    EXPECT_TRUE(shows(stage(3) + "/nowStageTip") && shows(stage(3) + "/fire"));

    // Stage 24 comes after the current one, so a tap at its centre must open nothing.
    game.tap(node(stage(4)).getWorldBox().center());
    game.run(1);
    EXPECT_FALSE(shows("StageMsgDialog"));
    game.play(R"(
        shot build/shots/chapter-map.png
        tap SelStageScene/btStage_3
        until StageMsgDialog/text=风雪关 1
        tap btClose
        tap btTaskStage
        until TaskStageMsgDialog 1)");
}

TEST_F(ChapterMap, AStageButtonRestsWhileItsDialogIsOpenAndAnotherFingerOpensItsOwn) {
    startAt(23);
    openChapter(2);
    const auto touch = [](TouchPhase phase, int finger, const std::string& name) {
        Director::getInstance()->getInput().touch(phase, finger, node(name).getWorldBox().center());
    };
    // Both fingers are down before either is lifted, so the second press began while no dialog was
    // open.
    touch(TouchPhase::Began, 0, stage(3));
    touch(TouchPhase::Began, 1, stage(2));
    touch(TouchPhase::Ended, 0, stage(3));
    auto& current = node<ui::Button>(stage(3));
    EXPECT_FALSE(current.isTouchEnabled());
    // The second finger lands on a stage under the dialog, which opens a dialog of its own.
    touch(TouchPhase::Ended, 1, stage(2));
    game.run(0.5);
    EXPECT_EQ(count("StageMsgDialog"), 2u);
    EXPECT_FALSE(node<ui::Button>(stage(2)).isTouchEnabled());

    // Two dialogs are open, so it takes two closings before both buttons work again. Stage 24 is
    // still locked, and closing a dialog must not enable it.
    game.play("tap btClose\n run 0.5\n tap btClose\n run 0.5");
    EXPECT_FALSE(shows("StageMsgDialog"));
    EXPECT_TRUE(current.isTouchEnabled() && node<ui::Button>(stage(2)).isTouchEnabled());
    EXPECT_FALSE(node<ui::Button>(stage(4)).isTouchEnabled());
    game.play("tap SelStageScene/btStage_3\n until StageMsgDialog 1");
}

TEST_F(ChapterMap, TheBossRushTalksOnceAndIsNeverPartOfTheStageGuidance) {
    startAt(2, "set isFinishDialogue_10000 false");
    openChapter(200);
    // Clearing this flag makes the guidance for stage 2 due. The boss rush has a btStage_2 of its
    // own, which must not set it off.
    game.play("until DialogueDialog 1\n skip\n set isFinishStartStage_2 false");
    game.play("tap SelStageScene/btStage_2\n until StageMsgDialog_200 1\n tap btClose\n run 1");
    EXPECT_FALSE(shows("clip"));
    game.play("set isFinishStartStage_2 true\n key escape\n gone SelStageScene");
    openChapter(200);
    EXPECT_FALSE(shows("DialogueDialog"));
}

TEST_F(ChapterMap, TheTowerLessonGivesBackTheMapAndTheBackKey) {
    startAt(29, "set isFinishTaskStageOpt false");
    openChapter(2);
    expectSpotlight("btTaskStage", 4028, "SelStageScene/btBack");
    // The first escape falls within the lesson and must not close the map, or the taps after it
    // would find nothing.
    game.play("key escape\n tap btTaskStage\n tap TaskStageMsgDialog/btClose\n run 1");
    EXPECT_FALSE(shows("clip"));
    // An order of 0 shows that the button no longer stands above the rest of the map.
    EXPECT_EQ(node("btTaskStage").getGlobalZOrder(), 0);
    // With the lesson over, escape has to close the map again.
    game.play("tap SelStageScene/btStage_9\n tap StageMsgDialog/btClose\n key escape\n gone SelStageScene 1");
}

TEST_F(ChapterMap, EachGiftIsIntroducedOnceAndNeverOverADialog) {
    startAt(6, "set isFinishFirstTimeRewardTip false\n set isFinishFirstLevelRewardTip false");
    openChapter(0);
    EXPECT_FALSE(shows("btLevelReward"));
    // 3726 seconds are 01:02:06, so one second later the text reads 01:02:05.
    worldMap().setTimeRewardTime(3726);
    game.play("until text=01:02:05 2\n tap SelStageScene/btStage_6");
    // The countdown runs out while the stage dialog is open. The introduction has to wait until
    // that dialog is closed.
    worldMap().setTimeRewardTime(1);
    game.play("until text=00:00:00 3\n run 1");
    EXPECT_FALSE(shows("clip"));
    game.play("tap StageMsgDialog/btClose");
    expectSpotlight("btTimeReward", 2015, stage(6));
    // Under the button the hand is turned over, not round, so that it stays the same hand.
    const auto& hand = node<Sprite>("imgLocalTip");
    EXPECT_TRUE(hand.isFlippedY() && hand.getRotation() == 0);
    EXPECT_TRUE(shows("btTimeReward/tipSign"));

    // The second gift gets its turn only when the map is opened again, and a third opening
    // introduces nothing.
    game.play("key escape\n gone SelStageScene");
    openChapter(0);
    expectSpotlight("btLevelReward", 2016, "btTimeReward");
    game.play("tap btLevelReward\n gone clip 1\n key escape\n gone SelStageScene");
    openChapter(0);
    EXPECT_FALSE(shows("clip"));
}

TEST_F(ChapterMap, TheLevelGiftsBadgeWaitsForBothHeroes) {
    // One hero at level 4 holds the badge back. Raising kHeroTwo to 5 is then enough for gift 3.
    startAt(24, "set levelGiftRewardID 3\n sql update actordata set level = 4 where heroID = 1");
    openChapter(2);
    EXPECT_FALSE(shows("btLevelReward/tipSign"));
    ActorDataTable::hero(kHeroTwo)->setLevel(5);
    refresh();
    EXPECT_TRUE(shows("btLevelReward/tipSign"));
    // At 29 the whole button goes, not just its badge.
    game.play("set levelGiftRewardID 29");
    refresh();
    EXPECT_FALSE(shows("btLevelReward"));
}

TEST_F(ChapterMap, TheGiftBadgeFollowsRefreshesNotTheCountdownNorTheActivitiesClosing) {
    startAt(24);
    worldMap().setTimeRewardTime(100);
    openChapter(2);
    // Effect boxes may be there before the gift is ready, so later counts are compared with this
    // one.
    const size_t plain = count("btTimeReward/ItemRoundEffectBox");
    EXPECT_FALSE(shows("btTimeReward/tipSign"));
    // The gift is ready from here on, but neither the passing second nor the return from the
    // activities shows the badge. The refresh does, and adds one effect box.
    worldMap().setTimeRewardTime(0);
    game.play(R"(
        run 1
        tap SelStageScene/btActivity
        until ActivityScene 1
        run 0.5
        key escape
        gone ActivityScene 1
        run 0.5)");
    EXPECT_FALSE(shows("btTimeReward/tipSign"));
    refresh();
    EXPECT_TRUE(shows("btTimeReward/tipSign"));
    EXPECT_EQ(count("btTimeReward/ItemRoundEffectBox"), plain + 1);
    game.play("key escape\n gone SelStageScene 1");

    // Ready as it is built: sparks of its own, and those of the refresh.
    openChapter(2);
    EXPECT_TRUE(shows("btTimeReward/tipSign"));
    EXPECT_EQ(count("btTimeReward/ItemRoundEffectBox"), plain + 2);
}

TEST_F(ChapterMap, RunningBoostsEachGetASlotOfTheirOwn) {
    // The stock of a boost is its remaining time in seconds, shown in whole minutes rounded down:
    // 125 gives 2 and 59 gives 0.
    startAt(24, "sql update userpropsdata set count = 125 where propsID = 302");
    openChapter(2);
    EXPECT_TRUE(shows("attackSpeedPropsImageView/text=剩余2分钟"));
    UserPropsDataTable::addStock(props::kExpBoost, 59);
    refresh();
    EXPECT_TRUE(shows("expPropsImageView/text=剩余0分钟"));
    EXPECT_EQ(count("overTimeTextBMFont"), 2u);
    // The experience boost is added second, yet takes the place at 80, with attack speed at 200.
    EXPECT_EQ(node("expPropsImageView").getPositionX(), 80);
    EXPECT_EQ(node("attackSpeedPropsImageView").getPositionX(), 200);
}

TEST_F(ChapterMap, TheRoomsRememberTheIconFindNobodyAndLeaveNoWaitBarBehind) {
    startAt(24);
    openChapter(2);
    // The icon is saved by btDo, as the default 5 shows. A created room finds no player and a
    // search finds no room. The last search is cut short by escape while CurlLoadDialog is up, and
    // that dialog must go along with the map.
    game.play(R"(
        tap btBlueGame
        tap imgIcon_5
        run 0.5
        shot build/shots/room-icon.png
        tap btDo
        expect-default userActorIconID 5
        tap btCreateRoom
        tap btStart
        until text=暂无玩家 1
        run 2
        shot build/shots/room.png
        tap BluetoothMainRoomDialog/btClose
        shot build/shots/room-choice.png
        tap btJoinRoom
        until text=没有发现 6.5
        tap BluetoothSelDialog/btClose
        tap btBlueGame
        tap btJoinRoom
        until CurlLoadDialog 1
        key escape
        gone SelStageScene 1
        gone CurlLoadDialog 1)");
}

}  // namespace
}  // namespace zeko
