/*
 * Prices a piece's next level: a costume by its level, in ingots and tokens, other pieces in gold
 * and stones chosen by grade.
 */
#include "hero/EquipmentRules.h"

namespace zeko {

UpgradeCost upgradeCostOf(const EquipmentInfo& piece) {
    constexpr int kGoldPerGrade = 1000;
    constexpr int kFirstDearLevel = 5;
    constexpr int kCostumeStep = 10;
    const int grade = piece.getEqLevelID();
    const int level = piece.getLevel();

    // A costume at level 3 costs 30 ingots and 40 tokens.
    if (isCostume(piece)) {
        return {kPayIngots, kCostumeStep * level, props::kFirstCostumeToken + grade, kCostumeStep * (level + 1)};
    }
    if (isDueForRankUp(piece))
        return {kPayGold, kGoldPerGrade * grade + 2000, props::kFirstRankUpStone + grade, grade + 1};
    const int price = kGoldPerGrade * grade + (level < kFirstDearLevel ? 500 : 1000);
    // Integer division adds a stone every second level: 2 at levels 1 and 2, 3 at levels 3 and 4.
    return {kPayGold, price, props::kFirstStrengthenStone + grade, (level + 3) / 2};
}

}  // namespace zeko
