#pragma once

#include "data/UserEquipmentDataTable.h"

namespace zeko {

inline bool isCostume(const EquipmentInfo& piece) {
    return piece.getEqSortID() == eq_sort::kCostume;
}
/// It levels up by being used, never with stones.
inline bool isGrowthPiece(const EquipmentInfo& piece) {
    return piece.getEqLevelID() == equipment::kGrowingGrade && piece.getEqSortID() <= eq_sort::kLastWornSort;
}
/// Strengthened with stones up to a top level; its box shows that level and its stars.
inline bool isOrdinaryPiece(const EquipmentInfo& piece) {
    return piece.getEqLevelID() <= equipment::kLastOrdinaryGrade && piece.getEqSortID() < eq_sort::kCostume;
}
/// Only ordinary pieces have a top level.
inline bool isAtTopLevel(const EquipmentInfo& piece) {
    return isOrdinaryPiece(piece) && piece.getLevel() >= EquipmentInfo::kTopLevel;
}
/// The title reads MAX at level 11 whatever the sort, a costume's too, though a costume goes on growing.
inline bool isTitledMax(const EquipmentInfo& piece) {
    return piece.getLevel() == EquipmentInfo::kTopLevel && piece.getEqLevelID() != equipment::kGrowingGrade;
}
inline bool canBeStrengthened(const EquipmentInfo& piece) {
    return !isGrowthPiece(piece) && !isAtTopLevel(piece);
}
/// Its next level is the top one, which takes stones of another kind.
inline bool isDueForRankUp(const EquipmentInfo& piece) {
    return isOrdinaryPiece(piece) && piece.getLevel() == EquipmentInfo::kLastGrowingLevel;
}

struct UpgradeCost {
    int payType = kPayGold;
    int price = 0;
    int propsID = 0;
    int propsCount = 0;

    bool operator==(const UpgradeCost&) const = default;
};

/// What the next level takes, for a piece that can be strengthened.
UpgradeCost upgradeCostOf(const EquipmentInfo& piece);

}  // namespace zeko
