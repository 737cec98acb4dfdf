// Refusals, guides and what the dialogs show. Prices and the save are checked by playthroughs/items.play.

#include <gtest/gtest.h>

#include "data/DBManager.h"
#include "data/Tables.h"
#include "engine/ui/Widgets.h"
#include "hero/ActorMainScene.h"
#include "hero/EquipmentMsgDialog.h"
#include "hero/EquipmentQualityUpgradeDialog.h"
#include "hero/ItemEffectBox.h"
#include "hero/VxEqMsgDialog.h"
#include "support/Playtest.h"

namespace zeko {
namespace {

using Piece = UserEquipmentDataTable;

// GoogleTest builds a new fixture for each test, and the members exist before the constructor body
// runs, so the script there already has a game to play in.
class ItemDialogsTest : public testing::Test {
protected:
    // Both guide settings are in place before the title save is included, which keeps those guides
    // out of tests that do not ask for them. A test about a guide sets its key back before it
    // opens the hero screen.
    ItemDialogsTest() { game.play("set isFinishEquipmentOpt true\n set qianghuaTeachID 5\n include saves/title.play"); }

    static void setMoney(int gold, int ingots) {
        UserDataTable::player()->setGoldValue(gold);
        UserDataTable::player()->setIngotValue(ingots);
    }

    // Pieces and gems that a test wants to tap in the backpack go in before this call. What
    // changes afterwards, such as the 777 gold in the last-gem test, changes behind a screen
    // already built.
    void openHeroScreen() {
        Node* opener = playtest::findNodes("LoginScene").at(0);
        screen = ActorMainScene::createScene(opener, kHeroOne);
        opener->addChild(screen, 100);
        game.run(0.5f);
    }

    void openFirstItem() {
        openHeroScreen();
        game.play("tap btItemBox_0");
    }

    /// All that the player owns, as the save holds it once everything queued has been written.
    std::vector<std::string> possessions() {
        // The order matters: money and props are queued first, doAllDBSet() then sends the queue,
        // and the half second lets the writing end before the tables are read.
        UserDataTable::queueMoney();
        UserPropsDataTable::setDBUpdateSql();
        DBManager::getInstance()->doAllDBSet();
        game.run(0.5f);
        std::vector<std::string> rows;
        // A props row at count 0 is left out, so a stack that exists in name alone does not look
        // like a change.
        for (const char* table : {"userdata", "actordata", "userequipmentdata", "usergemdata", "userpetdata",
                                  "userpropsdata where count <> 0"}) {
            std::ranges::copy(game.sql(fmt::format("select * from {}", table)), std::back_inserter(rows));
        }
        return rows;
    }

    // Compares snapshots taken before the first tap and after the toast, so a price charged by a
    // step on the way would show. The taps may be several script lines; dialogs they open stay
    // open, and the caller closes them.
    void expectRefusal(const std::string& taps, const std::string& toast) {
        const auto before = possessions();
        game.play(fmt::format("{}\n until text={} 1", taps, toast));
        EXPECT_EQ(possessions(), before) << taps;
    }

    static std::string textOf(const std::string& name) { return playtest::findNodes(name).at(0)->getShownText(); }

