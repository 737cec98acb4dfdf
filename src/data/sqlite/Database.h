#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/RowMap.h"

struct sqlite3;

namespace zeko {

class KeyedVfs;

/// A connection to one keyed SQLite file. Any thread may use it: each call has the connection to itself, so nothing
/// slips into another thread's transaction. Every failure is logged here.
class Database {
public:
    Database();
    ~Database();

    /// Creates the file when there is none. Fails, without writing, on a wrong key or a damaged file.
    bool open(const std::string& path, std::string_view key);
    void close();
    bool isOpen() const { return handle_ != nullptr; }
    /// The file last asked for, whether or not it opened.
    const std::string& path() const { return path_; }

    /// Nothing when the query fails. Of two columns with one name, the first counts.
    std::optional<std::vector<DBData>> query(const std::string& sql);
    bool execute(const std::string& sql);
    /// Runs an INSERT and answers the id of the row that it made.
    std::optional<int> insert(const std::string& sql);
    /// Runs the statements as one transaction. One that fails is skipped without undoing the others.
    bool executeTogether(const std::vector<std::string>& statements);

private:
    int select(const std::string& sql, std::vector<DBData>& rows);
    bool failToOpen(int code, const std::string& reason);
    const char* lastError() const;

    std::recursive_mutex mutex_;
    std::unique_ptr<KeyedVfs> vfs_;
    sqlite3* handle_ = nullptr;
    std::string path_;
};

}  // namespace zeko
