/*
 * Buys and browses in the store and the black market and compares what the screen promises with
 * what the database holds afterwards. The store tests note purse and goods before a purchase and
 * expect the shown price and gain as the difference. Others open the store over a running or lost
 * fight and follow whether the fight stays paused. The black market tests cover its screen, and
 * check the rolls and prices of its offers on the tables alone. Map tests share startMidGame,
 * which applies a test's own changes before the map loads.
 */
#include <map>

#include <gtest/gtest.h>

#include "app/CommonUtil.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/Tables.h"
#include "engine/core/Random.h"
#include "engine/ui/Widgets.h"
#include "fight/FightScene.h"
#include "hero/ItemButtons.h"
#include "hero/ItemEffectBox.h"
#include "shop/BlackEqData.h"
#include "support/GameData.h"
#include "support/Playtest.h"

namespace zeko {
namespace {

using playtest::findNodes;
using playtest::isShowing;

// Throws when the node is not there, is no text widget or does not begin with a number, so a wrong
// screen ends the test at once.
int shownNumber(const std::string& name) {
    return std::stoi(dynamic_cast<ui::TextWidget&>(*findNodes(name).at(0)).getString());
}

// Takes the first value of the result, so the query should select a single number.
int stored(Playtest& game, const std::string& query) {
    return std::stoi(game.sql(query).at(0));
}

void startMidGame(Playtest& game, const std::string& preparation = {}) {
    // The order matters: the save would overwrite changes made before it, and the map has to be
    // built from the changed rows.
    game.play("include saves/mid-game.play\n" + preparation + "\n include saves/world-map.play");
}

TEST(Store, EveryRowChargesWhatItShowsAndGivesItsGoods) {
    Playtest game;
    // More gold than a float holds exactly, and heroes whom no pill lifts a level.
    startMidGame(game,
                 "sql update userdata set goldValue = 99999999, ingotValue = 5000\n"
                 "sql update actordata set level = 900");
    game.tap("btStore");

    int rowsBought = 0;
    // Pairs of tab and kind of goods. They are not simply one apart: tab 3 holds kind 5.
    for (const auto& [tab, sort] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 5}}) {
        game.tap(fmt::format("btTitle_{}", tab));
        for (const auto& kind : PropsBaseDataTable::getItemDataListByPropsSortID(sort)) {
            const int id = kind->getPropsID();
            SCOPED_TRACE(id);
            // Most goods are counted as stock under their own ID. The exceptions below replace the
            // query where a purchase ends up in another table.
            std::string goods = fmt::format("select count from userpropsdata where propsID = {}", id);
            int gain = kind->getGetCount();
            if (sort == 1) goods = fmt::format("select count(*) from userpetdata where petID = {}", id - 100);
            if (sort == 2) goods = "select goldValue from userdata";
            // These three rows add 60 for each unit of their count, so a count of 2 must raise the
            // stock by 120.
            if (id >= 300 && id <= 302) gain *= 60;
            if (id >= 303 && id <= 306) goods = "select expValue from actordata where heroID = 1";
            // Gems are stored under an ID of their own: 307 becomes 100 and 309 becomes 102.
            if (id >= 307 && id <= 309)
                goods = fmt::format("select count(*) from usergemdata where gemID = {}", id - 207);
            const char* purse =
                kind->getPayType() == kPayGold ? "select goldValue from userdata" : "select ingotValue from userdata";
            const int price = shownNumber(fmt::format("props_{}/payValueBitmapFontLabel", id));
            // The price comes from the label and not from the table, so the test compares the
            // charge with what the player was shown.
            const int money = stored(game, purse);
            const int held = stored(game, goods);

            game.tap(fmt::format("props_{}/btBuy", id));
            game.run(0.2f);
            // Some purchases raise a further dialog that has to be answered before the totals are
            // read.
            if (isShowing("TipDialog")) game.tap("TipDialog/btDo");
            EXPECT_EQ(stored(game, purse), money - price);
            EXPECT_EQ(stored(game, goods), held + gain);
            ++rowsBought;
        }
    }
    // Guards against empty tables, with which the loops would pass without buying anything.
    EXPECT_GT(rowsBought, 20);
}

