/*
 * Turns changes to player rows into SQL text, collects the statements in a queue and hands the
 * whole queue to a worker thread. The worker executes them, then posts a completion that lowers
 * the pending count, takes the bar away and runs the caller's callback. Queries run on the calling
 * thread, but wait for the worker first, so they read what the flushes wrote. Task progress
 * changes only in memory here and becomes SQL with the next doAllDBSet.
 */
#include "data/DBManager.h"

#include <cstdlib>

#include "data/Saturating.h"
#include "data/SqliteUtil.h"
#include "data/UserTaskDataTable.h"
#include "data/sqlite/Database.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Worker.h"

namespace zeko {
namespace {

// The separator goes before each entry but the first, which is recognised by the text still being
// empty. An empty map gives an empty text.
template <class Format>
std::string joinColumns(const RowMap& columns, std::string_view separator, Format format) {
    std::string text;
    for (const auto& [name, value] : columns) {
        if (!text.empty()) text += separator;
        text += format(name, value);
    }
    return text;
}

std::string equation(const std::string& name, const SqlValue& value) {
    return name + "=" + value.toSql();
}

// Passes over rows whose reward was received, so a later unclaimed row with the same id can still
// match. Null when there is none.
UserTaskDataTable* findOpenTask(const RowList<UserTaskDataTable>& tasks, int taskID) {
    for (UserTaskDataTable* task : tasks) {
        if (task->getTaskID() == taskID && !task->getIsReceiveReward()) return task;
    }
    return nullptr;
}

}  // namespace

DBManager::DBManager() : writer_(std::make_unique<Worker>()), presenter_(std::make_unique<DataPresenter>()) {}

DBManager::~DBManager() = default;

DBManager* DBManager::getInstance() {
    // Never destroyed, so the handler that updateData registers for process exit can still use it.
    static auto* const instance = new DBManager;
    return instance;
}

std::string DBManager::getUpdateFields(const RowMap& columns) {
    return joinColumns(columns, ",", equation);
}

std::string DBManager::getWhereFields(const RowMap& columns) {
    return joinColumns(columns, " and ", equation);
}

// Names and values come from two walks over the same unchanged map, which keeps each value at the
// position of its name.
std::string DBManager::getInsertKeyValueData(const RowMap& columns) {
    return fmt::format(
        "({}) values ({})", joinColumns(columns, ",", [](const std::string& name, const SqlValue&) { return name; }),
        joinColumns(columns, ",", [](const std::string&, const SqlValue& value) { return value.toSql(); }));
}

std::string DBManager::updateStatement(TableName table, const RowMap& columns, RowMap where) const {
    where.emplace("userID", userID_);
    return fmt::format("update {} set {} where {}", sqlName(table), getUpdateFields(columns), getWhereFields(where));
}

void DBManager::queueUpdate(TableName table, const RowMap& columns, RowMap where) {
    addDBSetStr(updateStatement(table, columns, std::move(where)));
}

// Matches on the row's own id alone; unlike queueUpdate, it adds no user id.
void DBManager::queueDelete(TableName table, int id) {
    addDBSetStr(fmt::format("delete from {} where {}", sqlName(table), getWhereFields({{"id", id}})));
}

void DBManager::addDBSetStr(std::string statement) {
    DBSetStrVector_.push_back(std::move(statement));
}

// Goes straight to the database on the calling thread, so statements that are still queued are
// written after this row.
std::optional<int> DBManager::insertNow(TableName table, RowMap columns) {
    columns.emplace("userID", userID_);
    return SqliteUtil::getInstance()->getDB().insert(
        fmt::format("insert into {} {}", sqlName(table), getInsertKeyValueData(columns)));
}

void DBManager::doAllDBSet(DBCallback callback) {
    // Has to come before the test for an empty queue: otherwise a flush with nothing but task
    // changes would find no statements and write nothing.
    UserTaskDataTable::setDBUpdateSql(false);
    if (!DBSetStrVector_.empty()) {
        // The exchange leaves an empty queue behind, so whatever is queued while this flush runs
        // belongs to the next one.
        updateData(std::exchange(DBSetStrVector_, {}), std::move(callback), presenter_->text("pleasewaiting"));
    } else if (callback) {
        callback();
    }
}

void DBManager::updateData(std::vector<std::string> statements, DBCallback callback, const std::string& waitText) {
    // Registered this late so that it runs before the libraries that a flush uses shut down.
    [[maybe_unused]] static const int finishAtExit = std::atexit([] { getInstance()->waitForFlushes(); });

    showCurlLoadDialog(waitText);
    ++pendingFlushes_;
    // Runs on the engine thread, like the increment above, so the counter needs no lock. The count
    // falls before the callback, which may therefore start another flush and see only that one
    // pending.
    auto complete = [this, callback = std::move(callback)] {
        --pendingFlushes_;
        dismissCurlLoadDialog();
        if (callback) callback();
    };
    // The lambda is mutable because `complete` is moved out of it. Posting comes after the
    // statements have run, so no callback precedes its own write.
    writer_->run([statements = std::move(statements), complete = std::move(complete)]() mutable {
        SqliteUtil::getInstance()->getDB().executeTogether(statements);
        Scheduler::post(std::move(complete));
    });
}

void DBManager::forgetGame() {
    userID_ = -1;
    DBSetStrVector_.clear();
    // Relies on no completion being left to run: a late one would take the count to -1, and the
    // next flush, raising it to 0, would not show as pending.
    pendingFlushes_ = 0;
    pictures_.clear();
}

void DBManager::waitForFlushes() {
    writer_->wait();
}

void DBManager::queryData(TableName table, const std::string& sql, DBCallback callback) {
    // Otherwise the rows in memory could be replaced by what a running flush is about to overwrite.
    waitForFlushes();
    SqliteUtil::getInstance()->queryData(table, sql);
    // Posted rather than called, so the caller gets control back before its callback runs,
    // although the rows are already replaced.
    if (callback) Scheduler::post(std::move(callback));
}

std::string DBManager::selectOwnRows(TableName table) const {
    // The record is where the user id comes from.
    if (table == TableName::User) return "select * from userdata";
    return fmt::format("select * from {} where userID = {}", sqlName(table), userID_);
}

void DBManager::reloadTable(TableName table, DBCallback callback) {
    // The text begins with a space because it is appended directly to the select.
    const char* order = table == TableName::UserEquipment ? " ORDER BY eqSortID ASC, eqID DESC, level DESC" : "";
    queryData(table, selectOwnRows(table) + order, std::move(callback));
}

void DBManager::reloadTasksInListOrder(DBCallback callback) {
    queryData(TableName::UserTask, selectOwnRows(TableName::UserTask) + " ORDER BY taskType ASC, isReceiveReward ASC",
              std::move(callback));
}

void DBManager::addTaskPercent(int taskType, int taskID, int delta) {
    UserTaskDataTable* task = findOpenTask(UserTaskDataTable::getTaskDataListByTaskTypeID(taskType), taskID);
    if (!task) return;
    // The sum saturates before it is capped at the goal, so a huge delta cannot wrap round.
    // Progress 8 of 10 plus 5 gives 10.
    task->setProgressValue(std::min(saturatingAdd(task->getProgressValue(), delta), task->getNeedProgressValue()));
}

void DBManager::setTaskPercent(int taskType, int taskID, int value) {
    const auto tasks = UserTaskDataTable::getTaskDataListByTaskTypeID(taskType);
    if (std::ssize(tasks) <= taskID) return;
    UserTaskDataTable* task = findOpenTask(tasks, taskID);
    // With progress 3 of 10, a value of 12 gives 10 and a value of 2 changes nothing.
    if (task && task->getProgressValue() < value) task->setProgressValue(std::min(value, task->getNeedProgressValue()));
}

}  // namespace zeko
