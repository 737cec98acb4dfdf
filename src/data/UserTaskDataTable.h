#pragma once

#include "data/RewardList.h"
#include "data/TaskDataTable.h"

namespace zeko {

/// The player's progress in one task. DBManager raises it, and every flush writes the rows marked as changed.
class UserTaskDataTable : public DataTable<UserTaskDataTable>, public TaskInfo {
public:
    using RewardPropsData = zeko::RewardPropsData;

    /// The tasks of the type that are on offer: the current main task, the daily tasks of the stages reached, or
    /// every achievement.
    static RowList<UserTaskDataTable> getTaskDataListByTaskTypeID(int taskType);
    /// Starts the daily tasks afresh, and flushes.
    static void resetBranchTaskData();
    /// Queues the changed rows. With `doNow` it flushes too.
    static void setDBUpdateSql(bool doNow = false, DBCallback done = {});

    int getProgressValue() const { return progress_; }
    /// Marks the row as changed when the value differs, unless `quiet`.
    void setProgressValue(int value, bool quiet = false);
    bool isComplete() const { return getProgressValue() >= getNeedProgressValue(); }

    PROPERTY(bool, IsChange);
    PROPERTY(bool, IsReceiveReward);  ///< Whoever sets it sets IsChange too.
    PROPERTY(std::vector<int>, RewardEqIDVector);
    PROPERTY(std::vector<int>, RewardGemIDVector);
    PROPERTY(std::vector<RewardPropsData>, RewardPropsDataVector);

private:
    friend DataTable;
    void read(const RowMap& row);
    void updateData();

    EncryptInteger progress_;
};

}  // namespace zeko
