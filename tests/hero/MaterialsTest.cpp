#include <map>
#include <set>

#include <gtest/gtest.h>

#include "data/Tables.h"
#include "hero/EquipmentRules.h"
#include "support/GameData.h"

namespace zeko {
namespace {

/// The stages that drop each prop and piece, by stage id.
struct StageDrops {
    std::map<int, std::set<int>> props;
    std::map<int, std::set<int>> pieces;

    StageDrops() {
        for (const auto& stage : StageDataTable::getDataList()) {
            for (const auto& row : stage->DropPropsDataVector) props[row.propsID].insert(stage->getStageID());
            for (const auto& row : stage->DropEqDataVector) pieces[row.eqID].insert(stage->getStageID());
        }
    }
};

bool isOnSale(int propsID) {
    const PropsBaseDataTable* row = PropsBaseDataTable::getPropsDataTableByPropID(propsID);
    if (!row) return false;
    const auto sold = PropsBaseDataTable::getItemDataListByPropsSortID(row->getPropsSortID());
    const bool listed = std::ranges::any_of(sold, [&](const auto& kind) { return kind->getPropsID() == propsID; });
    return listed && (row->getPayType() == kPayGold || row->getPayType() == kPayIngots) && row->getPayValue() > 0;
}

// The heroes' screens ask for stones to strengthen a piece, for stones to raise it to its top level, and for five
// top-level pieces of one grade to unlock a piece of the top tier. All of them must come from the stages of the
// chapter that the grade belongs to, and the stones also from the store. Costume cloth, star stones and the New Year
// items come from the towers and the boss rushes, which the loot tests watch.
TEST(Materials, EveryStoneAndPieceThatAScreenAsksForCanBeFound) {
    GameData data;
    const StageDrops drops;
    std::set<int> asked;
    for (const auto& base : EquipmentBaseDataTable::getDataList()) {
        for (int level = 1; level < EquipmentInfo::kTopLevel; ++level) {
            const UserEquipmentDataTable* piece = UserEquipmentDataTable::createPreview(base->getEqID(), level);
            if (!canBeStrengthened(*piece)) continue;
            const UpgradeCost cost = upgradeCostOf(*piece);
            SCOPED_TRACE(fmt::format("piece {} at level {} asks for {} x{}", base->getEqID(), level, cost.propsID,
                                     cost.propsCount));
            ASSERT_NE(PropsBaseDataTable::getPropsDataTableByPropID(cost.propsID), nullptr);
            if (isCostume(*piece)) {
                EXPECT_EQ(PropsBaseDataTable::getPropsDataTableByPropID(cost.propsID)->getPropsSortID(),
                          props_sort::kCostumeToken);
                continue;
            }
            asked.insert(cost.propsID);
            EXPECT_TRUE(isOnSale(cost.propsID));
            const auto& stages = drops.props.count(cost.propsID) ? drops.props.at(cost.propsID) : std::set<int>();
            EXPECT_TRUE(std::ranges::any_of(stages, [&](int stage) {
                return stage / kStagesPerChapter == piece->getEqLevelID();
            })) << "no stage of its chapter drops it";
        }
    }
    // Both kinds of stone for every ordinary grade.
    EXPECT_EQ(asked.size(), 2u * (equipment::kLastOrdinaryGrade + 1));

    for (const int hero : {kHeroOne, kHeroTwo}) {
        for (int sort = 0; sort < eq_sort::kSlotCount; ++sort) {
            for (int grade = 0; grade <= equipment::kLastOrdinaryGrade; ++grade) {
                const int eqID = equipment::id(hero, sort, grade);
                SCOPED_TRACE(eqID);
                ASSERT_NE(EquipmentBaseDataTable::findDataByEqID(eqID), nullptr);
                ASSERT_TRUE(drops.pieces.count(eqID));
                EXPECT_EQ(*drops.pieces.at(eqID).begin() / kStagesPerChapter, grade);
            }
        }
    }
}

}  // namespace
}  // namespace zeko
