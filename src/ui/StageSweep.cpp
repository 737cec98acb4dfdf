/*
 * Prices a sweep and rolls its spoils. `getSweepOffer` derives the price from a counter kept per
 * stage in the user defaults, and `sweepStage` raises that counter and goes through the drop lists
 * once for each enemy. It neither takes the price nor saves, so the caller pays before it and
 * flushes after it.
 */
#include "ui/StageSweep.h"

#include "app/CommonUtil.h"
#include "data/DefaultsKeys.h"
#include "engine/io/UserDefault.h"
#include "foes/DropRolls.h"

namespace zeko {
namespace {

/// Rarer props drop only from elites and bosses.
constexpr int kLastCommonProps = 505;

float enemiesGold(const StageDataTable& stage) {
    return static_cast<float>(stage.getOneDropGoldValue() * stage.getEnemyCount());
}

// Cuts instead of rounding: 2.5 percent becomes 25, and anything under 0.1 percent becomes 0.
int perMille(float percent) {
    return static_cast<int>(percent * 10);
}

// Sorts 0 to 4 are limited to their own row, so sort 2 takes HP and MP. A sort outside the table
// may carry any attribute.
bool mayCarryExtra(int sort, Attribute attribute) {
    using enum Attribute;
    constexpr std::pair<Attribute, Attribute> kBySort[] = {
        {PAttack, SAttack}, {PDefense, SDefense}, {HP, MP}, {Hit, Hit}, {Miss, Miss}};
    return sort < 0 || sort >= std::ssize(kBySort) || attribute == kBySort[sort].first ||
           attribute == kBySort[sort].second;
}

/// One piece in two hundred has 1 to 5 percent more of what its sort is for.
RowMap rollExtras(const EquipmentBaseDataTable& piece) {
    RowMap extras;
    if (CommonUtil::getRand(1, 1000) > 5) return extras;
    for (const Attribute attribute : kBonusAttributes) {
        const float value = piece.getAttributes()[attribute];
        if (value <= 0 || !mayCarryExtra(piece.getEqSortID(), attribute)) continue;
        // A value of 200 and a roll of 3 give 0.3 * 200 / 10 = 6, which is 3 percent.
        extras[bonusColumn(attribute)] = static_cast<float>(CommonUtil::getRand(1, 5)) / 10 * value / 10;
    }
    return extras;
}

void rollEquipment(const StageDataTable& stage, SweepRewards& rewards) {
    const auto candidates = rollCandidates(stage.DropEqDataVector, kFineDie, [](const auto& drop) {
        // The rate loses its fraction before it is scaled, so 3.9 counts as 3.
        return static_cast<int>(drop.rate) * kFinePerPercent / 3;
    });
    // An empty list must skip the loop, as there would be nothing to pick. Picking does not use a
    // candidate up, so one enemy can yield the same piece twice.
    for (int left = candidates.empty() ? 0 : CommonUtil::rollDropCount(); left > 0; --left) {
        const auto& drop = pickOne(candidates);
        const EquipmentBaseDataTable* kind = EquipmentBaseDataTable::findDataByEqID(drop.eqID);
        if (!kind) continue;
        const EquipmentBaseDataTable* piece = kind->getUpdateData(rollLevel(drop));
        const RowMap extras = rollExtras(*piece);
        const int holes = CommonUtil::getRand(0, 2);
        rewards.equipment.emplace_back(
            UserEquipmentDataTable::insertEquipmentData(drop.eqID, piece->getLevel(), holes, extras));
    }
}

void rollGems(const StageDataTable& stage, SweepRewards& rewards) {
    const auto candidates =
        rollCandidates(stage.DropGemDataVector, 1000, [](const auto& drop) { return perMille(drop.rate); });
    for (int left = candidates.empty() ? 0 : CommonUtil::rollDropCount(); left > 0; --left) {
        rewards.gems.emplace_back(UserGemDataTable::insertGemData(pickOne(candidates).gemID));
    }
}

void rollProps(const StageDataTable& stage) {
    // Props above the limit stay in the list with a chance of 0.
    const auto candidates = rollCandidates(stage.DropPropsDataVector, 1000, [](const auto& drop) {
        return drop.propsID <= kLastCommonProps ? perMille(drop.rate) : 0;
    });
    // No count is rolled here: an enemy yields one prop at most.
    if (!candidates.empty()) UserPropsDataTable::addStock(pickOne(candidates).propsID, 1);
}

}  // namespace

SweepOffer getSweepOffer(const StageDataTable& stage) {
    constexpr int kSweepsForGold = 2;
    const int sweeps = std::max(UserDefault::getInstance()->getInt(keys::stageClearID(stage.getStageID())), 0);
    // The price grows with both the sweeps and the chapter. In the second chapter the third sweep
    // costs 2 * (1 + 1) * 2 = 8 ingots and the fourth 12.
    if (sweeps >= kSweepsForGold)
        return {sweeps, kPayIngots, static_cast<float>(sweeps * (stage.getStageID() / kStagesPerChapter + 1) * 2)};
    // If the enemies carry 300 gold, the first sweep costs 300 and the second 450.
    return {sweeps, kPayGold, enemiesGold(stage) * (static_cast<float>(sweeps) * 0.5f + 1)};
}

SweepRewards sweepStage(const StageDataTable& stage) {
    constexpr float kGoldBonus = 1.25f;
    UserDefault::getInstance()->setInt(keys::stageClearID(stage.getStageID()), getSweepOffer(stage).sweepsToday + 1);

    // For those 300 gold the player gets 375 back, whichever sweep it is.
    SweepRewards rewards{static_cast<int>(enemiesGold(stage) * kGoldBonus),
                         stage.getOneDropExpValue() * stage.getEnemyCount()};
    for (int enemy = 0; enemy < stage.getEnemyCount(); ++enemy) {
        rollEquipment(stage, rewards);
        rollGems(stage, rewards);
        rollProps(stage);
    }
    ActorDataTable::addAllActorExp(rewards.experience);
    ActorDataTable::setDBUpdateSql();
    UserPropsDataTable::setDBUpdateSql();
    UserDataTable::player()->addGold(rewards.gold);
    UserDataTable::queueMoney();
    return rewards;
}

}  // namespace zeko