    Playtest game;
    ActorMainScene* screen = nullptr;
};

// Each purse or stock is one below its price: 1499 of 1500 gold, 49 of 50 ingots, 39 of 40 of prop
// 700, and at the end 9 of the 10 ingots for taking the gem out.
TEST_F(ItemDialogsTest, OneShortOfAPriceChangesNothing) {
    Piece* sword = Piece::insertEquipmentData(1001, 4, 1);
    sword->mosaicGemData(UserGemDataTable::insertGemData(0));
    UserPropsDataTable::setStock(501, 3);
    UserPropsDataTable::setStock(700, 39);
    setMoney(1499, 49);
    openFirstItem();
    expectRefusal("tap btUpgrade", "金币不足");
    // A lack of gold brings up the exchange dialog and a lack of ingots the recharge dialog. Each
    // lies over the piece's dialog and must go before the next button can be tapped.
    game.play("tap IngotToGoldDialog/btClose");
    expectRefusal("tap btGemPunch\n tap TipDialog/btDo", "元宝不足");
    game.play("tap RechargeDialog/btClose");
    expectRefusal("tap btQualityUpgrade\n until text=39/40\n tap EquipmentQualityUpgradeDialog/btUpgrade", "无法升星");
    game.play("tap EquipmentQualityUpgradeDialog/btClose");
    setMoney(1500, 9);
    expectRefusal("tap EquipmentMsgDialog/gemButton\n tap GemMsgDialog/btSell", "元宝不足");
}

// btActivation costs 50 ingots and the evolving confirmed in IconTipDialog costs 200, so 49 and
// 199 each miss by one.
TEST_F(ItemDialogsTest, APetsServicesAreRefusedOneIngotShort) {
    UserPetDataTable::insertPetData(1, 1);
    setMoney(0, 49);
    openFirstItem();
    expectRefusal("tap btActivation", "元宝不足");
    game.play("tap RechargeDialog/btClose");
    setMoney(0, 199);
    expectRefusal("tap btUpgrade\n tap IconTipDialog/btDo", "元宝不足");
    game.play("until RechargeDialog");
}

// The evolved pet waits hidden in its box through the show, and comes back plain: only the first icon sparkles.
TEST_F(ItemDialogsTest, APetEvolvesForItsLastIngotsAndReturnsToItsBoxPlain) {
    UserPetDataTable::insertPetData(1, 1);
    setMoney(0, 200);
    openFirstItem();
    game.play("tap btUpgrade\n tap IconTipDialog/btDo\n until bgShowLayout");
    Node* box = playtest::findNodes("PetMsgDialog/imgBox").at(0);
    ASSERT_EQ(box->getChildren().size(), 1u);
    // The pointer is kept across the show: the node that waits hidden must be the very one that is
    // visible afterwards, not a new icon in its place.
    Node* icon = box->getChildren()[0];
    EXPECT_FALSE(icon->isVisible());
    game.play("gone bgShowLayout 4");
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(box->getChildren().size(), 1u);
    EXPECT_EQ(icon->getChildByName(ItemHighlight::kName), nullptr);
    // The row goes from petID 1 to 101 and remains the single row, so evolving replaces the pet
    // and does not add a second.
    EXPECT_EQ(game.sql("select petID from userpetdata"), (std::vector<std::string>{"101"}));
    EXPECT_EQ(UserDataTable::player()->getIngotValue(), 0);
    game.play("gone PetMsgDialog/btUpgrade 0");
    EXPECT_EQ(playtest::findNodes("PetMsgDialog/btDo").at(0)->getPositionX(), 480);
}

// The same shortage is answered in three ways in turn, and each answer depends on the taps before
// it, so the steps cannot be reordered. Level 4 needs three stones and 1500 gold; with two stones
// and the full gold, the stones are what is missing.
TEST_F(ItemDialogsTest, MissingStonesBringAToastThenATalkThenTheOfferAtOnce) {
    Piece::insertEquipmentData(1001, 4, 0);
    UserPropsDataTable::setStock(501, 2);
    setMoney(1500, 0);
    openFirstItem();
    expectRefusal("tap btUpgrade", "材料不足");
    game.play("gone DialogueDialog 0\n gone GiftDialog 0");
    game.play("tap btUpgrade\n until DialogueDialog\n skip\n tap GiftDialog/btClose");
    setMoney(1500, 1000);
    game.play("tap btUpgrade\n until GiftDialog 0.1\n tap GiftDialog/btBuy\n gone EquipmentMsgDialog");
    EXPECT_GT(UserPropsDataTable::getStock(501), 2) << "the pack holds stones of the piece's grade";
}

// The step from level 10 takes 100 ingots and 110 of prop 2000. From 210 ingots that leaves the
// 110 the script expects and no stones, so the second tap fails on material.
TEST_F(ItemDialogsTest, ACostumeHasNoTopLevelAndIsOfferedNoStones) {
    Piece::insertEquipmentData(10000, 10, 0);
    UserPropsDataTable::setStock(2000, 110);
    setMoney(0, 210);
    // In the test above the first shortage brings a toast alone. Setting this beforehand rules
    // that case out, so the absence of talk and offer below is due to the costume.
    game.play("set isFinishFirstMaterialNotEnough true");
    openFirstItem();
    // Its title says MAX at level 11 like any other, though the upgrade stays on offer.
    game.play("tap btUpgrade\n until text=Lv.MAX\n expect \"select ingotValue from userdata\" 110");
    expectRefusal("tap btUpgrade", "材料不足");
    game.play("gone DialogueDialog 0\n gone GiftDialog 0");
}

// A pill writes the whole of the hero's bonuses, and closes without lighting an icon that has gone.
TEST_F(ItemDialogsTest, PillsSaveEveryBonusOfTheHero) {
    UserPropsDataTable::setStock(602, 5);
    openFirstItem();
    ActorDataTable* hero = ActorDataTable::hero(kHeroOne);
    // The pill raises attack, so this HP bonus can reach the save only if the hero's other bonuses
    // are written along with the one that changed.
    hero->getBonuses()[Attribute::HP] = 7;  // not yet in the save
    const float attackBefore = hero->getBonuses()[Attribute::PAttack];
    const int perPill = UserPropsDataTable::getPropsDataTableByPropID(602)->getGetCount();
    auto* dialog = static_cast<KZDialogBase*>(playtest::findNodes("PropsMsgDialog").at(0));
    bool calledBack = false;
    dialog->callBackFun = [&calledBack] { calledBack = true; };
    // One step back from the starting count goes round to the whole stack, so a single tap chooses
    // all five pills.
    game.play("tap btPrevious");
    EXPECT_EQ(textOf("useCountBitmapFontLabel"), "5 / 5");
    game.play("tap btDo\n gone PropsMsgDialog");
    EXPECT_FALSE(calledBack);
    // A query for several columns gives each row as name=value pairs, each followed by a space,
    // while a single column gives the bare value. Attack must rise by five times perPill.
    EXPECT_EQ(game.sql("select addHpValue, addPAttackValue from actordata where heroID = 0"),
              (std::vector<std::string>{
                  fmt::format("addHpValue=7.0 addPAttackValue={:.1f} ", attackBefore + 5.0f * perPill)}));
    EXPECT_EQ(UserPropsDataTable::getStock(602), 0);
}

// Selling and wearing rebuild the boxes below, lit icon and all, so only a plain close runs the opener's callback.
TEST_F(ItemDialogsTest, OnlyAPlainCloseRunsTheOpenersCallback) {
    Piece::insertEquipmentData(1000, 1, 0);
    UserGemDataTable::insertGemData(0);
    UserPetDataTable::insertPetData(1, 1);
    UserPetDataTable::insertPetData(2, 1);
    openHeroScreen();
    // The rows share one hero screen and run in order: the fifth sends out the pet that the sixth
    // finds at btActorEq_5. Moving a row can leave a later one without its icon.
    const struct {
        const char *icon, *dialog, *action;
        bool callsBack;
    } cases[] = {{"btItemBox_0", "EquipmentMsgDialog", "EquipmentMsgDialog/btClose", true},
                 {"btActorEq_0", "EquipmentMsgDialog", "btInstall", false},
                 {"btItemBox_0", "EquipmentMsgDialog", "sellPanel/btSell", false},
                 {"backPackPanel/gemButton", "GemMsgDialog", "GemMsgDialog/btSell", false},
                 {"backPackPanel/petButton", "PetMsgDialog", "PetMsgDialog/btDo", false},
                 {"btActorEq_5/petButton", "PetMsgDialog", "PetMsgDialog/btDo", false},
                 {"backPackPanel/petButton", "PetMsgDialog", "PetMsgDialog/sellPanel/btSell", false}};
    for (const auto& [icon, dialogName, action, callsBack] : cases) {
        game.play(fmt::format("tap {}\n until {}", icon, dialogName));
        auto* dialog = static_cast<KZDialogBase*>(playtest::findNodes(dialogName).at(0));
        bool calledBack = false;
        // The capture copies the dialog's own callback before the new one replaces it, and the
        // wrapper still calls it, so a plain close really puts the highlight out. calledBack is
        // held by reference, so the dialog must be gone before the round ends.
        dialog->callBackFun = [&calledBack, unlight = dialog->callBackFun] {
            calledBack = true;
            unlight();
        };
        game.play(fmt::format("tap {}\n gone {}", action, dialogName));
        EXPECT_EQ(calledBack, callsBack) << action;
        EXPECT_TRUE(playtest::findNodes(std::string("ActorMainScene/") + ItemHighlight::kName).empty()) << action;
        game.run(0.1f);
    }
}

TEST_F(ItemDialogsTest, TheStarPreviewIsWhatThePieceBecomes) {
    Piece* sword = Piece::insertEquipmentData(1001, 6, 0, {{"addPAttackValue", 50.0f}});
    UserPropsDataTable::setStock(700, 40);
    openFirstItem();
    game.play("tap btQualityUpgrade\n gone btInstall 1");
    // Read before the upgrade, while the dialog still shows the value of a star not yet gained.
    // The piece's own value is later cut to a whole number, as the label shows it.
    const std::string promised = textOf("newPAttackValueText");
    game.play("tap btUpgrade\n until btInstall");
    EXPECT_EQ(sword->getQualityLevel(), 1);
    EXPECT_EQ(promised, std::to_string(static_cast<int>(sword->getResultPAttackValue())));
    game.play("gone backPackPanel/propsButton 1");
}

// The star dialog takes the place of the piece's dialog from the frame after it opened.
TEST_F(ItemDialogsTest, TheStarDialogHidesThePieceFromTheNextFrame) {
    Piece::insertEquipmentData(1001, 6, 0);
    openFirstItem();
    game.play("run 1");
    auto* pieceDialog = playtest::findNodes("EquipmentMsgDialog").at(0);
    auto* source = static_cast<EquipmentButton*>(playtest::findNodes("EquipmentMsgDialog/equipmentButton").at(0));
    // Opened by a direct call, because a tap through the script could let frames pass, and the
    // moment before the next frame would be missed.
    EquipmentQualityUpgradeDialog::createDialog(source, [] {})->show(pieceDialog);
    const Node* pieceLayout = pieceDialog->getChildByName("mainPanel");
    EXPECT_TRUE(pieceLayout->isVisible());
    game.frame();
    EXPECT_FALSE(pieceLayout->isVisible());
    game.play("tap EquipmentQualityUpgradeDialog/btClose\n gone EquipmentQualityUpgradeDialog");
    EXPECT_TRUE(pieceLayout->isVisible());
}

// Setting the last gem of a stack closes its dialog on a hero screen that shows the money of the moment.
TEST_F(ItemDialogsTest, SettingTheLastGemShowsThePresentMoney) {
    Piece::insertEquipmentData(1001, 1, 2);
    UserGemDataTable::insertGemData(0);
    openHeroScreen();
    game.play("tap backPackPanel/gemButton\n until GemMsgDialog/eqItemListView/btDo");
    // Changed while the gem dialog is open and without telling the screen, so 777 appears only if
    // the label is brought up to date on closing.
    setMoney(777, 0);
    const auto rows = playtest::findNodes("eqItemListView/btDo");
    ASSERT_FALSE(rows.empty());
    // The last row may lie below the visible part of the list, where a tap would miss it. The
    // check above also matters here: with no rows, rows.size() - 1 would wrap round to a huge
    // index.
    static_cast<ui::ListView*>(playtest::findNodes("eqItemListView").at(0))->scrollToBottom(0);
    game.play(fmt::format("run 0.5\n tap eqItemListView/btDo#{}\n gone GemMsgDialog", rows.size() - 1));
    EXPECT_EQ(textOf("ActorMainScene/topMsgPanel/goldLabel"), "777");
}

// A set gem is lit in its own hole, in the piece's dialog and in the rows of the gem dialog alike.
TEST_F(ItemDialogsTest, ASetGemIsLitInItsOwnHole) {
    Piece* sword = Piece::insertEquipmentData(1001, 1, 2);
    sword->mosaicGemData(UserGemDataTable::insertGemData(0));
    UserGemDataTable::insertGemData(1);
    setMoney(0, 10);
    // Expects exactly one highlight under the given list, with the same parent as the gem's
    // button, so a light on the empty hole beside it fails. A failed ASSERT leaves just this
    // lambda, and the test goes on.
    const auto expectLitIn = [](const std::string& holes) {
        const auto lit = playtest::findNodes(holes + "/" + ItemHighlight::kName);
        ASSERT_EQ(lit.size(), 1u) << holes;
        EXPECT_EQ(lit[0]->getParent(), playtest::findNodes(holes + "/gemButton").at(0)->getParent()) << holes;
    };

    openHeroScreen();
    game.play("tap backPackPanel/gemButton\n until GemMsgDialog/eqItemListView/gemButton");
    // The worn pieces come first.
    static_cast<ui::ListView*>(playtest::findNodes("eqItemListView").at(0))->scrollToBottom(0);
    game.play("run 0.5\n tap eqItemListView/gemButton\n until GemMsgDialog#1");
    expectLitIn("eqItemListView/gemListView");
    game.play("tap GemMsgDialog#1/btClose\n gone GemMsgDialog#1\n tap GemMsgDialog/btClose\n gone GemMsgDialog");

    game.play("tap btItemBox_0\n tap EquipmentMsgDialog/gemButton\n until GemMsgDialog");
    expectLitIn("EquipmentMsgDialog/gemListView");
    // On a set gem this button takes the gem out for 10 ingots, which is why the test starts with
    // that sum.
    game.play("tap GemMsgDialog/btSell\n gone GemMsgDialog 1");
    // Only the sparks round the piece's own picture are left.
    const Node* picture = playtest::findNodes("EquipmentMsgDialog/imgIconBox").at(0);
    for (const Node* lit : playtest::findNodes("EquipmentMsgDialog/" + std::string(ItemHighlight::kName))) {
        // Climbs from the highlight towards the root. If the picture is not met on the way, above
        // ends as null, and the light belongs to some other part of the dialog.
        const Node* above = lit;
        while (above && above != picture) above = above->getParent();
        EXPECT_TRUE(above) << "lit at " << lit->getWorldBox().origin.x << ", " << lit->getWorldBox().origin.y;
    }
}

TEST_F(ItemDialogsTest, ARefusedPieceLiftsTheWearSpotlight) {
    Piece::insertEquipmentData(1002, 1, 0);
    Piece::insertEquipmentData(2000, 1, 0);
    // Brings back the wearing guide that the fixture switched off. The first piece asks for a
    // higher level than the hero has and the second belongs to the other hero, so btInstall
    // refuses them for different reasons.
    game.play("set isFinishEquipmentOpt false");
    openFirstItem();
    expectRefusal("until imgLocalTip\n tap btInstall", "英雄等级不足");
    game.play("gone imgLocalTip 0\n tap EquipmentMsgDialog/btClose\n tap btItemBox_1");
    expectRefusal("tap btInstall", "灵寒的装备");
    game.play("tap EquipmentMsgDialog/btClose");
}

TEST_F(ItemDialogsTest, TheStrengtheningGuideLeadsToUpgradeThenToClose) {
    UserPropsDataTable::setStock(500, 2);
    game.play("set qianghuaTeachID 0");
    openHeroScreen();
    // The key goes from 0 to 2 when the worn piece's dialog opens and to 3 once the upgrade is
    // done. From then on btUpgrade cannot be reached, and the guide leads on to btClose.
    game.play(R"(tap btActorEq_0
                 until EquipmentMsgDialog/imgLocalTip
                 expect-default qianghuaTeachID 2
                 tap btUpgrade
                 until text=Lv.2
                 expect-default qianghuaTeachID 3)");
    EXPECT_FALSE(playtest::isReachable(*playtest::findNodes("btUpgrade").at(0)));
    game.play("tap EquipmentMsgDialog/btClose\n until ActorMainScene/imgLocalTip\n tap btClose");
}

// A growing piece has no upgrade button, so the lesson waits for a piece that has one.
TEST_F(ItemDialogsTest, TheStrengtheningGuideWaitsForAPieceWithAnUpgradeButton) {
    Piece::insertEquipmentData(1005, 1, 0);
    Piece::insertEquipmentData(1000, 1, 0);
    game.play("set qianghuaTeachID 1");
    openFirstItem();
    // The growing piece must leave the key at 1, so that the lesson is not used up on it; the
    // second piece then takes it to 2. The box numbers follow the order of insertion.
    game.play(R"(gone btUpgrade 0
                 gone EquipmentMsgDialog/imgLocalTip 0
                 expect-default qianghuaTeachID 1
                 tap EquipmentMsgDialog/btClose
                 gone EquipmentMsgDialog
                 tap btItemBox_1
                 until EquipmentMsgDialog/imgLocalTip
                 expect-default qianghuaTeachID 2)");
}

// The strengthening lesson and the wearing lesson can both stand; pressing the first leaves the second.
TEST_F(ItemDialogsTest, BothLessonsOfAPieceStandTogether) {
    Piece::insertEquipmentData(1000, 1, 0);
    UserPropsDataTable::setStock(500, 2);
    setMoney(1000, 0);
    game.play("set qianghuaTeachID 1\n set isFinishEquipmentOpt false");
    openFirstItem();
    // Looks the pointers up anew on each call, because pressing the upgrade removes one of them
    // and a kept list would still hold it.
    const auto pointers = [] { return playtest::findNodes("EquipmentMsgDialog/imgLocalTip"); };
    const auto pointsAt = [](const Node* pointer, const std::string& button) {
        return std::abs(pointer->getPositionX() - playtest::findNodes(button).at(0)->getPositionX()) < 1;
    };
    game.play("run 0.1");
    ASSERT_EQ(pointers().size(), 2u);
    EXPECT_TRUE(pointsAt(pointers()[0], "EquipmentMsgDialog/btUpgrade"));
    EXPECT_TRUE(pointsAt(pointers()[1], "EquipmentMsgDialog/btInstall"));
    EXPECT_EQ(pointers()[0]->getGlobalZOrder(), 0) << "the hand stays under the lit button";
    game.play("tap btUpgrade\n until text=Lv.2");
    ASSERT_EQ(pointers().size(), 1u);
    EXPECT_TRUE(pointsAt(pointers()[0], "EquipmentMsgDialog/btInstall"));
    // The key rests at 2 here, unlike the lesson started from 0, where the same press moves it on
    // to 3.
    game.play("expect-default qianghuaTeachID 2\n tap btInstall\n gone EquipmentMsgDialog");
}

// A press in the middle of the guide's beat leaves the button at rest, not swollen and tinted.
TEST_F(ItemDialogsTest, TheUpgradeButtonComesToRestWhenPressed) {
    Piece::insertEquipmentData(1000, 1, 0);
    UserPropsDataTable::setStock(500, 2);
    setMoney(1000, 0);
    game.play("set qianghuaTeachID 1");
    openFirstItem();
    auto* button = playtest::findNodes("EquipmentMsgDialog/btUpgrade").at(0);
    // The moment of the beat is not known, so time goes forward in steps of 0.02 until the button
    // has swollen past 1.05, or about 3 seconds have gone. Pressing a button at rest would prove
    // nothing.
    for (float waited = 0; button->getScaleX() < 1.05f && waited < 3; waited += 0.02f) game.run(0.02f);
    ASSERT_GT(button->getScaleX(), 1.05f) << "the guide makes it beat";
    game.play("tap btUpgrade");
    EXPECT_EQ(button->getNumberOfRunningActions(), 0);
    EXPECT_EQ(button->getScaleX(), 1);
    EXPECT_EQ(button->getColor(), colors::kWhite);
    game.play("until text=Lv.2\n tap EquipmentMsgDialog/btClose");
}

// The costume reads MAX at 11 but Lv.12 one level on, so the word belongs to that one level and
// does not mark an end. Piece 1005 shows its number even at 11.
TEST_F(ItemDialogsTest, TheTitleSaysMaxAtLevelElevenUnlessThePieceGrows) {
    const struct {
        int eqID, level;
        const char* title;
    } cases[] = {{1000, 11, "Lv.MAX"}, {10000, 11, "Lv.MAX"}, {10000, 12, "Lv.12"}, {1005, 11, "Lv.11"}};
    Node* host = playtest::findNodes("LoginScene").at(0);
    for (const auto& [eqID, level, title] : cases) {
        Node* box = createItemBox(80);
        host->addChild(box);
        auto* icon = EquipmentButton::createButton(box, Piece::createPreview(eqID, level), 1, nullptr, {80, 80}, false);
        EquipmentMsgDialog::createDialog(host, icon, false)->show(host);
        game.run(0.1f);
        const std::string shown = textOf("EquipmentMsgDialog/titleBitmapFontLabel");
        EXPECT_TRUE(shown.ends_with(std::string(" - ") + title)) << eqID << " at " << level << ": " << shown;
        game.play("tap EquipmentMsgDialog/btClose\n gone EquipmentMsgDialog");
    }
}

// Two to a row from the top of the panel, the extra part just after its value.
TEST_F(ItemDialogsTest, AttributesFillThePanelFromTheTop) {
    Piece::insertEquipmentData(10001, 1, 0, {{"addHpValue", 40.0f}});
    openFirstItem();
    const auto& lines = playtest::findNodes("EquipmentMsgDialog/attrPanel")[0]->getChildren();
    // Seven values and one extra part: x alternates between 16 and 256, and y drops by 32 a row
    // from 76. The 0 in the second entry is a placeholder, since that x depends on the width of
    // the first line and is checked separately.
    const std::vector<Vec2> expected{{16, 76}, {0, 76}, {256, 76}, {16, 44}, {256, 44}, {16, 12}, {256, 12}, {16, -20}};
    ASSERT_EQ(lines.size(), expected.size());
    EXPECT_EQ(lines[1]->getPositionX(), lines[0]->getContentSize().width * 0.9f + 10) << "the extra part";
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i != 1) {
            EXPECT_EQ(lines[i]->getPositionX(), expected[i].x) << i;
        }
        EXPECT_EQ(lines[i]->getPositionY(), expected[i].y) << i;
        EXPECT_EQ(lines[i]->getLocalZOrder(), 6) << i;
    }
}