TEST(Store, EachGiftPackGivesWhatItsPosterSays) {
    Playtest game;
    startMidGame(game);
    game.tap("btStore");
    // One row for each pack, in the order of the pack numbers. Pack 0, for example, must add 8888
    // gold and 1800 to the stock of 400 and leave ingots, pets and equipment as they were.
    const struct {
        int gold, ingots, hpStock, pets, pieces;
    } gains[] = {{8888, 0, 1800, 0, 0}, {0, 20, 180000, 0, 0}, {0, 20, 0, 1, 0},     {0, 20, 3000, 1, 0},
                 {0, 40, 0, 0, 0},      {200000, 0, 0, 0, 0},  {300000, 0, 0, 0, 5}, {300000, 0, 0, 0, 5}};
    const auto holdings = [&game] {
        return std::array{
            stored(game, "select goldValue from userdata"), stored(game, "select ingotValue from userdata"),
            stored(game, "select count from userpropsdata where propsID = 400"),
            stored(game, "select count(*) from userpetdata"), stored(game, "select count(*) from userequipmentdata")};
    };
    // The counter is raised at the end of the body, so a continue in this loop would put the packs
    // out of step with their gains.
    for (int giftID = 0; const auto& [gold, ingots, hpStock, pets, pieces] : gains) {
        SCOPED_TRACE(giftID);
        const std::string button = fmt::format("giftPanel/btGift_{}", giftID);
        const auto was = holdings();
        game.play("tap " + button + "\n tap giftPanel/btBuy\n run 0.2");
        if (giftID == 4) game.tap("StoreScene/TipDialog/btDo");
        EXPECT_EQ(holdings(),
                  (std::array{was[0] + gold, was[1] + ingots, was[2] + hpStock, was[3] + pets, was[4] + pieces}));
        // Packs 1 and 5 can be bought again and keep their buttons; the others go once bought.
        EXPECT_EQ(isShowing(button), giftID == 1 || giftID == 5);
        ++giftID;
    }
    EXPECT_GT(stored(game, "select level from actordata where heroID = 1"), 26);
}

TEST(Store, ShortOfGoldItOnlySaysSo) {
    Playtest game;
    startMidGame(game, "sql update userdata set goldValue = 299");
    game.play(
        "tap btStore\n tap btTitle_3\n tap props_500/btBuy\n until text=金币不足\n"
        "expect \"select count from userpropsdata where propsID = 500\" 30");
    // With 299 gold the purchase fails with a message. No exchange of ingots may be offered here,
    // and neither stock nor gold may change.
    EXPECT_FALSE(isShowing("IngotToGoldDialog"));
    EXPECT_EQ(UserDataTable::player()->getGoldValue(), 299);
}

TEST(Store, TheSpotlitTabSinksBackOnceItIsFollowed) {
    Playtest game;
    startMidGame(game, "sql update userdata set stageID = 5\n set isFinishStoreOpt false");
    game.play("tap btStore\n until StoreScene/imgLocalTip\n run 1\n shot build/shots/store-spotlight.png");
    // While tab 2 is spotlit its neighbour must not take taps.
    EXPECT_FALSE(playtest::isReachable(*findNodes("btTitle_1").at(0)));
    game.play("tap btTitle_2\n gone StoreScene/imgLocalTip 0.1\n tap btTitle_1");
    EXPECT_FALSE(isShowing("StoreScene/imgLocalTip"));
    // The spotlight had raised the tab. Back at 0 it is drawn in the normal order again.
    EXPECT_EQ(findNodes("btTitle_2").at(0)->getGlobalZOrder(), 0);
    EXPECT_TRUE(flags::isSet(keys::kIsFinishStoreOpt));
}

TEST(Store, HoldsAFightStillAndOpensOverItsLoss) {
    Playtest game({1600, 720});
    startMidGame(game);
    game.play(
        "enter stage 21\n run 3\n skip\n tap imgTopBar\n until giftPanel\n run 0.5\n shot "
        "build/shots/store-over-fight.png");
    auto* fight = dynamic_cast<FightScene*>(CommonUtil::getRunningScene());

    // A second finger while the first one's pack is being saved takes nothing.
    game.tap("btGift_0");
    const Node* take = findNodes("giftPanel/btBuy").at(0);
    const Vec2 point = take->convertToWorldSpace(take->getContentSize().center());
    // Both fingers go down before the first is lifted, so the second is already on the button when
    // the first one's tap starts the save.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        for (const int finger : {0, 1}) game.touch(phase, point, finger);
    }
    // The back key and the move to the background come while the store is open. Neither may leave
    // a pause dialog behind in the fight.
    game.play("until text=成功购买\n key escape\n background\n run 0.5");
    // One pack: 120000 and 8888. Had both fingers bought, it would be 137776.
    EXPECT_EQ(UserDataTable::player()->getGoldValue(), 128888);
    EXPECT_TRUE(fight->isPaused());
    game.play("tap StoreScene/btClose\n gone StoreScene\n until text=128888 0.1");
    EXPECT_FALSE(fight->isPaused());
    EXPECT_FALSE(isShowing("PauseDialog"));

    game.play(
        "tap goodsPanel\n tap IconTipDialog/btDo\n until noTabPanel\n run 0.5\n shot build/shots/store-no-tab.png\n"
        "tap btTitle_2\n tap props_300/btBuy\n tap StoreScene/btClose\n gone StoreScene");
    fight->setGameStatus(GameStatusLose);
    game.play("until GameEndDialog\n run 2\n skip");
    // The gift offer may or may not come up here, and it would cover the buttons tapped next.
    if (isShowing("GiftDialog")) game.tap("GiftDialog/btClose");
    game.play("tap btHelp\n run 2\n skip\n run 1");
    if (isShowing("GiftDialog")) game.tap("GiftDialog/btClose");
    game.play(
        "tap btBuff\n until props_301\n run 0.5\n shot build/shots/store-over-loss.png\n tap StoreScene/btClose\n"
        "gone StoreScene\n until GameEndDialog 0.1");
    // Earlier, closing the store set the fight going again. Over the end dialog it must stay
    // paused.
    EXPECT_TRUE(fight->isPaused());
}

