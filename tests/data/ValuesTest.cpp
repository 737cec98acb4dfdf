/*
 * Checks the values below the save and the screen: hidden integers, text turned into numbers,
 * reward lists, and the growth of enemies, bosses, stages, skills and pets. Most tests feed a few
 * columns to a table type and compare its getters with results worked out by hand. Where growth
 * depends on a base row, that row is added first, because the values are computed from it.
 */
#include <climits>
#include <cstring>
#include <ctime>

#include <gtest/gtest.h>

#include "data/Tables.h"

namespace zeko {
namespace {

// Copies the raw storage, so a test can see what lies in memory rather than what the conversion to
// int answers.
std::array<int, 4> wordsOf(const EncryptInteger& number) {
    std::array<int, 4> words;
    static_assert(sizeof words == sizeof number);
    std::memcpy(words.data(), static_cast<const void*>(&number), sizeof words);
    return words;
}

TEST(EncryptInteger, ReadsBackExactlyAndHidesItsValue) {
    for (const int value : {INT_MIN, INT_MAX, static_cast<int>(std::time(nullptr))})
        EXPECT_EQ(int(EncryptInteger(value)), value);
    // Two equal numbers must differ in memory, even when one is copied from the other, and none of
    // the four words may equal the plain value. The copy is therefore a real object and not a
    // reference.
    for (const int value : {0, 1, -1, 1'000'000'000, -1'000'000'000}) {
        const EncryptInteger number(value);
        const EncryptInteger copy = number;  // NOLINT(performance-unnecessary-copy-initialization)
        EXPECT_EQ(int(copy), value);
        EXPECT_NE(wordsOf(copy), wordsOf(number));
        EXPECT_EQ(std::ranges::count(wordsOf(number), value), 0);
    }
}

TEST(Columns, TextReadsAsItsLeadingNumber) {
    // Whole numbers stop at the first character that is no digit, so "-1.5e2" reads as -1, while
    // as a float it is -150. Text without a leading number gives 0, and a whole number that is too
    // large stops at INT_MAX.
    const std::tuple<const char*, int, float> cases[] = {{"7abc", 7, 7},       {" +12.5", 12, 12.5f},
                                                         {"-1.5e2", -1, -150}, {"", 0, 0},
                                                         {"abc", 0, 0},        {"9999999999", INT_MAX, 1e10f}};
    for (const auto& [text, whole, number] : cases) {
        EXPECT_EQ(DBDataBaseTable::getIntValue({{"a", text}}, "a"), whole) << text;
        EXPECT_EQ(DBDataBaseTable::getFloatValue({{"a", text}}, "a"), number) << text;
    }
}

TEST(RewardList, ParsesPairsAndIds) {
    // "#" separates entries and "-" an id from its count. "-1" means no reward only as the whole
    // text; as one entry among others it is an empty id with count 1. A lone id serves as its own
    // count, a third number is ignored, and a trailing "#" adds an entry of zeros.
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"-1", ""},
                                                         {"301-2#400-5", "301x2 400x5 "},
                                                         {"-1#301-2", "0x1 301x2 "},
                                                         {"301-2#", "301x2 0x0 "},
                                                         {"301", "301x301 "},
                                                         {"301-2-3", "301x2 "},
                                                         {"x-y", "0x0 "}};
    for (const auto& [text, expected] : cases) {
        std::string parsed;
        for (const auto& [id, count] : parseRewardProps(text)) parsed += fmt::format("{}x{} ", id, count);
        EXPECT_EQ(parsed, expected) << text;
    }
    EXPECT_EQ(parseRewardIds("-1"), std::vector<int>());
    EXPECT_EQ(parseRewardIds("1001-2001"), std::vector({1001, 2001}));
    // Nothing after the last dash still counts as an entry, with the value 0.
    EXPECT_EQ(parseIdList("7-"), std::vector({7, 0}));

    // For equipment the second number is the level, not a count. The original text stays available
    // beside the parsed lists.
    const auto* day = SignDataTable::initData({{"rewardEqID", "1002-3"}, {"rewardPropsID", "400-50#307-1"}});
    EXPECT_EQ(day->getRewardEqDataVector().at(0).level, 3);
    EXPECT_EQ(day->getRewardPropsDataVector().at(1).propsID, 307);
    EXPECT_EQ(std::tuple(day->getRewardEqID(), day->getRewardPropsID()), std::tuple("1002-3", "400-50#307-1"));

