/*
 * Checks how item icons look and behave in their boxes, along with the rules for upgrade prices,
 * growing pieces and payment. Where an icon is tested, a preview item is put into a box on the
 * title scene, and the box's children are then read by name or by picture. The highlight tests
 * follow particle emitters instead, each held by a tagged node, and count those still active. Some
 * changes take effect a frame later, so those tests run the game on before they look.
 */
#include <gtest/gtest.h>

#include "data/Tables.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/ui/Widgets.h"
#include "hero/EquipmentRules.h"
#include "hero/ItemButtons.h"
#include "hero/ItemEffectBox.h"
#include "support/Playtest.h"
#include "ui/Payment.h"

namespace zeko {
namespace {

class ItemIconsTest : public testing::Test {
protected:
    ItemIconsTest() {
        game.play("include saves/title.play");
        host = playtest::findNodes("LoginScene").at(0);
    }

    // Each box stands in the centre, in front of the title scene, where a tap on its middle
    // reaches the icon. Boxes left in place by one test lie on top of each other.
    Node* newBox() {
        Node* box = createItemBox(80);
        box->setPosition(kDesignCenter);
        host->addChild(box, 100);
        return box;
    }

    static std::string countIn(const Node* box) {
        const Node* digits = box->getChildByName("countTextAtlas");
        return digits ? digits->getShownText() : "";
    }

    /// Where the emitters that still emit are, seen from the highlight's centre.
    static std::vector<Vec2> emittersOf(const Node* highlight) {
        std::vector<Vec2> places;
        for (const Node* holder : highlight->getChildren()) {
            // Each holder must have its emitter as its first child. An emitter that has stopped
            // can stay in the tree for a while, so inactive ones are passed over.
            const auto* emitter = dynamic_cast<ParticleSystem*>(holder->getChildren().at(0).get());
            // The emitter's position is in the scaled space of its holder: 32 in a holder scaled
            // by 1.25 lies 40 from the centre.
            if (emitter->isActive()) places.push_back(emitter->getPosition() * holder->getScale());
        }
        return places;
    }

