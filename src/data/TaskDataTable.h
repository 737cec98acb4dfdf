#pragma once

#include "data/DataTable.h"

namespace zeko {

namespace task {

// Task types.
inline constexpr int kMain = 0;
inline constexpr int kDaily = 1;
inline constexpr int kAchievement = 2;
inline constexpr int kTypeCount = 3;

// Achievements. The first few all count the level of the weaker hero.
inline constexpr int kHeroLevelAchievementCount = 6;
inline constexpr int kGoldAchievement = 6;

}  // namespace task

/// What a task's definition and the player's progress in it have in common.
class TaskInfo {
public:
    PROPERTY(int, TaskType, -1);  ///< -1 in a player's row that has no definition.
    PROPERTY(int, TaskID, -1);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Msg);
    PROPERTY(std::string, TargetMsg);
    SCRAMBLED_PROPERTY(RewardIngotValue);
    SCRAMBLED_PROPERTY(RewardGoldValue);
    SCRAMBLED_PROPERTY(RewardExpValue);
    SCRAMBLED_PROPERTY(NeedProgressValue);
    PROPERTY(int, StageID);  ///< A daily task is offered from this stage on.
};

class TaskDataTable : public DataTable<TaskDataTable>, public TaskInfo {
public:
    PROPERTY(std::string, RewardEqIDStr);
    PROPERTY(std::string, RewardGemIDStr);
    PROPERTY(std::string, RewardPropsIDStr);

private:
    friend DataTable;
    void read(const RowMap& row);
};

}  // namespace zeko
