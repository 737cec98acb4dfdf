/*
 * Checks how table rows become the numbers of equipment and heroes: growth by level and quality,
 * gems in holes, comparisons, hero totals, sets and experience. The tests build their rows through
 * a few helpers, then compare getters with figures worked out by hand. A definition is added
 * before the piece that refers to it. Pieces and heroes hold computed values, so updateData runs
 * after a change to the rows they draw on; the fixture's accessor does that on each call.
 */
#include <climits>

#include <gtest/gtest.h>

#include "data/Tables.h"

namespace zeko {
namespace {

/// Defines a kind of equipment with the values given and answers its id.
int defineEquipment(int sort, int grade, RowMap values = {}, int heroID = kHeroOne) {
    // The id follows from the row count, so kinds defined one after another get different ids,
    // starting at 1 in an empty table.
    const int eqID = EquipmentBaseDataTable::getRowCount() + 1;
    values.insert({{"eqID", eqID}, {"eqSortID", sort}, {"eqLevelID", grade}, {"canUseHeroID", heroID}});
    EquipmentBaseDataTable::addData(values);
    return eqID;
}

UserEquipmentDataTable* own(int eqID, int level, RowMap columns = {}) {
    // Read before the row is added, because the new row lands at this position. The id is one
    // higher, so the first piece has id 1.
    const int position = UserEquipmentDataTable::getRowCount();
    // Without a usedHeroID among the columns the piece counts as worn by kHeroOne, so the hero
    // tests need no separate step to put it on.
    columns.insert({{"id", position + 1}, {"eqID", eqID}, {"level", level}, {"usedHeroID", kHeroOne}});
    UserEquipmentDataTable::addData(columns);
    return UserEquipmentDataTable::getRow(position);
}

void setGem(UserEquipmentDataTable* piece, GemEffect effect, float percent) {
    const int gemID = GemBaseDataTable::getRowCount();
    GemBaseDataTable::addData(
        {{"gemID", gemID}, {"specialResistanceType", int(effect)}, {"specialResistancePercent", percent}});
    // The gem is tied to the piece only through usedEqDataID. Both gem rows must therefore exist
    // before the piece recomputes on the next line.
    UserGemDataTable::addData({{"gemID", gemID}, {"usedEqDataID", piece->getID()}});
    piece->updateData();
}

TEST(Equipment, GrowsWithLevelAndQuality) {
    const int eqID = defineEquipment(
        0, 1,
        {{"hpValue", 100}, {"hitValue", 10}, {"restoreHPValue", 3}, {"sellValue", 7}, {"needProficiencyValue", 120}});
    // At level 15 the attributes show nine growth steps: 100 + 9 * 8 = 172 and 10 + 9 * 2.5 =
    // 32.5. Selling value and proficiency count the full level: 7 * 15 = 105 and 120 + 14 * 100 =
    // 1520. The miss value has no column and stays 0.
    const auto* drop = EquipmentBaseDataTable::findDataByEqID(eqID)->getUpdateData(15);
    EXPECT_FLOAT_EQ(drop->getHPValue(), 172);
    EXPECT_EQ(std::pair(drop->getHitValue(), drop->getMissValue()), std::pair(32.5f, 0.f));
    EXPECT_EQ(std::tuple(drop->getLevel(), drop->getSellValue(), drop->getNeedProficiencyValue()),
              std::tuple(15, 105, 1520));

    // Level 6 gives (100 + 5 * 8) * 1.9 = 266, where 1.9 is the factor of quality 2. The extra 10
    // HP count as 14 at this level, while the extra 3 hit are added unchanged.
    const auto* piece = own(eqID, 6, {{"qualityLevel", 2}, {"addHpValue", 10}, {"addHitValue", 3}});
    EXPECT_FLOAT_EQ(piece->getHPValue(), 266);
    EXPECT_FLOAT_EQ(piece->getResultHPValue(), 266 + 14);
    EXPECT_FLOAT_EQ(piece->getResultHitValue(), 22.5f * 1.9f + 3);
    EXPECT_EQ(piece->getResultRestoreHPValue(), 3);
    EXPECT_EQ(piece->getNeedQualityPropsCount(), 60);
    EXPECT_TRUE(piece->getIsBestQuality());

    // Both numbers lie above their limits: level 14 is held at 11, so the piece sells for 7 * 11 =
    // 77, and quality 9 is held at 7.
    const auto* overfull = own(eqID, 14, {{"qualityLevel", 9}});
    EXPECT_FLOAT_EQ(overfull->getHPValue(), 172 * 5.05f);
    EXPECT_EQ(std::tuple(overfull->getLevel(), overfull->getSellValue(), overfull->getQualityLevel()),
              std::tuple(11, 77, 7));
}

TEST(Equipment, GrowingPiecesAndCostumesPassLevel11InPreviewsToo) {
    const int growing = defineEquipment(0, 5, {{"hpValue", 100}, {"needProficiencyValue", 120}});
    EXPECT_EQ(UserEquipmentDataTable::createPreview(growing, 4)->getNeedProficiencyValue(), 90);
    EXPECT_EQ(UserEquipmentDataTable::createPreview(growing, 30)->getNeedProficiencyValue(), 1570);
    // A piece of grade 5 and a costume of grade 1 grow alike, and past level 11: 100 + 29 * 25 =
    // 825 at level 30.
    for (const int eqID : {growing, defineEquipment(eq_sort::kCostume, 1, {{"hpValue", 100}})}) {
        EXPECT_EQ(UserEquipmentDataTable::createPreview(eqID, 30)->getHPValue(), 825);
    }

    // The recorder has to exist before the piece is made. A costume of grade 2 keeps its base of
    // 100 HP and reports an error instead of growing.
    ErrorRecorder errors;
    EXPECT_EQ(own(defineEquipment(eq_sort::kCostume, 2, {{"hpValue", 100}}), 5)->getHPValue(), 100);
    EXPECT_TRUE(errors.contains("costume 2"));
}

TEST(Equipment, CountsOnlyTheGemsThatFitItsHoles) {
    auto* piece = own(defineEquipment(0, 0), 1, {{"holeCount", 2}});
    // Three gems go into two holes, so the last one must count nowhere. Two gems of 2.5 give 4
    // rather than 5, which fits dropping each fraction before the sum.
    for (int gem = 0; gem < 3; ++gem) setGem(piece, GemEffect::DamageResistance, 2.5f);
    EXPECT_EQ(piece->getDamageResistancePercent(), 4);
    EXPECT_EQ(piece->getOverHoleCount(), 0);
    EXPECT_EQ(piece->getGemList().size(), 2u);
}

TEST(Equipment, IsBetterOnlyInWhatItsHeroUses) {
    for (const int heroID : {kHeroOne, kHeroTwo}) {
        // Both pieces are worn by kHeroOne in either round; what changes is canUseHeroID. The same
        // lead of 9 over 5 in sAttackValue makes a piece better only for kHeroTwo.
        const auto* worn = own(defineEquipment(0, 0, {{"sAttackValue", 5}}, heroID), 1);
        const auto* found = own(defineEquipment(0, 0, {{"sAttackValue", 9}}, heroID), 1);
        EXPECT_EQ(found->isBetterEquipment(worn), heroID == kHeroTwo);
        EXPECT_FALSE(found->isBetterEquipment(found));
        EXPECT_FALSE(found->isBetterEquipment(nullptr));
        EXPECT_FALSE(found->isBetterEquipment(own(defineEquipment(1, 0, {}, heroID), 1)));
        // The contrast is a difference, 9 - 5 = 4. Against nothing the whole 9 is gained, and
        // against the piece itself the whole 9 is lost.
        EXPECT_EQ(found->getContrastOtherEquipment(worn)->getSAttackValue(), 4);
        EXPECT_EQ(found->getContrastOtherEquipment(found)->getSAttackValue(), -9);
        EXPECT_EQ(found->getContrastOtherEquipment(nullptr)->getSAttackValue(), 9);
    }
}

class HeroTest : public testing::Test {
protected:
    HeroTest() {
        // Each hero gets a base row and a hero row in the same pass, so both tables keep the same
        // order.
        for (const int heroID : {kHeroOne, kHeroTwo, kTutorialHero}) {
            ActorBaseDataTable::addData({{"hpValue", 333},
                                         {"mpValue", 50},
                                         {"pAttackValue", 20},
                                         {"hitValue", 100},
                                         {"restoreHPValue", 4},
                                         {"attackSpeedValue", 200},
                                         {"weakPercentValue", 1}});
            ActorDataTable::addData({{"heroID", heroID}, {"level", 1}});
        }
    }