    auto* step = TimeRewardDataTable::initData({{"rewardPropsID", "301-2"}});
    // Adds to the list already filled by initData instead of replacing it, so the new pair is
    // found at index 1.
    step->initRewardPropsDataVector("400-5");
    ASSERT_EQ(step->getRewardPropsDataVector().size(), 2u);
    EXPECT_EQ(step->getRewardPropsDataVector()[1].count, 5);
}

TEST(Foes, AnEnemyGrowsFromItsBaseLevel) {
    EnemyDataTable::addData({{"id", 101}, {"level", 10}, {"hpValue", 100}, {"pAttackValue", 100}, {"hurtID", 123}});
    EnemyDataTable::addData(
        {{"id", 0}, {"level", 1}, {"hpValue", 100}, {"hitValue", 20}, {"dropExpValue", 10}, {"hurtID", 7}});
    const struct {
        int level, hp;
        float hit;
        int exp;
    } cases[] = {{0, 100, 20, 10}, {2, 136, 22, 11}, {11, 460, 40, 25}, {251, 9100, 100, INT_MAX}};
    for (const auto& [level, hp, hit, exp] : cases) {
        const auto* enemy = EnemyDataTable::getEnemyDataByLevel(0, level);
        EXPECT_EQ(std::tuple(enemy->getLevel(), enemy->getHPValue(), enemy->getHitValue(), enemy->getDropExpValue()),
                  std::tuple(level, hp, hit, exp));
    }
    // Growing works on a copy, so the base row keeps its 100 HP. It sits at position 1, which
    // shows that the lookup above goes by id and not by position.
    EXPECT_EQ(EnemyDataTable::getRow(1)->getHPValue(), 100);
    EXPECT_EQ(EnemyDataTable::getRow(1)->getHurtID(), "0007");

    // This enemy starts at level 10, so level 15 is five steps: 100 + 5 * 10 HP and 100 + 5 * 14
    // attack. Without base experience it drops none, however high its level.
    const auto* towerEnemy = EnemyDataTable::getEnemyDataByLevel(101, 15);
    EXPECT_EQ(towerEnemy->getHPValue(), 150);
    EXPECT_EQ(towerEnemy->getPAttackValue(), 170);
    EXPECT_EQ(towerEnemy->getHurtID(), "00123");
    EXPECT_EQ(EnemyDataTable::getEnemyDataByLevel(101, 9999)->getDropExpValue(), 0);

    ErrorRecorder errors;
    // An unknown id answers null and reports an error, once for the enemy and once for the boss.
    EXPECT_EQ(EnemyDataTable::getEnemyDataByLevel(1, 1), nullptr);
    EXPECT_EQ(BossDataTable::getBossDataByLevel(0, 1), nullptr);
    EXPECT_EQ(errors.take().size(), 2u);
}

TEST(Foes, ABossDropsGoldByItsBaseHP) {
    BossDataTable::addData({{"id", 0},
                            {"level", 5},
                            {"hpValue", 13},
                            {"hitValue", 99},
                            {"missValue", 10},
                            {"dropExpValue", 40},
                            {"dropGoldValue", 999}});
    // Three levels above the base, miss rises by one each to 13 and hit stops at 100. Experience
    // stays at 40, unlike an enemy's, and the gold column of 999 does not decide the drop.
    const auto* boss = BossDataTable::getBossDataByLevel(0, 8);
    EXPECT_EQ(boss->getHPValue(), 32);
    EXPECT_EQ(boss->getHitValue(), 100);
    EXPECT_EQ(boss->getMissValue(), 13);
    EXPECT_EQ(boss->getDropGoldValue(), 3);
    EXPECT_EQ(boss->getDropExpValue(), 40);
}

TEST(Stages, ShareTheirRewardsAmongTheirEnemies) {
    EnemyDataTable::addData({{"id", 0}, {"attackType", EnemyDataTable::kMelee}});
    EnemyDataTable::addData({{"id", 1}, {"attackType", EnemyDataTable::kRanged}});
    const struct {
        int stage, melee, ranged, count, gold, exp;
    } cases[] = {{0, 10, 0, 10, 10, 3}, {9, 20, 0, 20, 73, 165}, {10, 5, 4, 14, 56, 86}, {19, 0, 0, 0, 0, 0}};
    for (const auto& [id, melee, ranged, count, gold, exp] : cases) {
        // The first enemy has no id column, which reads as 0, the melee one. Id 77 does not exist,
        // but without a count it is never needed. The last case has no enemies at all and must
        // give 0 instead of dividing by it.
        const auto* stage = StageDataTable::initData(
            {{"stageID", id}, {"enemyCount_0", melee}, {"enemyID_1", 77}, {"enemyID_2", 1}, {"enemyCount_2", ranged}});
        EXPECT_EQ(std::tuple(stage->getEnemyCount(), stage->getOneDropGoldValue(), stage->getOneDropExpValue()),
                  std::tuple(count, gold, exp));
    }
}

