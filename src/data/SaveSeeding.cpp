/*
 * Gives the current user their starting task and item rows, one multi-row insert per table. A
 * table where the user has even one row is left untouched, so calling this again adds nothing. The
 * user id comes from DBManager at the time of the call and must already be the right one.
 */
#include "data/SaveSeeding.h"

#include "data/DBManager.h"
#include "data/ItemIds.h"
#include "data/SqliteUtil.h"
#include "data/TaskDataTable.h"
#include "data/sqlite/Database.h"

namespace zeko {
namespace {

constexpr int kTasksPerType = 40;
constexpr int kPropsSorts = 10;
constexpr int kPropsPerSort = 16;

/// `valuesOf(group, number)` gives the columns that follow the user id.
template <class Values>
bool seed(TableName table, int groups, int rowsPerGroup, Values valuesOf) {
    Database& save = SqliteUtil::getInstance()->getDB();
    const int userID = DBManager::getInstance()->getUserID();
    const auto existing = save.query(fmt::format("select 1 from {} where userID = {} limit 1", sqlName(table), userID));
    // A failed query says nothing about existing rows, so inserting after it could duplicate them.
    if (!existing) return false;
    if (!existing->empty()) return true;

    // No columns are named, so the values must follow the column order of the table.
    std::string statement = fmt::format("insert into {} values", sqlName(table));
    for (int group = 0; group < groups; ++group) {
        for (int number = 0; number < rowsPerGroup; ++number)
            statement += fmt::format("({},{}),", userID, valuesOf(group, number));
    }
    // Drops the comma after the last tuple, which would be a syntax error.
    statement.pop_back();
    return save.execute(statement);
}

}  // namespace

bool seedTaskAndPropsRows() {
    const bool hasTasks = seed(TableName::UserTask, task::kTypeCount, kTasksPerType,
                               [](int type, int id) { return fmt::format("{},{},0,0", type, id); });
    // Runs even when the task rows failed, because the results are combined only afterwards.
    const bool hasProps = seed(TableName::UserProps, kPropsSorts, kPropsPerSort,
                               [](int sort, int serial) { return fmt::format("{},0", props::id(sort, serial)); });
    return hasTasks && hasProps;
}

}  // namespace zeko