// The fixture above has already switched the strengthening and wearing guides off, so an
// imgLocalTip seen in these tests belongs to the rank-up guide.
class RankUpGuideTest : public ItemDialogsTest {
protected:
    void openClothes(int level, int gold) {
        Piece::insertEquipmentData(1100, level, 0);
        UserPropsDataTable::setStock(500, 6);
        UserPropsDataTable::setStock(506, 1);
        setMoney(gold, 0);
        openHeroScreen();
        UserDataTable::player()->setStageID(4);
        game.play("tap btItemBox_0");
    }
};

TEST_F(RankUpGuideTest, PointsUntilTheTopLevel) {
    // The 3000 gold must cover both steps; the one from level 10 takes 2000 of it, which the next
    // test misses by one. The pointer shows at level 10 and is gone at 11.
    openClothes(9, 3000);
    game.play(R"(tap btUpgrade
                 until text=Lv.10
                 until imgLocalTip 0
                 tap btUpgrade
                 until text=Lv.MAX
                 gone imgLocalTip 0
                 expect-default isFinishShengJieOpt true
                 tap EquipmentMsgDialog/btClose)");
}

TEST_F(RankUpGuideTest, EndsWhenGoldRunsOut) {
    openClothes(10, 1999);
    // The press fails for want of one gold, yet the guide counts as finished, so it does not hold
    // the player at an upgrade that cannot be paid for.
    game.play("until imgLocalTip\n tap btUpgrade\n gone imgLocalTip 0\n expect-default isFinishShengJieOpt true");
    EXPECT_FALSE(playtest::isReachable(*playtest::findNodes("btUpgrade").at(0))) << "it lies under the exchange";
}

