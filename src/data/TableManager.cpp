/*
 * Looks up the fixed growth rows of equipment, enemies and bosses. Each public method picks a
 * table, turns the id into a position in it and leaves the bounds check to rowOf. An id without a
 * row is logged and answered with kNoGrowth, so callers get a valid reference in every case. The
 * rows are constants that live as long as the program, so those references may be kept.
 */
#include "data/TableManager.h"

#include <span>

#include "data/ItemIds.h"

namespace zeko {
namespace {

// Sorts above this one are costumes and use their own growth table.
constexpr int kLastOrdinarySort = 9;
constexpr int kFirstTowerEnemy = 100;

// Each row: HP, MP, physical attack, spell attack, physical defence, spell defence, hit, miss.
// clang-format off

/// By hero, then grade.
constexpr Growth kEquipmentGrowth[kHeroCount][6] = {
    {
        {{{0.32f, 0.1f, 0.2f, 0.1f, 0.2f, 0.1f, 2.0f, 0.045f}}},
        {{{0.08f, 0.04f, 0.08f, 0.04f, 0.08f, 0.04f, 2.5f, 0.65f}}},
        {{{0.05f, 0.03f, 0.05f, 0.03f, 0.05f, 0.03f, 3.0f, 0.95f}}},
        {{{0.03f, 0.02f, 0.03f, 0.02f, 0.03f, 0.02f, 3.5f, 1.1f}}},
        {{{0.05f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 4.0f, 1.38f}}},
        {{{0.25f, 0.23f, 0.25f, 0.23f, 0.25f, 0.23f, 5.0f, 1.95f}}},
    },
    {
        {{{0.2f, 0.2f, 0.1f, 0.2f, 0.1f, 0.2f, 0.045f, 2.0f}}},
        {{{0.08f, 0.05f, 0.04f, 0.08f, 0.04f, 0.08f, 0.65f, 2.5f}}},
        {{{0.05f, 0.03f, 0.03f, 0.05f, 0.03f, 0.05f, 0.95f, 3.0f}}},
        {{{0.03f, 0.02f, 0.02f, 0.03f, 0.02f, 0.03f, 1.38f, 3.5f}}},
        {{{0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 4.0f, 1.38f}}},
        {{{0.25f, 0.23f, 0.25f, 0.23f, 0.25f, 0.23f, 1.1f, 4.0f}}},
    },
};

/// Costumes, by hero, then costume.
constexpr Growth kSpecialEquipmentGrowth[kHeroCount][2] = {
    {
        {{{0.25f, 0.23f, 0.15f, 0.13f, 0.15f, 0.13f, 5.0f, 1.95f}}},
        {{{0.25f, 0.23f, 0.15f, 0.13f, 0.15f, 0.13f, 5.0f, 1.95f}}},
    },
    {
        {{{0.25f, 0.23f, 0.13f, 0.15f, 0.13f, 0.15f, 1.1f, 4.0f}}},
        {{{0.25f, 0.23f, 0.13f, 0.15f, 0.13f, 0.15f, 1.1f, 4.0f}}},
    },
};

// The position is the enemy id, 0 to 14, so a row inserted in the middle would shift the growth of
// every later enemy.
constexpr Growth kEnemyGrowth[] = {
    {{{0.36f, 0.1f, 0.18f, 0.16f, 0.18f, 0.16f, 2.0f, 1.2f}}},
    {{{0.2f, 0.2f, 0.13f, 0.21f, 0.13f, 0.21f, 1.2f, 2.0f}}},
    {{{0.15f, 0.1f, 0.18f, 0.16f, 0.18f, 0.16f, 2.0f, 1.2f}}},
    {{{0.09f, 0.07f, 0.05f, 0.09f, 0.06f, 0.09f, 1.8f, 2.5f}}},
    {{{0.08f, 0.06f, 0.09f, 0.06f, 0.09f, 0.06f, 3.0f, 1.8f}}},
    {{{0.09f, 0.07f, 0.05f, 0.09f, 0.06f, 0.09f, 1.8f, 2.5f}}},
    {{{0.05f, 0.04f, 0.05f, 0.04f, 0.05f, 0.04f, 4.2f, 3.0f}}},
    {{{0.05f, 0.04f, 0.04f, 0.05f, 0.04f, 0.05f, 3.0f, 3.0f}}},
    {{{0.05f, 0.04f, 0.05f, 0.04f, 0.05f, 0.04f, 4.2f, 3.0f}}},
    {{{0.04f, 0.03f, 0.03f, 0.04f, 0.03f, 0.04f, 4.2f, 3.5f}}},
    {{{0.04f, 0.03f, 0.04f, 0.03f, 0.04f, 0.03f, 5.4f, 4.2f}}},
    {{{0.04f, 0.03f, 0.03f, 0.04f, 0.03f, 0.04f, 4.2f, 3.5f}}},
    {{{0.05f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 6.6f, 5.0f}}},
    {{{0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 3.6f, 4.0f}}},
    {{{0.05f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 6.6f, 5.0f}}},
};

// The position is the enemy id less 100, so the five rows serve ids 100 to 104.
constexpr Growth kEnemyGrowthFrom100[] = {
    {{{0.1f, 0.2f, 0.18f, 0.18f, 0.18f, 0.18f, 2.0f, 1.2f}}},
    {{{0.1f, 0.2f, 0.14f, 0.14f, 0.14f, 0.14f, 1.2f, 2.0f}}},
    {{{0.1f, 0.2f, 0.1f, 0.1f, 0.1f, 0.1f, 2.0f, 1.2f}}},
    {{{0.1f, 0.2f, 0.08f, 0.08f, 0.08f, 0.08f, 2.0f, 1.2f}}},
    {{{0.1f, 0.2f, 0.04f, 0.04f, 0.04f, 0.04f, 2.0f, 1.2f}}},
};

// The position is the boss id, 0 to 5.
constexpr Growth kBossGrowth[] = {
    {{{0.5f, 0.2f, 0.05f, 0.05f, 0.05f, 0.05f, 2.0f, 1.2f}}},
    {{{0.4f, 0.2f, 0.04f, 0.04f, 0.04f, 0.04f, 1.2f, 2.0f}}},
    {{{0.3f, 0.2f, 0.03f, 0.03f, 0.03f, 0.03f, 2.0f, 1.2f}}},
    {{{0.2f, 0.2f, 0.02f, 0.02f, 0.02f, 0.02f, 1.2f, 2.0f}}},
    {{{0.05f, 0.2f, 0.01f, 0.01f, 0.01f, 0.01f, 2.0f, 1.2f}}},
    {{{0.05f, 0.2f, 0.01f, 0.01f, 0.01f, 0.01f, 2.0f, 1.2f}}},
};

// clang-format on

constexpr Growth kNoGrowth;

// The span carries its table's length, so one check serves tables of different sizes. `index`
// picks the row, while `what` and `id` only word the log message, which therefore shows the
// caller's id and not the shifted position.
const Growth& rowOf(std::span<const Growth> table, int index, std::string_view what, int id) {
    if (index >= 0 && index < std::ssize(table)) return table[static_cast<size_t>(index)];
    logError("No growth is defined for {} {}", what, id);
    return kNoGrowth;
}

}  // namespace

const Growth& TableManager::equipmentGrowth(int heroID, int eqSortID, int eqLevelID) {
    // Must come before the arrays are indexed by hero. The empty span makes the lookup fail on
    // purpose, so a bad hero is logged and gets kNoGrowth like other unknown ids.
    if (heroID < 0 || heroID >= kHeroCount) return rowOf({}, 0, "equipment of hero", heroID);
    // eqLevelID means a costume here and a grade below. Sort 10 with 1 takes the hero's second
    // costume row, and sort 9 with 1 takes the row of grade 1. A 2 is valid only as a grade, since
    // each hero has two costume rows but six grades.
    if (eqSortID > kLastOrdinarySort) return rowOf(kSpecialEquipmentGrowth[heroID], eqLevelID, "costume", eqLevelID);
    return rowOf(kEquipmentGrowth[heroID], eqLevelID, "equipment of grade", eqLevelID);
}

const Growth& TableManager::enemyGrowth(int enemyID) {
    // Enemy 103 takes row 3 of the second table. Ids from 15 to 99 stay with the first table, lie
    // past its end and get kNoGrowth.
    if (enemyID >= kFirstTowerEnemy) return rowOf(kEnemyGrowthFrom100, enemyID - kFirstTowerEnemy, "enemy", enemyID);
    return rowOf(kEnemyGrowth, enemyID, "enemy", enemyID);
}

const Growth& TableManager::bossGrowth(int bossID) {
    return rowOf(kBossGrowth, bossID, "boss", bossID);
}

}  // namespace zeko