TEST(NewYearItem, OnlyShowsItselfOutsideTheBackpack) {
    Playtest game;
    startMidGame(game, "sql update userpropsdata set count = 2 where propsID = 803");
    ui::ImageView* box = createItemBox(80);
    CommonUtil::getRunningScene()->addChild(box);
    // Opened with Look and outside the backpack: the dialog must show no exchange button, leave
    // the stock of 2 alone and put no highlight on the box.
    addItemIcon(box, UserPropsDataTable::getPropsDataTableByPropID(803), nullptr)
        ->openDialog(CommonUtil::getRunningScene(), ItemAccess::Look);
    game.play("until NewYearPropsMsgDialog\n gone btExchange_0 0.1\n tap btDo\n gone NewYearPropsMsgDialog");
    EXPECT_EQ(UserPropsDataTable::getStock(803), 2);
    EXPECT_EQ(box->getChildByName(ItemHighlight::kName), nullptr);
}

TEST(IngotToGold, TheHeroScreenUnderAnEquipmentDialogShowsTheExchangedGold) {
    Playtest game;
    // No gold at all, so the upgrade leads to the exchange dialog. The 40 ingots become 40000
    // gold, which the hero screen below must show although another dialog lies over it.
    startMidGame(game, "sql update userdata set goldValue = 0, ingotValue = 40");
    game.play(
        "tap btActor\n tap btItemBox_0\n tap btUpgrade\n tap IngotToGoldDialog/btDo\n gone IngotToGoldDialog 1\n"
        "until ActorMainScene/topMsgPanel/text=40000 1");
}

TEST(BlackMarket, TheBackKeyWaitsForARefreshThatHasBeenPaid) {
    Playtest game;
    startMidGame(game, "set isFinishBlackStoreOpt true\n set isOpenBlackStore true");
    // The flag without offers is a damaged save: it gets new ones.
    game.play("tap btBlackStore\n until offer_3\n run 1");
    ASSERT_TRUE(BlackEqData::load(0).isValid());
    const auto offeredIDs = [] {
        return std::array{BlackEqData::load(0).eqID, BlackEqData::load(1).eqID, BlackEqData::load(2).eqID};
    };
    const auto before = offeredIDs();

    // The button is touched directly and the back key follows with no run between them, so it
    // arrives right after the refresh was asked for.
    const Node* button = findNodes("btReset").at(0);
    const Vec2 point = button->convertToWorldSpace(button->getContentSize().center());
    game.touch(TouchPhase::Began, point);
    game.touch(TouchPhase::Ended, point);
    game.setKey(Key::Back, true);
    game.setKey(Key::Back, false);
    game.run(0.5f);
    EXPECT_TRUE(isShowing("BlackStoreScene"));
    EXPECT_NE(offeredIDs(), before);
    // The save holds 120000 gold, as the pack of 8888 above shows by reaching 128888. One refresh
    // has taken 10000, and the player must get to see the offers paid for.
    EXPECT_EQ(stored(game, "select goldValue from userdata"), 110000);
}

// An offer's lines run down from the top of its card, each extra just behind its value.
TEST(BlackMarket, AnOffersLinesAndExtrasStandInPlace) {
    Playtest game;
    startMidGame(game, "set isFinishBlackStoreOpt true\n set isOpenBlackStore true");
    // Fixed offers instead of rolled ones, so the number of lines on the card is known. At 100
    // percent both attack values carry an extra.
    for (int place = 0; place < 4; ++place) BlackEqData{1002, 3, 100}.store(place);
    game.play("tap btBlackStore\n until offer_3\n run 1");
    std::vector<const Node*> lines;
    for (const auto& child : findNodes("offer_0").at(0)->getChildren()) {
        // The lines are told from the card's other children by their local Z order of 6.
        if (child->getLocalZOrder() == 6) lines.push_back(child.get());
    }
    ASSERT_EQ(lines.size(), 4u) << "physical and spell attack, each with its extra";
    for (size_t i = 0; i < lines.size(); i += 2) {
        // The list alternates value and extra, so i / 2 is the row: the first value stands at a
        // height of 242 and the second at 214.
        EXPECT_EQ(lines[i]->getPosition(), Vec2(16, 242 - 28.0f * static_cast<float>(i / 2))) << i;
        EXPECT_FLOAT_EQ(lines[i + 1]->getPositionX(), lines[i]->getContentSize().width) << i;
        EXPECT_EQ(lines[i + 1]->getPositionY(), lines[i]->getPositionY()) << i;
        EXPECT_EQ(lines[i + 1]->getShownText().front(), '+');
    }
}

