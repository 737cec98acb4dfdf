/*
 * Reads the tables as chains of steps, in which each step handles the first table of a span and
 * passes on the rest. Game data moves on through the scheduler, the player's tables through the
 * completion callback of reloadTable. At start-up the user row comes first, then the seeding, the
 * owned tables and the data fixes, and a failed check ends the chain without running `done`.
 */
#include "app/TableLoader.h"

#include <span>

#include "app/SaveUpgrade.h"
#include "data/Tables.h"
#include "data/sqlite/Database.h"
#include "engine/core/Scheduler.h"

namespace zeko {
namespace {

// The span doesn't own the table names, so the list behind it must outlive the whole chain.
void readGameData(std::span<const TableName> tables, DBCallback onTableLoaded) {
    if (tables.empty()) return;
    SqliteUtil::getInstance()->loadBaseTable(tables.front());
    Scheduler::post([tables, onTableLoaded = std::move(onTableLoaded)] {
        onTableLoaded();
        readGameData(tables.subspan(1), onTableLoaded);
    });
}

void readOwnedTables(std::span<const TableName> tables, DBCallback done) {
    if (tables.empty()) {
        done();
        return;
    }
    DBManager::getInstance()->reloadTable(
        tables.front(), [tables, done = std::move(done)] { readOwnedTables(tables.subspan(1), done); });
}

}  // namespace

int TableLoader::loadGameData(DBCallback onTableLoaded) {
    if (ActorBaseDataTable::getRowCount() > 0) return 0;
    Scheduler::post([onTableLoaded = std::move(onTableLoaded)] { readGameData(kGameDataTables, onTableLoaded); });
    return static_cast<int>(kGameDataTables.size());
}

void TableLoader::loadSave(DBCallback done, std::function<void(const std::string& path)> onUnreadable) {
    const auto giveUp = [onUnreadable = std::move(onUnreadable)](const Database& database, const char* missing) {
        logError("Cannot start: {} could not be read from {}", missing, database.path());
        onUnreadable(database.path());
    };
    const auto finish = [giveUp, done = std::move(done)] {
        if (!ActorDataTable::hero(kHeroTwo)) return giveUp(SqliteUtil::getInstance()->getDB(), "the heroes");
        SaveUpgrade::applyDataFixes(done);
    };
    const auto readRest = [giveUp, finish] {
        SqliteUtil* sqlite = SqliteUtil::getInstance();
        // This check protects the user ID lookup below, which dereferences the player.
        if (!UserDataTable::player()) return giveUp(sqlite->getDB(), "the player's record");
        if (ActorBaseDataTable::getRowCount() == 0) return giveUp(sqlite->getBaseDB(), "the game data");
        DBManager::getInstance()->setUserID(UserDataTable::player()->getUserID());
        // Seeding comes after the user ID is set and before the owned tables are read into memory.
        SaveUpgrade::seed();
        readOwnedTables(kOwnedTables, finish);
    };
    Scheduler::post([readRest] { DBManager::getInstance()->reloadTable(TableName::User, readRest); });
}

void TableLoader::reloadSave(DBCallback done) {
    readOwnedTables(kOwnedTables, std::move(done));
}

}  // namespace zeko
