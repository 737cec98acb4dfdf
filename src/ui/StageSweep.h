#pragma once

#include "data/Tables.h"

// Sweeping: paying for the spoils of a stage that has been passed, without fighting it again.
namespace zeko {

struct SweepOffer {
    int sweepsToday;
    int payType;
    /// The second gold sweep may cost half a gold more than it shows: a player must hold all of it.
    float price;
};

/// Props go straight into the backpack and are not listed.
struct SweepRewards {
    int gold = 0;
    int experience = 0;
    RowList<UserEquipmentDataTable> equipment;
    RowList<UserGemDataTable> gems;
};

/// A stage's first two sweeps of the day cost gold, and the later ones ever more ingots.
SweepOffer getSweepOffer(const StageDataTable& stage);
/// Counts a sweep that has been paid for, grants what the stage's enemies would have given and queues it for the save.
SweepRewards sweepStage(const StageDataTable& stage);

}  // namespace zeko