TEST(BlackMarket, TheWorldMapPointsAtItUntilTheFirstVisit) {
    Playtest game;
    startMidGame(game, "set isFinishBlackStoreOpt false\n set isOpenBlackStore true");
    // The pointer has to vanish on entering the market and stay away after the return, when the
    // map has had 2 seconds to raise it again.
    game.play(R"(until MainScene/imgLocalTip 2
                 tap btBlackStore
                 until BlackStoreScene
                 gone imgLocalTip 0
                 tap BlackStoreScene/btClose
                 gone BlackStoreScene
                 run 2
                 gone imgLocalTip 0
                 gone clip 0
                 expect-default isFinishBlackStoreOpt true)");
}

TEST(BlackMarket, RollsFollowTheOddsAndThePlayersProgress) {
    constexpr int kRolls = 20000;
    GameData data;
    // A fixed seed gives the same rolls on each run, so the shares either pass every time or fail
    // every time.
    Random::seedAll(7);
    struct Case {
        int stageID;
        std::map<int, double> gradeShares;
    };
    // The grades move up with the stage: at 9 they are 0 and 1, at 24 mostly 1 and 2 with a rare
    // 3, at 50 just 3 and 4. Levels and percents keep the same odds throughout.
    for (const auto& [stageID, gradeShares] :
         {Case{9, {{0, 0.5}, {1, 0.5}}}, Case{24, {{1, 0.4955}, {2, 0.5}, {3, 0.0045}}},
          Case{50, {{3, 0.4955}, {4, 0.5045}}}}) {
        std::map<int, double> grades, levels, percents;
        for (int i = 0; i < kRolls; ++i) {
            const BlackEqData offer = BlackEqData::roll(stageID);
            ASSERT_TRUE(offer.isValid()) << offer.eqID;
            // The last digit of the equipment ID is its grade, so 1002 counts as grade 2. Each
            // roll adds one part in 20000, which makes the sums shares.
            grades[offer.eqID % 10] += 1.0 / kRolls;
            levels[offer.level] += 1.0 / kRolls;
            percents[offer.bestPercent] += 1.0 / kRolls;
        }
        const auto expectShares = [](std::map<int, double>& found, const std::map<int, double>& wanted) {
            // Compared before the lookups below, because operator[] adds a missing value with a
            // share of 0 and would change the size.
            EXPECT_EQ(found.size(), wanted.size());
            // The margin has a fixed part for rare values and one that grows with the share: 0.5
            // may be off by 0.023, and 0.01 by 0.0034.
            for (const auto& [value, share] : wanted) EXPECT_NEAR(found[value], share, 0.003 + share * 0.04) << value;
        };
        expectShares(grades, gradeShares);
        expectShares(levels, {{1, 0.5}, {2, 0.25}, {3, 0.1}, {4, 0.075}, {5, 0.03}, {6, 0.025}, {7, 0.02}});
        expectShares(percents, {{0, 0.3},
                                {10, 0.05},
                                {20, 0.05},
                                {30, 0.05},
                                {40, 0.05},
                                {50, 0.05},
                                {60, 0.2},
                                {70, 0.125},
                                {80, 0.075},
                                {90, 0.04},
                                {100, 0.01}});
    }
}

TEST(BlackMarket, PricesStepUpWithLevelAndExtras) {
    GameData data;
    const int base = EquipmentBaseDataTable::findDataByEqID(1002)->getPayValue();
    // Level 4 costs 16 times the base price, and an extra of 50 percent raises that by half to 24
    // times. From 50 to 60 percent the payment turns from gold to ingots, even though the level in
    // that case is lower.
    const struct {
        int level, bestPercent, payType, price;
    } cases[] = {{4, 0, kPayGold, base * 16},
                 {5, 0, kPayGold, base * 30},
                 {4, 50, kPayGold, base * 24},
                 {3, 60, kPayIngots, 112},
                 {5, 100, kPayIngots, 165}};
    for (const auto& [level, bestPercent, payType, price] : cases) {
        const BlackEqData offer{1002, level, bestPercent};
        EXPECT_EQ(offer.getPayType(), payType) << level << " " << bestPercent;
        EXPECT_EQ(offer.getPrice(), price) << level << " " << bestPercent;
    }
}

}  // namespace
}  // namespace zeko
