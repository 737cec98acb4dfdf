/*
 * Joins each stored task row with its definition when it is read, keeps the player's progress in
 * memory and writes it back through DBManager. setProgressValue marks a row with IsChange_, and
 * setDBUpdateSql later turns the marked rows into queued updates. The task definitions have to be
 * loaded before the rows are read, since a row whose definition is not found is put out of use.
 */
#include "data/UserTaskDataTable.h"

#include "data/DBManager.h"
#include "data/UserDataTable.h"

namespace zeko {

void UserTaskDataTable::read(const RowMap& row) {
    TaskType_ = getIntValue(row, "taskType");
    TaskID_ = getIntValue(row, "taskID");
    progress_ = getIntValue(row, "progressValue");
    IsReceiveReward_ = getBoolValue(row, "isReceiveReward");
    // The type and ID have to be set by now, since the definition is looked up by them.
    updateData();
}

void UserTaskDataTable::updateData() {
    const TaskDataTable* definition = TaskDataTable::findRow(
        [this](const auto& row) { return row.getTaskType() == TaskType_ && row.getTaskID() == TaskID_; });
    if (!definition) {
        // This takes the row out of the lists: getTaskDataListByTaskTypeID turns negative types
        // away.
        TaskType_ = -1;
        return;
    }
    // Only the TaskInfo part is replaced, so the progress and the reward flag just read stay.
    TaskInfo::operator=(*definition);
    RewardEqIDVector_ = parseRewardIds(definition->getRewardEqIDStr());
    RewardGemIDVector_ = parseRewardIds(definition->getRewardGemIDStr());
    RewardPropsDataVector_ = parseRewardProps(definition->getRewardPropsIDStr());
}

void UserTaskDataTable::setProgressValue(int value, bool quiet) {
    if (value != progress_ && !quiet) IsChange_ = true;
    progress_ = value;
}

RowList<UserTaskDataTable> UserTaskDataTable::getTaskDataListByTaskTypeID(int taskType) {
    // The record is missing while it is being read again, and reading it reports its gold to the tasks.
    const UserDataTable* player = UserDataTable::player();
    if (!player || taskType < 0) return {};
    return findRows([&](const UserTaskDataTable& row) {
        if (row.TaskType_ != taskType) return false;
        if (taskType == task::kMain) return row.TaskID_ == player->getMainTaskID();
        return taskType != task::kDaily || row.StageID_ <= player->getStageID();
    });
}

void UserTaskDataTable::resetBranchTaskData() {
    for (UserTaskDataTable* row : getTaskDataListByTaskTypeID(task::kDaily)) {
        row->setProgressValue(0);
        row->setIsReceiveReward(false);
    }
    DBManager* manager = DBManager::getInstance();
    manager->queueUpdate(TableName::UserTask, {{"progressValue", 0}, {"isReceiveReward", 0}},
                         {{"taskType", task::kDaily}});
    manager->doAllDBSet();
}

void UserTaskDataTable::setDBUpdateSql(bool doNow, DBCallback done) {
    DBManager* manager = DBManager::getInstance();
    for (UserTaskDataTable* row : rows()) {
        // Reading the mark also clears it, so an unchanged row is not queued again by the next
        // call.
        if (!std::exchange(row->IsChange_, false)) continue;
        manager->queueUpdate(TableName::UserTask,
                             {{"progressValue", row->getProgressValue()}, {"isReceiveReward", row->IsReceiveReward_}},
                             {{"taskType", row->TaskType_}, {"taskID", row->TaskID_}});
    }
    if (doNow) manager->doAllDBSet(std::move(done));
}

}  // namespace zeko
