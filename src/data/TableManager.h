#pragma once

#include "data/Attributes.h"

namespace zeko {

/// Growth for each level above the base: a fraction of the base value for the six core attributes, a fixed amount
/// for hit and miss.
struct Growth {
    AttributeSet<float> perLevel;

    float factor(Attribute core, int steps) const { return perLevel[core] * static_cast<float>(steps) + 1.0f; }
    float gain(Attribute rating, int steps) const { return perLevel[rating] * static_cast<float>(steps); }
};

/// The growth tables. Whatever has no row in them is logged and does not grow.
class TableManager {
public:
    static const Growth& equipmentGrowth(int heroID, int eqSortID, int eqLevelID);
    static const Growth& enemyGrowth(int enemyID);
    static const Growth& bossGrowth(int bossID);
};

}  // namespace zeko
