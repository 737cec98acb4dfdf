/*
 * Loads enemy rows and produces enemies scaled to a requested level. The stored row stays at its
 * base level and serves as the source for each scaled copy.
 */
#include "data/EnemyDataTable.h"

#include <cmath>

#include "data/Saturating.h"
#include "data/TableManager.h"

namespace zeko {
namespace {

// The float literal is widened to double, so the factor is about 1.10000002 rather than 1.1;
// dropping the f would slightly alter experience at high levels.
constexpr double kExpGrowthPerLevel = 1.1f;

}  // namespace

void EnemyDataTable::read(const RowMap& row) {
    readFoe(row);
    InitDir_ = getIntValue(row, "initDir");
    ArmatureType_ = getIntValue(row, "armatureType");
    AttackSpeedValue_ = getIntValue(row, "attackSpeedValue");
    MoveCheckDis_ = getIntValue(row, "moveCheckDis");
    AttackSoundName_ = getStringValue(row, "attackSoundName");
    HitValue_ = static_cast<float>(attributes_[Attribute::Hit]);
    MissValue_ = static_cast<float>(attributes_[Attribute::Miss]);
    HurtID_ = readHurtID(row);
}

EnemyDataTable* EnemyDataTable::getEnemyDataByLevel(int id, int level) {
    const EnemyDataTable* base = findRow([id](const auto& row) { return row.getID() == id; });
    if (!base) {
        logError("The game data has no enemy {}", id);
        return nullptr;
    }
    EnemyDataTable* enemy = base->copyRow();
    const Growth& growth = TableManager::enemyGrowth(id);
    const int steps = enemy->growTo(level, growth);
    // Ratings are computed from the untouched base row and kept as floats, so fractional gains
    // aren't lost.
    enemy->HitValue_ = base->grownRating(Attribute::Hit, steps, growth);
    enemy->MissValue_ = base->grownRating(Attribute::Miss, steps, growth);
    // At some level the power alone is infinite, and nothing times that is not a number.
    if (base->DropExpValue_ != 0)
        enemy->DropExpValue_ = saturatingInt(base->DropExpValue_ * std::pow(kExpGrowthPerLevel, steps));
    return enemy;
}

}  // namespace zeko
