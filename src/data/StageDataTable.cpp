/*
 * Builds a stage from its row: foes, experience and gold per enemy, and the list of possible
 * drops. Much of this is computed from the stage id instead of being stored, so changing
 * kStagesPerChapter shifts enemy counts, rewards and equipment grades together.
 */
#include "data/StageDataTable.h"

#include "data/EnemyDataTable.h"
#include "data/ItemIds.h"
#include "data/RewardList.h"

namespace zeko {
namespace {

constexpr int kEnemyGroups = 3;
constexpr int kPointsPerPotionUnit = 10;
/// The first stages have few enemies, so each gives a larger share.
constexpr int kOpeningStages = 2;
constexpr int kExpPerStageSquared = 30;

constexpr float kGemRate = 2;
constexpr float kPropsRate = 6;
constexpr float kRankUpStoneRate = 2;
/// Each stage favours one sort of equipment, and the sorts after it ever less.
constexpr std::array<float, eq_sort::kSlotCount> kEquipmentRates = {6, 3, 1.5f, 0.75f, 0.375f};

// Rounds halves up for totals that are not negative: 7 in 2 parts gives 4. Zero parts, as in a
// chapter's last stage without enemies, give 0 instead of a division by zero.
int roundedShare(int total, int parts) {
    return parts == 0 ? 0 : static_cast<int>(static_cast<float>(total) / static_cast<float>(parts) + 0.5f);
}

bool isRankUpStone(int propsID) {
    return propsID >= props::kFirstRankUpStone && propsID <= props::kFirstRankUpStone + equipment::kGrowingGrade;
}

}  // namespace

void StageDataTable::read(const RowMap& row) {
    StageID_ = getIntValue(row, "stageID");
    Title_ = getStringValue(row, "title");
    Msg_ = getStringValue(row, "msg");
    MapCount_ = getIntValue(row, "mapCount");
    MainEnemyID_ = getIntValue(row, "mainEnemyID");
    DropHPValue_ = getIntValue(row, "dropHpValue") * kPointsPerPotionUnit;
    DropMPValue_ = getIntValue(row, "dropMpValue") * kPointsPerPotionUnit;
    // Without a positive level the boss id column is ignored and BossID stays kNoBoss.
    if (const int bossLevel = getIntValue(row, "bossLevel"); bossLevel > 0) {
        BossID = getIntValue(row, "bossID");
        BossLevel = bossLevel;
    }
    // Must run after StageID_ is set and before shareOutRewards, which divides by the enemy count
    // summed here.
    readEnemyGroups(row);
    shareOutRewards();
    readDrops(row);
}

void StageDataTable::readEnemyGroups(const RowMap& row) {
    for (int index = 0; index < kEnemyGroups; ++index) {
        // Appends the group's number to the name, giving "enemyID_0" to "enemyID_2".
        const auto column = [&](const char* name) { return getIntValue(row, name + std::to_string(index)); };
        EnemyData group = {column("enemyID_"), column("enemyLevel_"), column("enemyCount_")};
        // Empty groups and those with an unknown enemy are skipped, so a position in
        // EnemyDataVector need not match the column number.
        if (group.count <= 0) continue;
        const EnemyDataTable* enemy = EnemyDataTable::getEnemyDataByLevel(group.enemyID, group.level);
        if (!enemy) continue;
        // From stage 10 on melee groups are doubled. This comes before the count is summed, so the
        // reward shares allow for it.
        if (StageID_ >= kStagesPerChapter && enemy->getAttackType() == EnemyDataTable::kMelee) group.count *= 2;
        EnemyDataVector.push_back(group);
        EnemyCount_ += group.count;
    }
}

void StageDataTable::shareOutRewards() {
    const bool isOpening = StageID_ < kOpeningStages;
    const bool endsChapter = (StageID_ + 1) % kStagesPerChapter == 0;
    OneDropGoldValue_ = roundedShare(EnemyCount_ * (StageID_ + 2), isOpening ? 2 : 3);

    // Stage 5 with 8 enemies shares 6 * 7 * 30 = 1260 points in 3 * 8 + 4 = 28 parts, so each
    // enemy gives 45.
    const int expShares = isOpening ? 2 * EnemyCount_ + 2 : endsChapter ? EnemyCount_ : 3 * EnemyCount_ + 4;
    OneDropExpValue_ = roundedShare((StageID_ + 1) * (StageID_ + 2) * kExpPerStageSquared, expShares);
}

void StageDataTable::readDrops(const RowMap& row) {
    for (const int id : parseIdList(getStringValue(row, "dropGemID"))) DropGemDataVector.push_back({id, kGemRate});
    for (const int id : parseIdList(getStringValue(row, "dropPropsID"))) {
        DropPropsDataVector.push_back({id, isRankUpStone(id) ? kRankUpStoneRate : kPropsRate});
    }

    const int favoured = StageID_ % eq_sort::kSlotCount;
    const int grade = StageID_ / kStagesPerChapter;
    for (int sort = 0; sort < eq_sort::kSlotCount; ++sort) {
        // Counts how far a sort lies behind the favoured one, wrapping around. If sort 2 is
        // favoured it gets 6 percent, sort 3 gets 3 and sort 4 gets 1.5. Adding kSlotCount keeps
        // the index from going negative for the sorts before it.
        const float rate = kEquipmentRates[size_t((sort - favoured + eq_sort::kSlotCount) % eq_sort::kSlotCount)];
        for (const int heroID : {kHeroOne, kHeroTwo})
            DropEqDataVector.push_back({equipment::id(heroID, sort, grade), 1, rate});
    }
}

}  // namespace zeko
