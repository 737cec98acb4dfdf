#pragma once

#include "data/Attributes.h"

namespace zeko {

struct Growth;

/// What enemies and bosses have in common.
class FoeInfo {
public:
    STAT_PROPERTIES(int, , attributes_);

    PROPERTY(int, ID);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Msg);
    PROPERTY(std::string, ArmatureName);
    PROPERTY(int, AttackType);
    PROPERTY(int, HurtType);
    PROPERTY(int, SpecialEffectsType);
    PROPERTY(int, SpecialEffectsProbability);
    PROPERTY(int, Level);  ///< In a stored row, the level at which its values hold.
    PROPERTY(int, MoveSpeedValue);
    PROPERTY(int, DropExpValue);
    PROPERTY(int, DropGoldValue);
    PROPERTY(Size, ActorSize);

protected:
    void readFoe(const RowMap& row);
    /// Moves to `level`, growing the core attributes. Answers the levels gained: none at or below the base level.
    int growTo(int level, const Growth& growth);
    /// The base hit or miss after so many levels, up to the cap.
    float grownRating(Attribute rating, int steps, const Growth& growth) const;

    AttributeSet<int> attributes_;
};

}  // namespace zeko
