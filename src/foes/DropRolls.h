#pragma once

#include <algorithm>
#include <vector>

#include "app/CommonUtil.h"
#include "data/StageDataTable.h"

// The draws on a stage's drop lists, which a fight and a sweep make alike.
namespace zeko {

// The die that equipment is rolled on, and one percent of it.
constexpr int kFineDie = 100'000'000;
constexpr int kFinePerPercent = kFineDie / 100;

// Rolls once, from 1 to `die`, and answers the drops whose threshold is at least the roll.
template <class Drop, class Threshold>
std::vector<Drop> rollCandidates(std::vector<Drop> drops, int die, Threshold threshold) {
    const int roll = CommonUtil::getRand(1, die);
    std::erase_if(drops, [&](const Drop& drop) { return threshold(drop) < roll; });
    return drops;
}

template <class Drop>
const Drop& pickOne(const std::vector<Drop>& candidates) {
    return candidates[candidates.size() == 1 ? 0 : CommonUtil::getRand(0, static_cast<int>(candidates.size()) - 1)];
}

// Level k is k times as rare as the drop itself.
inline int rollLevel(const StageDataTable::DropEqData& drop) {
    constexpr int kHighestLevel = 7;
    const int roll = CommonUtil::getRand(1, kFineDie);
    int level = drop.level;
    for (int k = 1; k <= kHighestLevel; ++k) {
        if (roll <= static_cast<int>(drop.rate * kFinePerPercent / static_cast<float>(k))) level = std::max(level, k);
    }
    return level;
}

}  // namespace zeko
