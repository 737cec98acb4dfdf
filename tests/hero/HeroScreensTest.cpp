// The guides, and the corners of the hero, skill and potion screens. Their main paths are in the playthroughs.

#include <gtest/gtest.h>

#include "actors/HeroArmature.h"
#include "data/Flags.h"
#include "data/Tables.h"
#include "engine/render/ClippingNode.h"
#include "fight/FightScene.h"
#include "hero/ActorMainScene.h"
#include "hero/ActorTitleSelDialog.h"
#include "support/Playtest.h"
#include "ui/KZDialogBase.h"

namespace zeko {
namespace {

using playtest::findNodes;
using playtest::isShowing;

// Reads the first node of that name. at(0) throws when there is none, so the screen has to be open
// already.
std::string textOf(const std::string& name) {
    return findNodes(name).at(0)->getShownText();
}

class HeroScreens : public testing::Test {
protected:
    explicit HeroScreens(PixelSize size = {1280, 720}) : game(size) {}

    /// The world map of a player in the middle of the game, after `changes` to the save.
    void start(const std::string& changes = {}) {
        // The changes go in after the save and before the world map, so the screens opened later
        // find them in place. They are lines of the same script, hence the line breaks around
        // them.
        game.play("include saves/mid-game.play\n" + changes + "\n include saves/world-map.play");
    }

