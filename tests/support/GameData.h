#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "data/SaveSeeding.h"
#include "data/Tables.h"
#include "data/sqlite/Database.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Worker.h"
#include "engine/io/Files.h"
#include "engine/io/UserDefault.h"
#include "support/TempDir.h"

namespace zeko {

/// The built game data and a new save, installed in a temporary folder and loaded as after start-up:
///
///     GameData data;
///     data.sql("update actordata set level = 20");
///     data.reload();
class GameData {
public:
    /// With `Installed` the files are in place, and the test opens and reads them itself.
    enum Stage { Installed, Loaded };

    explicit GameData(Stage stage = Loaded) {
        Files::setResourceFolder("build/res");
        Files::setWritablePath(folder_.path());
        for (const char* name : {kSaveFile, kGameDataFile})
            std::filesystem::copy_file(Files::fullPath(name), path(name));
        if (stage == Installed) return;

        if (!open()) throw std::runtime_error("The databases in build/res do not open: run scripts/content");
        for (const TableName table : kGameDataTables) SqliteUtil::getInstance()->loadBaseTable(table);
        DBManager::getInstance()->reloadTable(TableName::User);
        DBManager::getInstance()->setUserID(UserDataTable::player()->getUserID());
        seedTaskAndPropsRows();
        reload();
    }

    ~GameData() {
        Worker::waitForAll();
        Scheduler::discardPosted();
        UserDefault::getInstance()->close();
        save().close();
        SqliteUtil::getInstance()->getBaseDB().close();
    }

    std::string path(const char* name) const { return folder_.path() + "/" + name; }
    static Database& save() { return SqliteUtil::getInstance()->getDB(); }

    static bool open() {
        const bool saveOpened = SqliteUtil::getInstance()->openDB(kSaveFile);
        return SqliteUtil::getInstance()->openBaseDB(kGameDataFile) && saveOpened;
    }

    /// Replaces the player's rows in memory by what the save holds.
    static void reload() {
        DBManager::getInstance()->reloadTable(TableName::User);
        for (const TableName table : kOwnedTables) DBManager::getInstance()->reloadTable(table);
    }

    /// Runs the workers and the posted tasks until nothing is left: every flush has been written and has called back.
    static void settle() {
        for (Worker::waitForAll(); Scheduler::hasPosted(); Worker::waitForAll()) Scheduler::runPosted();
    }

    static void flush() {
        DBManager::getInstance()->doAllDBSet();
        settle();
    }

    /// Runs a statement on the save. Of a query for one column it answers the values, joined by commas.
    static std::string sql(const std::string& statement) {
        std::string values;
        const auto rows = save().query(statement).value();
        for (const DBData& row : rows) values += "," + row.begin()->second.asString();
        return values.empty() ? values : values.substr(1);
    }

private:
    TempDir folder_;
};

}  // namespace zeko
