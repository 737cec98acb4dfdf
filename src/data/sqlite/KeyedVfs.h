#pragma once

#include <string>
#include <string_view>

#include <sqlite3.h>

#include "data/sqlite/PageCipher.h"

namespace zeko {

/// A SQLite file system over the default one that encrypts a database and its rollback journal with one key. It is
/// registered for as long as it lives, and must outlive the connections that use it.
///
/// It refuses to open any other kind of file, since that would hold plain pages: keep temporary tables in memory.
class KeyedVfs : private sqlite3_vfs {
public:
    explicit KeyedVfs(std::string_view key);
    KeyedVfs(const KeyedVfs&) = delete;
    KeyedVfs& operator=(const KeyedVfs&) = delete;
    ~KeyedVfs();

    /// For sqlite3_open_v2.
    const char* name() const { return name_.c_str(); }

private:
    static int open(sqlite3_vfs* vfs, const char* path, sqlite3_file* base, int flags, int* flagsUsed);

    sqlite3_vfs* disk_;
    PageCipher cipher_;
    std::string name_;
};

}  // namespace zeko