    Playtest game;
};

TEST_F(HeroScreens, TheFightingValueFollowsTheHeroInBothModes) {
    start("sql update actordata set level = 60 where heroID = 1");
    // Mode and hero are both switched before the first check, so a label that follows just one of
    // them would show a wrong value. The upgrade afterwards is done back in the first mode.
    game.play("tap btActor\n tap btChangeMode\n tap btHeroTwo");
    EXPECT_EQ(textOf("fightingBitmapFontLabel"), fmt::format("战力 {}", ActorDataTable::hero(1)->getFightingValue()));
    const std::string before = textOf("fightingBitmapFontLabel");
    game.play("tap btChangeMode\n tap btActorEq_0/equipmentButton\n tap btUpgrade\n run 1");
    EXPECT_NE(textOf("fightingBitmapFontLabel"), before);
}

TEST_F(HeroScreens, ABackpackThatShrinksFallsBackToItsLastPage) {
    start("sql insert into usergemdata (userID, gemID) values (1, 2), (1, 3)");
    game.play("tap btActor\n tap backPackPanel/btNext");
    ASSERT_EQ(textOf("pageBitmapFontLabel"), "2/2");
    // Changed behind the open screen, which notices when the tab is tapped. The item that goes was
    // the one too many for a single page, so page 2 no longer exists and the view must fall back
    // to 1/1.
    UserPropsDataTable::setStock(500, 0);
    game.play("tap btHeroTwo");
    EXPECT_EQ(textOf("pageBitmapFontLabel"), "1/1");
    EXPECT_TRUE(isShowing("btItemBox_18/propsButton"));
}

TEST_F(HeroScreens, ASaleSparesGrowingPiecesAndCannotOverflow) {
    // One piece of the growing kind is left in the backpack, and a stack of two billion potions.
    // Selling the stack would carry the gold past the largest 32-bit integer, so the balance has
    // to stop at 2147483647, while piece 1005 must still be there.
    start(R"(sql delete from userequipmentdata where usedHeroID = -1
             sql insert into userequipmentdata (userID, eqID, eqLevelID) values (1, 1005, 5)
             sql update userpropsdata set count = 2000000000 where propsID = 500)");
    game.play(R"(tap btActor
                 tap btOneKeySell
                 tap btItemBox_0/equipmentButton
                 until text=成长型装备无法出售 1
                 tap propsButton
                 tap btOneKeySell
                 until risingBanner 2
                 expect "select goldValue from userdata" 2147483647
                 expect "select count(*) from userequipmentdata where eqID = 1005" 1)");
}

TEST_F(HeroScreens, AnEmptySlotOffersTheBestPieceOfThisHero) {
    // The piece with the highest level, 2004 at 9, is for hero 1 and must not be offered to hero
    // 0. Of the rest, 1001 at level 3 beats both its twin at level 1 and piece 1000.
    start(R"(sql delete from userequipmentdata
             sql insert into userequipmentdata (userID, eqID, canUseHeroID, level) values (1, 1000, 0, 1), (1, 1001, 0, 3), (1, 1001, 0, 1), (1, 2004, 1, 9))");
    game.play(R"(tap btActor
                 tap btActorEq_0
                 tap btInstall
                 run 1
                 expect "select eqID || ',' || level from userequipmentdata where usedHeroID = 0" 1001,3)");
}

TEST_F(HeroScreens, BannersShowWholeChangesOnly) {
    start();
    game.play("tap btActor\n until ActorMainScene");
    auto* difference = make<UserEquipmentDataTable>();
    difference->setHPValue(120);
    // Fractions are cut off, not rounded: 0.6 becomes 0 and gets no banner, and -2.7 is shown as
    // 2. With the 120 HP that makes two banners.
    difference->setMPValue(0.6f);
    difference->setHitValue(-2.7f);
    dynamic_cast<ActorMainScene*>(findNodes("ActorMainScene").at(0))->showInstallMsg(difference);
    EXPECT_EQ(findNodes("risingBanner").size(), 2u);
    EXPECT_TRUE(isShowing("risingBanner#0/text=120"));
    EXPECT_TRUE(isShowing("risingBanner#1/text=2"));
    game.play("gone risingBanner 3");
}

TEST_F(HeroScreens, ATitleForNoHeroIsStoredForNone) {
    start();
    UserTaskDataTable::getTaskDataListByTaskTypeID(task::kAchievement).at(0)->setIsReceiveReward(true);
    // Heroes are numbered from 0, so kHeroCount is one past the last and means nobody. The loop
    // below runs up to and including it, to show that no title was stored under that number
    // either.
    ActorTitleSelDialog::createDialog(kHeroCount)->show();
    game.play("run 1\n tap ActorTitleSelDialog/btDo\n gone ActorTitleSelDialog");
    for (int index = 0; index <= kHeroCount; ++index) {
        EXPECT_EQ(UserDefault::getInstance()->getString(keys::actorUseTitle(index)), "") << index;
    }
}

TEST_F(HeroScreens, WhatHasNotBeenReachedStaysClosed) {
    // Each limit is missed on purpose: the second hero is locked, stage 6 is one short of the 7 at
    // which TheVxPieces starts, and at level 19 skill 4 cannot be studied although skill 2 can.
    // The 0 after btChangeMode leaves no time for it to vanish; it must not be there in the first
    // place.
    start("set isUnLockHeroTwo false\n sql update userdata set stageID = 6\n sql update actordata set level = 19");
    game.play(R"(tap btActor
                 tap btHeroTwo
                 until text=灵寒未加入队伍 1
                 tap btDressUp
                 until text=开放换装 1
                 gone btChangeMode 0
                 run 1
                 key escape
                 tap btSkill
                 until SkillScene)");
    EXPECT_FALSE(playtest::isReachable(*findNodes("skill_4/btStudy").at(0)));
    EXPECT_TRUE(playtest::isReachable(*findNodes("skill_2/btStudy").at(0)));
}

TEST_F(HeroScreens, APotionIsFreeOnlyInTheGuideAndLargeBalancesStayExact) {
    // The guide's flag is still unset, but no guide is running, so the potion costs its 400:
    // 20000001 becomes 19999601. The odd balance matters, because a float cannot hold 20000001 and
    // would lose the last 1. The purchase also sets the flag.
    start("set isFinishDrugTeach false\n sql update userdata set goldValue = 20000001");
    game.play(R"(tap btDrug
                 tap potion_400/btBuy
                 until text=购买成功 2
                 gone clip 0
                 expect "select goldValue from userdata" 19999601
                 expect-default isFinishDrugTeach true)");
}

TEST_F(HeroScreens, TheBackKeyWaitsForAPurchaseToBeSaved) {
    start();
    game.play("tap btSkill\n until SkillScene\n run 1");
    const Node* button = findNodes("skill_2/btStudy").at(0);
    const Vec2 point = button->convertToWorldSpace(button->getContentSize().center());
    game.touch(TouchPhase::Began, point);
    game.frame();
    game.touch(TouchPhase::Ended, point);
    // No frame runs between the end of the touch and the back key, so the key arrives while the
    // purchase is still under way. The new percentage must show up first, and then the screen must
    // close.
    game.setKey(Key::Back, true);
    game.setKey(Key::Back, false);
    game.play("until skill_2/percentBitmapFontLabel 2\n run 1\n until SkillScene 0");
}

TEST_F(HeroScreens, TheyOpenOverALostFight) {
    start("set isShowedGift_1 true");
    game.play("enter stage 20\n run 3\n skip");
    // Declares the defeat instead of playing up to it; the screens are then opened from the dialog
    // that follows.
    dynamic_cast<FightScene*>(findNodes("FightScene").at(0))->setGameStatus(GameStatusLose);
    game.play("until btHelp\n run 2");
    if (isShowing("GiftDialog")) game.play("tap GiftDialog/btClose");
    // Each screen is opened and closed in turn over the finished fight. At the end the player must
    // be back at GameEndDialog, with no PauseDialog put up by a screen's closing.
    game.play(R"(tap btHelp
                 tap btEquipment
                 tap btActorEq_0/equipmentButton
                 tap btInstall
                 run 1
                 shot build/shots/hero-screen-over-fight.png
                 key escape
                 gone ActorMainScene 1
                 tap btSkill
                 tap SkillScene/btClose
                 tap btDrug
                 tap DrugScene/btClose
                 gone DrugScene 1
                 gone PauseDialog 0
                 until GameEndDialog 0)");
}

TEST_F(HeroScreens, ARunningFightGoesOnWithTheNewEquipment) {
    start();
    game.play("enter stage 20\n run 3\n skip");
    auto* fight = dynamic_cast<FightScene*>(findNodes("FightScene").at(0));
    // Noted while the piece in slot 0 is still worn. btInstall takes it off, so the attack must be
    // lower afterwards, and closing the screen must have ended the pause.
    const int armedAttack = fight->getHero()->getAttackValue();
    fight->pause();
    fight->addChild(ActorMainScene::createScene(fight), KZDialogBase::kDialogZ);
    game.play("tap btActorEq_0/equipmentButton\n tap btInstall\n tap ActorMainScene/btClose\n gone ActorMainScene 2");
    EXPECT_FALSE(fight->isPaused());
    EXPECT_LT(fight->getHero()->getAttackValue(), armedAttack);
}

// ---- The guides ----

class HeroGuides : public HeroScreens, public testing::WithParamInterface<int> {
protected:
    HeroGuides() : HeroScreens({GetParam(), 720}) {}

