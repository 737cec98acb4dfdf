/*
 * Reads the columns that enemies and bosses share and supplies their level growth. Core attributes
 * are changed in place by growTo, which returns the step count that grownRating then takes.
 */
#include "data/FoeInfo.h"

#include "data/Saturating.h"
#include "data/TableManager.h"

namespace zeko {
namespace {

constexpr float kMaxRating = 100;

}  // namespace

void FoeInfo::readFoe(const RowMap& row) {
    ID_ = DBDataBaseTable::getIntValue(row, "id");
    Name_ = DBDataBaseTable::getStringValue(row, "name");
    Msg_ = DBDataBaseTable::getStringValue(row, "msg");
    ArmatureName_ = DBDataBaseTable::getStringValue(row, "armatureName");
    Level_ = DBDataBaseTable::getIntValue(row, "level");
    AttackType_ = DBDataBaseTable::getIntValue(row, "attackType");
    HurtType_ = DBDataBaseTable::getIntValue(row, "hurtType");
    SpecialEffectsType_ = DBDataBaseTable::getIntValue(row, "specialEffectsType");
    SpecialEffectsProbability_ = DBDataBaseTable::getIntValue(row, "specialEffectsProbability");
    MoveSpeedValue_ = DBDataBaseTable::getIntValue(row, "moveSpeedValue");
    DropExpValue_ = DBDataBaseTable::getIntValue(row, "dropExpValue");
    DropGoldValue_ = DBDataBaseTable::getIntValue(row, "dropGoldValue");
    attributes_ = readIntAttributes(row);
    ActorSize_ = readActorSize(row);
}

int FoeInfo::growTo(int level, const Growth& growth) {
    // Must come before Level_ is overwritten. A foe stored at level 5 and asked for at level 3
    // gets 0 steps, so it keeps its base strength yet reports level 3.
    const int steps = std::max(level - Level_, 0);
    Level_ = level;
    for (const Attribute core : kCoreAttributes)
        attributes_[core] = saturatingInt(static_cast<float>(attributes_[core]) * growth.factor(core, steps));
    return steps;
}

// Leaves attributes_ unchanged, so the caller has to store the result. A base of 95 with a gain of
// 8 gives 100, not 103.
float FoeInfo::grownRating(Attribute rating, int steps, const Growth& growth) const {
    return std::min(static_cast<float>(attributes_[rating]) + growth.gain(rating, steps), kMaxRating);
}

}  // namespace zeko