    Playtest game;
    Node* host = nullptr;
};

// In these cases the last digit of the ID picks the material, and level 10 moves worn pieces to
// another set: 1101 at level 5 takes prop 501, 1002 at level 10 takes 508. A costume at level 3
// costs 3 * 10 = 30 ingots and (3 + 1) * 10 = 40 of its material.
TEST_F(ItemIconsTest, UpgradeCostsFollowGradeAndLevel) {
    const struct {
        int eqID, level;
        UpgradeCost cost;
    } cases[] = {
        {1000, 1, {kPayGold, 500, 500, 2}},        {1101, 4, {kPayGold, 1500, 501, 3}},
        {1101, 5, {kPayGold, 2000, 501, 4}},       {2204, 9, {kPayGold, 5000, 504, 6}},
        {1002, 10, {kPayGold, 4000, 508, 3}},      {10001, 3, {kPayIngots, 30, 2001, 40}},
        {10000, 10, {kPayIngots, 100, 2000, 110}},
    };
    for (const auto& [eqID, level, cost] : cases) {
        EXPECT_EQ(upgradeCostOf(*UserEquipmentDataTable::createPreview(eqID, level)), cost) << eqID << " at " << level;
    }
}

// getIsBetter() and the sign are checked apart because they can differ: 1002 would be a gain, but
// the hero's level is too low, so it gets no sign.
TEST_F(ItemIconsTest, TheBetterSignNeedsAGainThatTheHeroCanWear) {
    const struct {
        int eqID, level;
        bool better, sign;
        const char* why;
    } cases[] = {
        {1000, 2, true, true, "a level above the worn sword"},
        {1000, 1, false, false, "the same as the worn sword"},
        {1400, 1, true, true, "for an empty slot"},
        {1002, 1, true, false, "the hero's level is too low"},
        {2000, 9, false, false, "the other hero's"},
    };
    ActorDataTable* hero = ActorDataTable::hero(kHeroOne);
    hero->updateData();
    for (const auto& [eqID, level, better, sign, why] : cases) {
        Node* box = newBox();
        auto* piece = UserEquipmentDataTable::createPreview(eqID, level);
        EXPECT_EQ(EquipmentButton::createButton(box, piece, 1, hero, {80, 80}, false)->getIsBetter(), better) << why;
        EXPECT_EQ(box->getChildByName("imgBetterSign") != nullptr, sign) << why;
    }
}

// The frames of the stars are counted from the first.
TEST_F(ItemIconsTest, ABoxIsDressedByTheLevelAndTheStarsOfItsPiece) {
    // Stars add a frame and, at level 3, a matching backing: seven stars use number 7 - 1 = 6. At
    // level 11 piece 1000 keeps imgUI_eqBox_4 behind its star frame.
    const struct {
        int eqID, level, stars;
        const char *backing, *frame;
    } cases[] = {
        {1000, 3, 0, "ui/actorScene/imgUI_eqBox_0.png", nullptr},
        {1000, 3, 1, "ui/imgQualityFrame/imgUI_iconFrame_0_1.png", "ui/imgQualityFrame/imgUI_iconFrame_0_0.png"},
        {1000, 3, 7, "ui/imgQualityFrame/imgUI_iconFrame_6_1.png", "ui/imgQualityFrame/imgUI_iconFrame_6_0.png"},
        {1000, 11, 2, "ui/actorScene/imgUI_eqBox_4.png", "ui/imgQualityFrame/imgUI_iconFrame_1_0.png"},
        {1005, 11, 0, "ui/actorScene/imgUI_eqBox_3.png", nullptr},
        {10000, 3, 0, "ui/actorScene/imgUI_eqBox_3.png", nullptr},
    };
    const auto picture = [](const std::string& name) { return SpriteFrameCache::instance().get(name); };
    for (const auto& [eqID, level, stars, backing, frame] : cases) {
        auto* box = static_cast<ui::ImageView*>(newBox());
        auto* piece = UserEquipmentDataTable::createPreview(eqID, level);
        piece->setQualityLevel(stars);
        addItemIcon(box, piece, nullptr);
        EXPECT_EQ(box->getRenderer()->getFrame(), picture(backing)) << eqID << " with " << stars;
        const auto* shownFrame = dynamic_cast<ui::ImageView*>(box->getChildByName("imgFrame"));
        EXPECT_EQ(shownFrame ? shownFrame->getRenderer()->getFrame() : nullptr, frame ? picture(frame) : nullptr)
            << eqID << " with " << stars;
    }
}

// The level sits in the lower right corner of its bar, whatever the size of the box.
TEST_F(ItemIconsTest, TheLevelIsWrittenInTheCornerOfItsBar) {
    // In a box of 64 the label is expected at (64, 0) with scale 0.75 * 64 / 80 = 0.6; in a box of
    // 80 the scale is 0.75.
    for (const float side : {64.0f, 80.0f}) {
        Node* box = createItemBox(side);
        host->addChild(box);
        auto* piece = UserEquipmentDataTable::createPreview(1000, 11);
        EquipmentButton::createButton(box, piece, 1, nullptr, {side, side}, false)->addToBox();
        const Node* label = playtest::findNodes("levelLabel").back();
        EXPECT_EQ(label->getShownText(), "【MAX】");
        EXPECT_EQ(label->getPosition(), Vec2(side, 0));
        EXPECT_FLOAT_EQ(label->getScale(), 0.75f * side / 80);
        box->removeFromParent();
    }
}

// The ID stays 1005 throughout, so the sort alone turns the answer.
TEST_F(ItemIconsTest, OnlyWornSortsHaveAGrowingGrade) {
    auto* piece = UserEquipmentDataTable::createPreview(1005, 1);
    EXPECT_TRUE(isGrowthPiece(*piece));
    piece->setEqSortID(10);
    EXPECT_FALSE(isGrowthPiece(*piece));
    piece->setEqSortID(eq_sort::kCostume);
    EXPECT_FALSE(isGrowthPiece(*piece));
}

// A stack of two shows its digits, a single item shows none, and zero empties the box, which is
// checked after a further frame.
TEST_F(ItemIconsTest, AStackCountsDownAndEmptiesOnlyItsOwnBox) {
    Node* box = newBox();
    auto* pills = UserPropsDataTable::createPreview(props::kFirstPill, 2);
    PropsButton* icon = addItemIcon(box, pills, host);
    EXPECT_EQ(countIn(box), "2");
    pills->setCount(1);
    icon->resetButton();
    EXPECT_EQ(countIn(box), "");
    pills->setCount(0);
    icon->resetButton();
    game.frame();
    EXPECT_EQ(box->getChildrenCount(), 0);

    // The backpack may be rebuilt in the very frame in which a stack runs out.
    addItemIcon(box, UserGemDataTable::createPreview(0), host, 0);
    // The icon made with count 0 has gone by the time the frame runs. If its clearing emptied the
    // whole box and not just its own icon, the new 12 would be lost.
    box->removeAllChildren();
    addItemIcon(box, UserGemDataTable::createPreview(1), host, 12);
    game.frame();
    EXPECT_EQ(countIn(box), "12");
}

// A gem's sign stands off by the digits' own width, a props stack's by their drawn width.
TEST_F(ItemIconsTest, TheTimesSignStandsLeftOfTheDigits) {
    const auto gapOf = [](const Node* box) {
        const Node* digits = box->getChildByName("countTextAtlas");
        return digits->getPositionX() - box->getChildByName("imgX")->getPositionX();
    };
    Node* gems = newBox();
    addItemIcon(gems, UserGemDataTable::createPreview(0), host, 12);
    const Node* gemDigits = gems->getChildByName("countTextAtlas");
    EXPECT_FLOAT_EQ(gapOf(gems), gemDigits->getContentSize().width);
    EXPECT_EQ(gemDigits->getPosition(), Vec2(80 - 4, 80 - 26));

    Node* pills = newBox();
    addItemIcon(pills, UserPropsDataTable::createPreview(props::kFirstPill, 12), host);
    const Node* pillDigits = pills->getChildByName("countTextAtlas");
    // The scale of the digits enters the gap here, unlike for gems, so the two kinds of icon
    // cannot share one formula unless their digits are drawn at scale 1.
    EXPECT_FLOAT_EQ(gapOf(pills), pillDigits->getContentSize().width * pillDigits->getScale());
}

TEST_F(ItemIconsTest, APreviewOpensADialogThatOffersNothingAndLeavesNoHighlight) {
    const std::pair<const char*, std::function<void(Node*)>> cases[] = {
        {"EquipmentMsgDialog",
         [&](Node* box) { addItemIcon(box, UserEquipmentDataTable::createPreview(1001, 1), host); }},
        {"GemMsgDialog", [&](Node* box) { addItemIcon(box, UserGemDataTable::createPreview(0), host); }},
        {"PropsMsgDialog", [&](Node* box) { addItemIcon(box, UserPropsDataTable::createPreview(600, 3), host); }},
        {"PetMsgDialog", [&](Node* box) { addItemIcon(box, UserPetDataTable::createPreview(0), host); }},
    };
    // Each box gets a real tap at its centre, so opening, lighting and closing run as they do in
    // play. It is removed at the end because the next box stands on the same spot.
    for (const auto& [dialog, fill] : cases) {
        Node* box = newBox();
        fill(box);
        game.tap(box->getWorldBox().center());
        game.play(fmt::format("until {}", dialog));
        EXPECT_TRUE(box->getChildByName(ItemHighlight::kName)) << dialog;
        for (const char* action : {"btSell", "btInstall", "btUpgrade", "btGemPunch", "btQualityUpgrade", "btNext",
                                   "btActivation", "imgLocalTip"}) {
            EXPECT_FALSE(playtest::isShowing(action)) << action << " in " << dialog;
        }
        game.play(fmt::format("tap {0}/btClose\n gone {0}", dialog));
        EXPECT_FALSE(box->getChildByName(ItemHighlight::kName)) << dialog;
        box->removeFromParent();
    }
}

TEST_F(ItemIconsTest, HighlightsKeepToTheirTrackWhateverTheItemScale) {
    auto* square = ItemEffectBox::createItemEffectBox({84, 44}, 0, 2, 1.25f);
    auto* round = ItemRoundEffectBox::createItemEffectBox(50, 1, 2, 2);
    host->addChild(square);
    host->addChild(round);
    // The track lies 2 inside the given size on each side: 84 / 2 - 2 = 40 and 44 / 2 - 2 = 20.
    // The two emitters start at opposite corners.
    EXPECT_EQ(emittersOf(square), (std::vector<Vec2>{{-40, -20}, {40, 20}}));
    game.run(0.1f);
    EXPECT_NEAR(emittersOf(square).at(0).y, -20 + 22.5f, 4) << "up the left edge";

    for (int frame = 0; frame < 300; ++frame) {
        game.frame();
        ASSERT_EQ(emittersOf(square).size(), 2u);
        // The larger of the two differences is 0 on the track, negative inside it and positive
        // outside: (40, 5) gives max(0, -15) = 0.
        for (const Vec2 at : emittersOf(square))
            ASSERT_NEAR(std::max(std::abs(at.x) - 40, std::abs(at.y) - 20), 0, 0.01f);
        for (const Vec2 at : emittersOf(round)) ASSERT_NEAR(at.length(), 50, 0.01f);
    }
    EXPECT_LT(square->getChildrenCount(), 14) << "spent emitters leave";
}

// Each emitter's holder is tagged with the side that it runs along, and a turned corner hands the next side on.
TEST_F(ItemIconsTest, AHighlightsHoldersAreTaggedWithTheirSides) {
    const auto sidesOf = [](const Node* highlight) {
        std::vector<int> sides;
        for (const Node* holder : highlight->getChildren()) {
            const auto* emitter = dynamic_cast<ParticleSystem*>(holder->getChildren().at(0).get());
            if (emitter->isActive()) sides.push_back(holder->getTag());
        }
        return sides;
    };
    auto* four = ItemEffectBox::createItemEffectBox({80, 80}, 1, 4, 1.25f);
    auto* two = ItemEffectBox::createItemEffectBox({84, 44}, 0, 2, 1);
    host->addChild(four);
    host->addChild(two);
    EXPECT_EQ(sidesOf(four), (std::vector<int>{0, 1, 2, 3}));
    // The two emitters start on opposite sides, each 44 - 4 = 40 long, so the 45 points run below
    // carry both past a corner, from 0 to 1 and from 2 to 3.
    EXPECT_EQ(sidesOf(two), (std::vector<int>{0, 2}));
    game.run(0.25f);  // 45 points: both have passed their first corner
    EXPECT_EQ(sidesOf(two), (std::vector<int>{1, 3}));
}

// A float holds each whole number exactly only up to 16,777,216. A balance of 20,000,001 worked
// out in floats would lose its last unit, while the exact result of paying 100 is 19,999,901.
TEST_F(ItemIconsTest, PayingIsExactOnLargeBalances) {
    UserDataTable* player = UserDataTable::player();
    player->setGoldValue(20'000'001);
    EXPECT_TRUE(pay(kPayGold, 100.0f, host));
    EXPECT_EQ(player->getGoldValue(), 19'999'901);
    // One more than the balance, so it is refused. The next line then pays the full balance, which
    // shows that the refusal took nothing.
    EXPECT_FALSE(pay(kPayGold, 19'999'902, host));
    EXPECT_TRUE(payGold(19'999'901, host));
    EXPECT_EQ(player->getGoldValue(), 0);
}

}  // namespace
}  // namespace zeko