TEST(Stages, DeriveTheirDrops) {
    const auto* stage = StageDataTable::initData(
        {{"stageID", 12}, {"bossID", 3}, {"dropGemID", "7"}, {"dropPropsID", "505-506-511-512"}});
    std::string drops;
    // The columns name no equipment, so these drops are derived from the stage, in pairs such as
    // 1001 and 2001 that share a rate. The gem and the items come from their id lists.
    for (const auto& drop : stage->DropEqDataVector) drops += fmt::format("{}:{} ", drop.eqID, drop.rate);
    for (const auto& drop : stage->DropGemDataVector) drops += fmt::format("{}:{} ", drop.gemID, drop.rate);
    for (const auto& drop : stage->DropPropsDataVector) drops += fmt::format("{}:{} ", drop.propsID, drop.rate);
    EXPECT_EQ(drops,
              "1001:0.75 2001:0.75 1101:0.375 2101:0.375 1201:6 2201:6 1301:3 2301:3 1401:1.5 2401:1.5 7:2 505:6 506:2 "
              "511:2 512:6 ");
    // The column asks for boss 3, but this stage has none.
    EXPECT_EQ(stage->BossID, StageDataTable::kNoBoss);
}

TEST(Skills, DescribeTheirLevelWithoutTrustingTheTemplate) {
    SkillDataTable::addData({{"heroID", 0}, {"skillID", 1}, {"msg", "%%d 伤害%d%% %s%n %d 5%"}});
    // The template is data, not a format string: only the first real %d takes the number, %%
    // becomes a single %, and %s, %n and the later %d stay as text. The number is 80 + 8 per level
    // above 1, with level 0 treated as 1 and level 25 as 20: 80 + 19 * 8 = 232.
    for (const auto& [level, number] : {std::pair{0, 80}, {3, 96}, {25, 232}}) {
        const auto* skill = ActorSkillDataTable::initData({{"heroID", 0}, {"skillID", 1}, {"level", level}});
        EXPECT_EQ(skill->getMsg(), fmt::format("%d 伤害{}% %s%n %d 5%", number));
    }
}

TEST(Skills, RiseWithPracticeUpToLevel20) {
    SkillDataTable::addData({{"needProficiencyValue", 2}});
    // Level 19 needs 19 * 2 = 38, so the first practice reaches 37 and the second completes the
    // level. At 20 practice has no further effect and the counter stays at 0.
    auto* skill = ActorSkillDataTable::initData({{"level", 19}, {"nowProficiencyValue", 36}});
    EXPECT_FALSE(skill->practise());
    EXPECT_TRUE(skill->practise());
    EXPECT_EQ(skill->getNeedProficiencyValue(), 40);
    EXPECT_FALSE(skill->practise());
    EXPECT_EQ(skill->getLevel(), 20);
    EXPECT_EQ(skill->getNowProficiencyValue(), 0);
}

TEST(Pets, GrowByFixedAmounts) {
    PetBaseDataTable::addData(
        {{"petID", 3}, {"hpValue", 10}, {"pAttackValue", 1}, {"attackSpeedValue", 200}, {"moveSpeedValue", 900}});
    auto* pet = UserPetDataTable::createPreview(3, 5);
    pet->updateData();
    // Level 5 is four steps above the first: 10 + 4 * 45 HP, 4 * 13 MP without any base, and 1 + 4
    // * 6 attack.
    EXPECT_EQ(std::tuple(pet->getHPValue(), pet->getMPValue(), pet->getPAttackValue(), pet->getUpgradeExpValue()),
              std::tuple(190, 52, 25, 550));
    // Both speeds lie above their limits in the base row and are held at 150 and 800.
    EXPECT_EQ(std::pair(pet->getAttackSpeedValue(), pet->getMoveSpeedValue()), std::pair(150, 800));
}

}  // namespace
}  // namespace zeko
