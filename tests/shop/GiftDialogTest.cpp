/*
 * Checks the gift packs, first as plain rules on the tables and then through the dialog on the map
 * and in a fight. The rule tests need just a GameData, while the dialog tests start a Playtest and
 * load saves into it. Buying starts a save that outlasts the tap, and several tests act inside
 * that gap: they tap again, or take the opener away. The fight tests follow getIsShowTip, which
 * must be true while an offer is up and false once it is closed or bought.
 */
#include <limits>

#include <gtest/gtest.h>

#include "app/HostBridge.h"
#include "data/DBManager.h"
#include "data/Tables.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "fight/FightScene.h"
#include "fight/StageEvents.h"
#include "shop/GiftDialog.h"
#include "support/GameData.h"
#include "support/Playtest.h"

namespace zeko {
namespace {

using playtest::isShowing;

// Gives the first node of that name and throws if there is none. A node of another type than T
// comes back as null.
template <typename T = Node>
T* shown(const std::string& name) {
    const auto nodes = playtest::findNodes(name);
    if (nodes.empty()) throw playtest::Failure("{} does not show", name);
    return dynamic_cast<T*>(nodes.front());
}

/// Within one frame, so that the flush which it starts cannot have ended.
void tapNow(Node* button) {
    InputDispatcher& input = Director::getInstance()->getInput();
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        input.touch(phase, 0, button->getWorldBox().center());
}

TEST(GiftPacks, StonesAndGemFollowTheStage) {
    GameData data;
    // Tier and gem change at different stages: from 6 to 7 the gem goes from 0 to 1 while the tier
    // stays 0, and at 10 the tier is 1 while the gem is still 1.
    const struct {
        int stage, tier, gem;
    } cases[] = {{0, 0, 0}, {6, 0, 0}, {7, 0, 1}, {10, 1, 1}, {35, 3, 4}, {39, 3, 5}, {57, 4, 5}};
    for (const auto& [stage, tier, gem] : cases) {
        UserDataTable::player()->setStageID(stage);
        EXPECT_EQ(gift::currentMaterialTier(), tier) << stage;
        EXPECT_EQ(gift::currentGemID(), gem) << stage;
    }
}

TEST(GiftPacks, RepeatablePacksStopAtTheLargestNumber) {
    constexpr int kMost = std::numeric_limits<int>::max();
    GameData data;
    // One below the largest int, so plain addition of more than 1 would overflow. The grants must
    // stop at the limit instead.
    UserDataTable::player()->setGoldValue(kMost - 1);
    UserPropsDataTable::setHpDrugPropsCount(kMost - 1);
    for (const int pack : {gift::kPower, gift::kStones}) gift::grant(gift::contentsOf(pack));
    EXPECT_EQ(UserDataTable::player()->getGoldValue(), kMost);
    EXPECT_EQ(UserPropsDataTable::getHpDrugPropsCount(), kMost);
}

TEST(GiftDialog, TheStonesPosterMakesEmptyRowsForTheStonesItShows) {
    Playtest game;
    // The rows are deleted before the map loads and nothing is bought. Opening the poster alone
    // has to bring both back with a count of 0.
    game.play(
        "include saves/mid-game.play\n sql update userdata set stageID = 12\n"
        "sql delete from userpropsdata where propsID in (501, 507)\n include saves/world-map.play\n"
        "tap btGift\n tap btGift_5\n until imgPropsOne\n"
        "expect \"select group_concat(propsID || ':' || count) from "
        "(select * from userpropsdata where propsID in (501, 507) order by propsID)\" 501:0,507:0");
}

TEST(GiftDialog, TheListClosesItsGaps) {
    Playtest game;
    game.play("include saves/mid-game.play\n include saves/world-map.play\n tap btGift");
    // The places are noted before the purchase. When pack 0 goes, pack 1 must stand in the first
    // place and pack 2 in the second.
    const Vec2 first = shown("btGift_0")->getPosition();
    const Vec2 second = shown("btGift_1")->getPosition();
    game.play("tap btGift_0\n tap btBuy\n gone btBuy");
    EXPECT_EQ(shown("btGift_1")->getPosition(), first);
    EXPECT_EQ(shown("btGift_2")->getPosition(), second);
}

TEST(GiftDialog, OneEditionLacksTheOutfitsAndTheLargestIngotPack) {
    struct Edition : Host {
        std::optional<std::string> getChannelID() override { return "ZEKO2_Rw"; }
    };
    Playtest game;
    game.play("include saves/mid-game.play\n include saves/title.play");
    // Set on the title screen, before the map and its dialogs are built, so that they are built
    // for this channel.
    HostBridge::setHost(std::make_unique<Edition>());
    game.play("run 1\n tap btStartGame\n until MainScene\n tap btGift\n until btGift_5 1");
    EXPECT_FALSE(isShowing("btGift_6") || isShowing("btGift_7"));
    game.play("tap GiftDialog/btClose\n tap btRecharge\n tap btBuy_3\n until text=还在路上 1");
    // 800 is the balance of the save, so the pack answered with a message and gave nothing.
    EXPECT_EQ(UserDataTable::player()->getIngotValue(), 800);
}

TEST(GiftDialog, IgnoresItsButtonsWhileAGrantIsSaved) {
    Playtest game;
    game.play("include saves/mid-game.play\n include saves/world-map.play\n tap btGift\n tap btGift_1\n run 1");
    tapNow(shown("btBuy"));
    // With the load dialog gone the next taps reach the buttons themselves, so it is the gift
    // dialog that has to ignore them until the save is done.
    DBManager::getInstance()->dismissCurlLoadDialog();
    tapNow(shown("btBuy"));
    tapNow(shown("GiftDialog/GiftDialog/btClose"));
    EXPECT_TRUE(isShowing("btBuy"));
    // 800 and one pack of 20 make 820; a second grant would show as 840.
    game.play("gone btBuy 2\n expect \"select ingotValue from userdata\" 820");
}

TEST(GiftDialog, AGrantSurvivesItsOpenerLeaving) {
    Playtest game;
    game.play("include saves/mid-game.play\n include saves/world-map.play");
    for (const auto& [page, toast] : {std::pair{gift::kPower, "成功购买"}, {gift::kLevelPage, "成功领取等级奖励"}}) {
        game.play("tap btStage_2\n run 1");
        // Held weakly, so that the test itself does not keep the opener alive and can see at the
        // end of the round that it was destroyed.
        const WeakPtr<Node> opener = shown("SelStageScene");
        auto* dialog = GiftDialog::createDialog(opener, page);
        dialog->callBackFun = [] { ADD_FAILURE() << "called back into an opener that has left"; };
        dialog->show(opener);
        tapNow(shown("btBuy"));
        // Leaves while the grant is still being saved. The toast must appear all the same, and the
        // callback must not run.
        opener->removeFromParent();
        game.play(fmt::format("until text={} 2\n run 3", toast));
        EXPECT_FALSE(opener);
    }
    game.play("expect \"select ingotValue from userdata\" 825");
}

TEST(GiftDialog, TheOutfitOfferHoldsTheFightAndHandsItBack) {
    Playtest game;
    game.play(
        "sql update userdata set stageID = 3\n sql update actordata set level = 30\n"
        "include saves/title.play\n enter stage 3\n fight-map\n run 2\n skip");
    auto* fight = shown<FightScene>("FightScene");
    GiftDialog::createDialog(fight, gift::kPower)->show(fight);
    game.play("until GiftDialog/dialogueTipLayer 1\n tap GiftDialog/btClose");
    StageEvents events(*fight);
    // Called directly in place of clearing the stage. It raises the outfit preview over the fight.
    events.onExitOpened();

    game.play("run 1\n shot build/shots/gift-outfit-preview.png");
    EXPECT_TRUE(fight->getIsShowTip());
    const auto* hero = shown<SkeletonAnimation>("SzBuyTipDialog/actorSpine");
    for (const char* move : {"running", "attackThree", "downAttack", "waiting", "running", "attackOne"}) {
        // The moves have to come in this order, with up to 4 seconds for each.
        EXPECT_TRUE(game.runUntil([&] { return hero->getAnimationName() == move; }, 4)) << move;
    }

    game.play("tap btDo\n gone SzBuyTipDialog 1\n run 1\n shot build/shots/gift-outfit-in-fight.png");
    // The preview has given way to the gift dialog, and the fight must stay held across that
    // change.
    EXPECT_TRUE(fight->getIsShowTip());
    game.play("tap btBuy\n gone GiftDialog 2\n expect-default isBuyGifted_006 true");
    EXPECT_FALSE(fight->getIsShowTip());
}

TEST(GiftDialog, AFightGetsItsKeysBackAfterAnOffer) {
    Playtest game;
    game.play("include saves/mid-game.play\n include saves/title.play\n enter stage 21\n skip\n run 2");
    auto* fight = shown<FightScene>("FightScene");
    fight->offerIngots("ingotNotEnoughToBuy");
    game.play("tap btBuy_0\n until text=领取成功 2");
    // Taking the ingots does not release the fight; closing the dialog does.
    EXPECT_TRUE(fight->getIsShowTip());
    game.play("tap RechargeDialog/btClose");
    EXPECT_FALSE(fight->getIsShowTip());

    GiftDialog::createDialog(fight, gift::kPower)->show(fight);
    // The back key belongs to the open offer here. The same key pauses the fight once the offer is
    // closed.
    game.play("key escape\n run 0.5");
    EXPECT_FALSE(isShowing("PauseDialog"));
    game.play("tap GiftDialog/btClose\n key escape\n until PauseDialog 2");
}

}  // namespace
}  // namespace zeko
