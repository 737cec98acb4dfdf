/*
 * Opens one encrypted SQLite file and runs SQL text on it for one thread at a time. open builds
 * the KeyedVfs first, connects through it, then checks the file before it reports success. query
 * collects its rows through select, while insert and executeTogether are built on execute. These
 * calls nest and take the lock again, which is why the mutex is recursive.
 */
#include "data/sqlite/Database.h"

#include "data/sqlite/KeyedVfs.h"
#include "engine/core/Log.h"

namespace zeko {
namespace {

/// How long to wait for another process, such as a second copy of the game, to finish its write.
constexpr int kBusyTimeoutMillis = 2000;

DBData getRowData(sqlite3_stmt* statement) {
    DBData row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // Numbers arrive as text too, and an SQL NULL as a null pointer, so a caller cannot tell
        // NULL from empty text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace(sqlite3_column_name(statement, column), text ? text : "");
    }
    return row;
}

}  // namespace

Database::Database() = default;

Database::~Database() {
    close();
}

bool Database::open(const std::string& path, std::string_view key) {
    const std::lock_guard lock(mutex_);
    close();
    path_ = path;
    vfs_ = std::make_unique<KeyedVfs>(key);
    // SQLite usually hands out a handle even when opening fails, so failToOpen has to close it.
    int result = sqlite3_open_v2(path.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs_->name());
    if (result == SQLITE_NOTADB) return failToOpen(result, "the key is wrong or the file is not a database");
    if (result != SQLITE_OK) return failToOpen(result, lastError());
    sqlite3_busy_timeout(handle_, kBusyTimeoutMillis);

    // The files are small, and damage is better found now than half way through a write.
    std::vector<DBData> findings;
    // This comes first because KeyedVfs refuses temporary files, so whatever would spill into one
    // has to stay in memory.
    result = select("pragma temp_store = memory", findings);
    if (result == SQLITE_OK) result = select("pragma quick_check(1)", findings);
    if (result != SQLITE_OK) return failToOpen(result, lastError());
    const std::string verdict = findings.empty() ? "no verdict" : findings.front().begin()->second.asString();
    if (verdict != "ok") return failToOpen(SQLITE_CORRUPT, "the file is damaged: " + verdict);

    engine::logDebug("-----> openDB Successful!  path = {}", path);
    return true;
}

bool Database::failToOpen(int code, const std::string& reason) {
    engine::logError("create  database failed, error code:{}, error reason：{} ({})", code, reason, path_);
    close();
    return false;
}

void Database::close() {
    const std::lock_guard lock(mutex_);
    // The connection has to go before the file system it uses. Closing a null handle does nothing,
    // so open and the destructor can call this whether or not a file is open.
    sqlite3_close(handle_);
    handle_ = nullptr;
    vfs_.reset();
}

std::optional<std::vector<DBData>> Database::query(const std::string& sql) {
    const std::lock_guard lock(mutex_);
    std::vector<DBData> rows;
    const int result = select(sql, rows);
    if (result == SQLITE_OK) return rows;
    engine::logError("{}: \"{}\" failed, error code:{}, error reason: {}", path_, sql, result, lastError());
    return std::nullopt;
}

int Database::select(const std::string& sql, std::vector<DBData>& rows) {
    if (!handle_) return SQLITE_CANTOPEN;
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v2(handle_, sql.c_str(), -1, &statement, nullptr);
    if (!statement) return result;
    while (sqlite3_step(statement) == SQLITE_ROW) rows.push_back(getRowData(statement));
    // Finalizing reports the error that ended the stepping, so the loop need not keep it.
    return sqlite3_finalize(statement);
}

bool Database::execute(const std::string& sql) {
    const std::lock_guard lock(mutex_);
    if (!handle_ || sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        engine::logError("updateData Fail！----> {} ({}: \"{:.200}\")", lastError(), path_, sql);
        return false;
    }
    engine::logDebug("updateData Successful！");
    return true;
}

std::optional<int> Database::insert(const std::string& sql) {
    const std::lock_guard lock(mutex_);
    if (!execute(sql)) return std::nullopt;
    // The lock has been held since before the insert, so another thread cannot add a row in
    // between.
    return static_cast<int>(sqlite3_last_insert_rowid(handle_));
}

bool Database::executeTogether(const std::vector<std::string>& statements) {
    const std::lock_guard lock(mutex_);
    // Taking the write lock up front means that waiting for another process happens here, before
    // the first statement runs.
    if (!execute("begin immediate")) return false;
    for (const std::string& statement : statements) {
        // A full disk or an I/O error can end the transaction, and what follows must not be saved on its own.
        if (!execute(statement) && sqlite3_get_autocommit(handle_)) {
            engine::logError("{}: the changes were rolled back and not saved", path_);
            return false;
        }
    }
    if (execute("commit")) return true;
    // A commit can fail and leave the transaction open, for instance while another process is
    // reading. Left like that, it would make the next begin fail.
    if (!sqlite3_get_autocommit(handle_)) execute("rollback");
    return false;
}

const char* Database::lastError() const {
    return handle_ ? sqlite3_errmsg(handle_) : "the database is not open";
}

}  // namespace zeko
