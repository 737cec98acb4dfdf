/*
 * Fills one task definition from a row of the game data. The item rewards are kept as the raw
 * strings of their columns, while ingots, gold, experience and the progress needed are read as
 * numbers.
 */
#include "data/TaskDataTable.h"

namespace zeko {

void TaskDataTable::read(const RowMap& row) {
    TaskType_ = getIntValue(row, "taskType");
    TaskID_ = getIntValue(row, "taskID");
    Name_ = getStringValue(row, "name");
    Msg_ = getStringValue(row, "msg");
    TargetMsg_ = getStringValue(row, "targetMsg");
    RewardIngotValue_ = getIntValue(row, "rewardIngotValue");
    RewardGoldValue_ = getIntValue(row, "rewardGoldValue");
    RewardExpValue_ = getIntValue(row, "rewardExpValue");
    RewardEqIDStr_ = getStringValue(row, "rewardEqID");
    RewardGemIDStr_ = getStringValue(row, "rewardGemID");
    RewardPropsIDStr_ = getStringValue(row, "rewardPropsID");
    NeedProgressValue_ = getIntValue(row, "needProgressValue");
    StageID_ = getIntValue(row, "stageID");
}

}  // namespace zeko
