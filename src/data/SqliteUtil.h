#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/DataTable.h"
#include "data/TableName.h"

namespace zeko {

class Database;

inline constexpr const char* kSaveFile = "jd";
inline constexpr const char* kGameDataFile = "jbd";

/// Owns the connections to the save and to the game data, and routes query results into the data tables.
/// Game code changes the save through DBManager and the tables rather than from here.
class SqliteUtil {
public:
    static SqliteUtil* getInstance();

    /// Opens the file of that name in the writable folder. A wrong key or a damaged file is logged and left as it
    /// is; every later statement on that connection then fails.
    bool openDB(const std::string& name);
    bool openBaseDB(const std::string& name);
    Database& getDB() { return *db_; }
    Database& getBaseDB() { return *baseDB_; }

    /// Refills a player table. An empty result keeps the rows that it holds.
    void queryData(TableName table, const std::string& sql);
    /// Refills a game-data table. An empty result empties it.
    void queryBaseData(TableName table, const std::string& sql);
    /// queryBaseData for all its rows.
    void loadBaseTable(TableName table);
    /// Runs one statement on the save at once.
    bool updateData(const std::string& sql);
    /// Empties every table, as they are in a new process.
    static void clearTables();

    // These two show dialogs, so they are defined beside DialogueDialog.

    /// Plays the talk with that key over `parent` from the next frame on and runs `done` when it closes.
    /// Answers false, and never runs `done`, when there is no such talk.
    bool checkShowDialogue(int stageID, int eventID, Node* parent, const std::function<void()>& done = {});
    /// Shows the key's last line as a teaching tip on `parent`.
    void showTeachTipDialogue(int stageID, int eventID, Node* parent, Vec2 offset = {});

private:
    SqliteUtil();
    ~SqliteUtil();

    static void initTableData(TableName table, const std::vector<DBData>& rows);

    std::unique_ptr<Database> db_;
    std::unique_ptr<Database> baseDB_;
};

}  // namespace zeko
