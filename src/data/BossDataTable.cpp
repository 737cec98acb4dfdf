/*
 * Makes a boss of a given level by growing a copy of its stored row, so the table keeps the base
 * values for the next call.
 */
#include "data/BossDataTable.h"

#include "data/TableManager.h"

namespace zeko {
namespace {

constexpr double kHPPerGold = 5;

}  // namespace

BossDataTable* BossDataTable::getBossDataByLevel(int id, int level) {
    const BossDataTable* base = getRow(id);
    if (!base) {
        logError("The game data has no boss {}", id);
        return nullptr;
    }
    BossDataTable* boss = base->copyRow();
    const Growth& growth = TableManager::bossGrowth(base->ID_);
    const int steps = boss->growTo(level, growth);
    for (const Attribute rating : kRatingAttributes)
        boss->attributes_[rating] = static_cast<int>(base->grownRating(rating, steps, growth));
    // Taken from the base HP, so the level does not change it. Adding 0.5 rounds: 1003 HP give
    // 200.6, hence 201 gold.
    boss->DropGoldValue_ = static_cast<int>(static_cast<float>(base->getHPValue()) / kHPPerGold + 0.5);
    return boss;
}

}  // namespace zeko
