#pragma once

#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/UserDataTable.h"

// The two guides that pass back and forth between the hero screen and the equipment dialog.
namespace zeko {

/// What the player is to do next. The value is saved, so a guide that was broken off is not started again.
enum class StrengthenStep { NotStarted, OpenPiece, PressUpgrade, PressClose, LeaveScreen, Done };

inline StrengthenStep getStrengthenStep() {
    return static_cast<StrengthenStep>(UserDefault::getInstance()->getInt(keys::kQianghuaTeachID));
}

/// False, changing nothing, when the guide is not at `from`.
inline bool advanceStrengthenGuide(StrengthenStep from, StrengthenStep to) {
    if (getStrengthenStep() != from) return false;
    UserDefault::getInstance()->setInt(keys::kQianghuaTeachID, static_cast<int>(to));
    return true;
}

inline constexpr int kRankUpTip = 4012;

inline bool isRankUpGuideDue() {
    constexpr int kRankUpGuideStage = 4;
    return UserDataTable::player()->getStageID() == kRankUpGuideStage && !flags::isSet(keys::kIsFinishShengJieOpt);
}

}  // namespace zeko
