#pragma once

#include "data/FoeInfo.h"

namespace zeko {

class EnemyDataTable : public DataTable<EnemyDataTable>, public FoeInfo {
public:
    // The values of AttackType.
    static constexpr int kMelee = 0;
    static constexpr int kRanged = 1;
    static constexpr int kRush = 2;

    /// A new autoreleased copy scaled to the level, which the caller may change; null for an unknown id.
    static EnemyDataTable* getEnemyDataByLevel(int id, int level);

    PROPERTY(int, InitDir);       ///< 1 when the art faces right.
    PROPERTY(int, ArmatureType);  ///< 0 for an armature, otherwise a skeleton.
    PROPERTY(float, HitValue);
    PROPERTY(float, MissValue);
    PROPERTY(int, AttackSpeedValue);
    PROPERTY(int, MoveCheckDis);
    PROPERTY(std::string, HurtID);
    PROPERTY(std::string, AttackSoundName);

private:
    friend DataTable;
    void read(const RowMap& row);
};

}  // namespace zeko