    // Recomputes on each call, so the row returned reflects the tables as they are now. Level 0
    // stands for keeping the present level.
    static ActorDataTable& hero(int heroID = kHeroOne, int level = 0) {
        ActorDataTable& row = *ActorDataTable::hero(heroID);
        if (level > 0) row.setLevel(level);
        row.updateData();
        return row;
    }
};

TEST_F(HeroTest, EachGrowsInHisOwnWay) {
    // 333 * 1.2 is 399.6, and the fraction is dropped.
    EXPECT_EQ(hero(kHeroOne, 2).getHPValue(), 399);
    // Three levels above the first add 3 * 5 MP here and 3 * 10 for kHeroTwo. Both heroes stay at
    // level 4 for the next checks, where 3 * 0.06 makes the 0.18.
    EXPECT_EQ(hero(kHeroOne, 4).getMPValue(), 65);
    EXPECT_EQ(hero(kHeroTwo, 4).getMPValue(), 80);
    EXPECT_FLOAT_EQ(hero(kHeroOne).getHitValue(), 100.18f);
    EXPECT_FLOAT_EQ(hero(kHeroTwo).getMissValue(), 0.18f);
    // The base row says 200, but attack speed stops at 150.
    EXPECT_EQ(hero().getAttackSpeedValue(), 150);
    // The level goes back to 1 first, since the formula uses the ungrown base values. The two
    // heroes weigh HP, MP and attack differently.
    EXPECT_EQ(hero(kHeroOne, 1).getFightingValue(), int(333 * 0.5 + 50 * 0.25 + 20 * 5 + 100 * 10));
    EXPECT_EQ(hero(kHeroTwo, 1).getFightingValue(), int(333 * 0.25 + 50 * 0.5 + 20 * 2.5 + 100 * 10));
    EXPECT_EQ(hero(kTutorialHero).getFightingValue(), 0);
}

TEST_F(HeroTest, TotalsAddPillsEquipmentGemsPetAndPassivesInOrder) {
    // A base weak percentage of 1 reads as 0 on its own. With the pet's 2 added below, the total
    // is 3.
    EXPECT_EQ(std::pair(hero().getRestoreHPValue(), hero().getWeakPercentValue()), std::pair(4, 0.f));

    // Each fraction is cut before adding: 10.9 and 5.9 bring 10 + 5, not the 16 that cutting their
    // sum would give.
    hero().setAddHpValue(10.9f);
    auto* weapon = own(defineEquipment(eq_sort::kWeapon, 4), 11, {{"holeCount", 2}});
    auto* ring =
        own(defineEquipment(eq_sort::kHitItem, 0, {{"hpValue", 5.9f}, {"hitValue", 20}}), 1, {{"holeCount", 1}});
    own(defineEquipment(eq_sort::kHead, 0, {{"hpValue", 1000}}), 1, {{"usedHeroID", kNoHero}});
    setGem(weapon, GemEffect::NegativeResistance, 6);
    setGem(weapon, GemEffect::Vampire, 2);
    setGem(ring, GemEffect::Vampire, 2.5f);
    PetBaseDataTable::addData({{"weakPercentValue", 2}, {"critPercentValue", 5}});
    UserPetDataTable::addData({{"usedHeroID", kHeroOne}});
    ActorSkillDataTable::addData({{"skillID", 0}, {"level", 2}});
    ActorSkillDataTable::addData({{"skillID", 2}, {"level", 3}});

    const ActorDataTable& warrior = hero();
    EXPECT_EQ(warrior.getHPValue(), 333 + 10 + 5 + 1000);
    // The factor 1.3 applies to the hero's own 100 only; the ring's 20 and the further 190 are
    // added after it, which makes 340.
    EXPECT_FLOAT_EQ(warrior.getHitValue(), 100 * 1.3f + 20 + 190);
    EXPECT_FLOAT_EQ(warrior.getCritPercentValue(), 5.34f);
    EXPECT_EQ(warrior.getWeakPercentValue(), 3);
    EXPECT_EQ(warrior.getVampirePercent(), 3);
    EXPECT_EQ(warrior.getRestoreHPValue(), 0);
    EXPECT_EQ(warrior.getFightingValue(), int(1348 * 0.5 + 50 * 0.25 + 20 * 5 + 340 * 10 + 3 * 10 + 6 * 5));
    EXPECT_EQ(hero(kHeroTwo).getHPValue(), 333);

    // One level below 11 the weapon no longer brings the factor 1.3, so the total falls from 340
    // to 310.
    weapon->setLevel(10);
    EXPECT_FLOAT_EQ(hero().getHitValue(), 100 + 20 + 190);
}

TEST_F(HeroTest, FivePiecesOfOneGradeFromLevel8MakeASet) {
    const auto set = [] {
        return std::tuple(hero().getTalentEqLevelID(), hero().getTalentEqCount(), hero().getTalentEqLevel());
    };
    for (int sort = 0; sort < 4; ++sort) own(defineEquipment(sort, 3), 9);
    EXPECT_EQ(set(), std::tuple(-1, 0, 1));
    // Five pieces of one grade are not enough while one of them is at level 7. Raised to 8 it
    // completes the set, whose level is that of the lowest piece, not the 9 of the others.
    auto* fifth = own(defineEquipment(4, 3), 7);
    EXPECT_EQ(set(), std::tuple(-1, 0, 1));
    fifth->setLevel(8);
    EXPECT_EQ(set(), std::tuple(3, 5, 8));
    // The earlier five stay worn, so two grades now qualify and the higher one is reported. The
    // set's level stops at 15 although the pieces were made with 40.
    for (int sort = 0; sort < 5; ++sort) own(defineEquipment(sort, 5), 40);
    EXPECT_EQ(set(), std::tuple(5, 5, 15));
}

TEST_F(HeroTest, ExperienceCarriesOverLevels) {
    // Leaving level n costs 15 * n * (n + 1): 30 from level 1 and 90 from level 2, so 120 ends
    // exactly on level 3. A negative gain changes nothing. At 9999 nothing is kept, but what is
    // left over on arriving there stays.
    const struct {
        int from, gain, level, left;
    } cases[] = {{1, -5, 1, 0},     {1, 29, 1, 29}, {1, 30, 2, 0},
                 {1, 100, 2, 70},   {1, 120, 3, 0}, {9998, INT_MAX, 9999, INT_MAX - 15 * 9998 * 9999},
                 {9999, 5, 9999, 0}};
    for (const auto& [from, gain, level, left] : cases) {
        // Clears what the previous case left over, since all cases share one hero row.
        hero(kHeroOne, from).setExpValue(0);
        ActorDataTable::addActorExp(kHeroOne, gain);
        EXPECT_EQ(std::pair(hero().getLevel(), hero().getExpValue()), std::pair(level, left)) << gain;
    }
}

TEST_F(HeroTest, LevelAchievementsCountTheWeakerHero) {
    UserDataTable::addData({});
    TaskDataTable::addData({{"taskType", task::kAchievement}, {"needProgressValue", 50}});
    UserTaskDataTable::addData({{"taskType", task::kAchievement}});
    hero(kHeroOne, 7);
    hero(kHeroTwo, 12);
    // 100 is too little for either hero to rise, so the achievement does not move. It would lift
    // kTutorialHero past level 1, which shows that this hero receives none.
    ActorDataTable::addAllActorExp(100);
    EXPECT_EQ(UserTaskDataTable::getRow(0)->getProgressValue(), 0);
    EXPECT_EQ(hero(kTutorialHero).getLevel(), 1);
    // Exactly the cost of going from 12 to 13. Rising triggers the count, which takes the lower
    // level of the two heroes, 7.
    ActorDataTable::addActorExp(kHeroTwo, 15 * 12 * 13);
    EXPECT_EQ(UserTaskDataTable::getRow(0)->getProgressValue(), 7);
}

}  // namespace
}  // namespace zeko