    /// Taps wherever the hand points, as a new player would, until nothing points any more. Answers the names of the
    /// widgets that were hit.
    std::string follow(const std::string& screen) {
        // Upper limit for the steps, so that a guide that points for ever ends in a failed
        // comparison and not in an endless loop.
        constexpr int kPatience = 20;
        std::string taps;
        game.play("until " + screen);
        for (int step = 0; step < kPatience; ++step) {
            game.run(2);
            const auto shades = findNodes(screen + "/clip");
            if (shades.empty()) break;
            EXPECT_EQ(shades.size(), 1u);
            // For a parameterised test the name ends in a slash and the width, such as
            // TheFirstSkill/960, so the pictures of the two widths do not overwrite each other.
            const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
            game.play(fmt::format("shot build/shots/guides/{}-{}.png", test, step));
            // The stencil sits where the hole is, in the coordinates of the clipping node, which
            // therefore does the conversion to a point on the screen.
            const Node* hole = static_cast<ClippingNode*>(shades[0])->getStencil();
            const Vec2 point = shades[0]->convertToWorldSpace(hole->getPosition());
            // Looked up before the tap, since the tap may close the screen that holds the widget.
            const Node* widget = playtest::findWidgetAt(point);
            taps += (taps.empty() ? "" : " ") + (widget ? widget->getName() : "nothing");
            game.tap(point);
        }
        return taps;
    }
};

// Ends with a line break so that tests can append further commands. Pieces with eqSortID 4 are
// deleted, which leaves the one a test inserts as the only one of its sort.
const std::string kNewcomer = R"(set isFinishEquipmentOpt false
    set qianghuaTeachID 0
    set isFinishQiangHuaTeachDialogue false
    sql update userdata set stageID = 1
    sql delete from userequipmentdata where eqSortID = 4
)";

TEST_P(HeroGuides, WearingLeadsOnToStrengthening) {
    start(kNewcomer + "sql insert into userequipmentdata (userID, eqID, eqSortID) values (1, 1400, 4)");
    // The back key is pressed while the hand is pointing; the full list of taps below shows that
    // this neither closed the screen nor broke off the lesson.
    game.play("tap btActor\n until ActorMainScene/clip\n key escape");
    EXPECT_EQ(follow("ActorMainScene"), "equipmentButton btInstall equipmentButton btUpgrade btClose btClose");
    game.play(R"(until text=剑刃亮多了
                 expect-default qianghuaTeachID 5
                 expect "select usedHeroID from userequipmentdata where eqID = 1400" 0)");
}

// The lesson waits for its piece: on a later page of the backpack it is pointed at once the page is turned to.
TEST_P(HeroGuides, WearingWaitsForAPieceOnALaterPage) {
    std::string fill = kNewcomer;
    // Twenty pieces of another sort fill the first page and push 1400 off it. Without a piece in
    // view there must be no shade, and the lesson must not be marked as done.
    for (int i = 0; i < 20; ++i)
        fill += "sql insert into userequipmentdata (userID, eqID, eqSortID) values (1, 1001, 0)\n";
    start(fill + "sql insert into userequipmentdata (userID, eqID, eqSortID) values (1, 1400, 4)");
    game.play("tap btActor\n until ActorMainScene\n run 1\n gone ActorMainScene/clip 0");
    EXPECT_FALSE(flags::isSet("isFinishEquipmentOpt"));
    game.play("tap backPackPanel/btNext\n until ActorMainScene/clip");
}

TEST_P(HeroGuides, RankingUp) {
    start(
        "set isFinishShengJieOpt false\n sql update userdata set stageID = 4\n sql update userequipmentdata set level "
        "= 10");
    game.play("tap btActor");
    EXPECT_EQ(follow("ActorMainScene"), "btHeroTwo equipmentButton btUpgrade");
    EXPECT_TRUE(flags::isSet("isFinishShengJieOpt"));
    // The hand pointed at this tab first, so it had to be reachable then; once the upgrade dialog
    // is open it must be covered again.
    EXPECT_FALSE(playtest::isReachable(*findNodes("btHeroTwo").at(0))) << "the tab is still above the dialog";
}

TEST_P(HeroGuides, TheVxPieces) {
    start("set isFinishVxTeachTip false\n sql update userdata set stageID = 7\n sql delete from userequipmentdata");
    game.play("tap btActor");
    EXPECT_EQ(follow("ActorMainScene"), "btChangeMode vxEqButton");
    // Both windows are closed by ordinary taps, which shows that no shade is left to swallow them.
    game.play("expect-default isFinishVxTeachTip true\n tap VxEqMsgDialog/btClose\n tap ActorMainScene/btClose");
}

TEST_P(HeroGuides, TheFirstSkill) {
    start(R"(set isFinishSkillOpt false
             set isFinishSkillTeach false
             set isFinishSkillTeachDialogue false
             sql update userdata set stageID = 2, goldValue = 600
             sql update actorskilldata set level = 0)");
    game.play("tap btSkill");
    EXPECT_EQ(follow("SkillScene"), "btStudy btClose");
    // A single row may have reached level 1, that of skill 1; the others stay at the 0 set above.
    game.play(R"(until text=学会啦
                 expect "select goldValue from userdata" 1500
                 expect "select skillID from actorskilldata where level = 1" 1)");
}

TEST_P(HeroGuides, TheFreePotion) {
    // With no ingots at all, the purchase can't be paid for in them.
    start(R"(set isFinishDrugOpt false
             set isFinishDrugTeach false
             set isFinishDrugTeachDialogue false
             sql update userdata set stageID = 3, ingotValue = 0)");
    game.play("tap btDrug\n until DrugScene\n run 1");
    // Dragging the button must not take it out of reach.
    const Node* button = findNodes("potion_404/btBuy").at(0);
    game.swipe(button->convertToWorldSpace(button->getContentSize().center()), {0, 100});
    EXPECT_EQ(follow("DrugScene"), "btBuy btClose");
    game.play(R"(until text=药水备好啦
                 expect "select count from userpropsdata where propsID = 400" 110000)");
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, HeroGuides, testing::Values(960, 1600), testing::PrintToStringParamName());

// The world map would send the player back to the hero screen for ever.
TEST_F(HeroScreens, AGuideWithNothingToPointAtEnds) {
    // Both lessons are open, but the one piece is already worn by hero 0, so there is none to put
    // on. The guide has to give up: after the screen is closed no shade may be left, and the
    // player stays on the map.
    start(R"(set isFinishEquipmentOpt false
             set isFinishShengJieOpt false
             sql update userdata set stageID = 4
             sql delete from userequipmentdata
             sql insert into userequipmentdata (userID, eqID, eqSortID, usedHeroID) values (1, 1400, 4, 0))");
    game.play(R"(tap btActor
                 tap btHeroTwo
                 tap ActorMainScene/btClose
                 run 2
                 gone clip 0)");
}

}  // namespace
}  // namespace zeko