TEST_F(RankUpGuideTest, DoesNotStartOnAPieceAtTheTop) {
    openClothes(11, 0);
    game.play("gone imgLocalTip 0\n tap EquipmentMsgDialog/btClose");
}

TEST_F(ItemDialogsTest, AVxPieceTakesOnlyPlainPiecesAtTheTopLevel) {
    for (const int eqID : {1004, 1104, 1204, 1304}) Piece::insertEquipmentData(eqID, 11, 0);
    // Four slots have their piece at level 11 and the fifth has one at 10, which does not count.
    // That is the whole shortage, since the same stones are enough at the end.
    Piece::insertEquipmentData(1404, 10, 0);
    UserPropsDataTable::setStock(504, 20);
    UserPropsDataTable::setStock(510, 5);
    openHeroScreen();
    // An open dialog would not take in a piece added since, so each change needs a new one. On the
    // first call there is no old dialog to close.
    const auto reopen = [this] {
        if (playtest::isShowing("VxEqMsgDialog")) game.play("tap VxEqMsgDialog/btClose");
        VxEqMsgDialog::createDialog(screen, kHeroOne, 0)->show(screen);
    };
    reopen();
    expectRefusal("tap VxEqMsgDialog/btDo", "材料不足");
    game.play("tap needEqimgIconBox_5\n until text=“魔焰强化石”可在第五章");

    // The level is right, but the bonus of 3 makes this more than a plain piece, so it is refused
    // rather than used up.
    Piece::insertEquipmentData(1404, 11, 0, {{"addMissValue", 3.0f}});
    reopen();
    expectRefusal("tap VxEqMsgDialog/btDo", "极品装备");

    Piece::insertEquipmentData(1404, 11, 0);
    reopen();
    game.play("tap VxEqMsgDialog/btDo\n gone VxEqMsgDialog");
    // The plain piece at level 11 is used up with the other four. Left are level 10 without a
    // bonus, 10 + 0 = 10.0, and level 11 with its bonus, 11 + 3 = 14.0.
    EXPECT_EQ(game.sql("select level + addMissValue from userequipmentdata where eqLevelID = 4 order by id"),
              (std::vector<std::string>{"10.0", "14.0"}));
    reopen();
    game.play("until activationedBitmapFontLabel\n gone VxEqMsgDialog/btDo 0");
}

// The materials are counted when the dialog opens; a piece that has gone since then is simply not taken.
TEST_F(ItemDialogsTest, AVxPieceUnlocksWithoutASlotsPieceThatHasGone) {
    for (const int eqID : {1004, 1104, 1204, 1304, 1404}) Piece::insertEquipmentData(eqID, 11, 0);
    UserPropsDataTable::setStock(504, 20);
    UserPropsDataTable::setStock(510, 5);
    openHeroScreen();
    VxEqMsgDialog::createDialog(screen, kHeroOne, 0)->show(screen);
    game.run(0.5f);
    Piece::removeEquipmentData(
        Piece::findRows([](const auto& piece) { return piece.getEqID() == 1404; }).at(0)->getID());
    game.play("tap VxEqMsgDialog/btDo\n gone VxEqMsgDialog");
    // An empty result shows that the other four pieces were still taken and that the missing fifth
    // did not stop the unlock halfway.
    EXPECT_TRUE(game.sql("select id from userequipmentdata where eqLevelID = 4").empty());
}

}  // namespace
}  // namespace zeko
