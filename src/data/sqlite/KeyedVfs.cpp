/*
 * Sits between SQLite and the default file system and encrypts pages on their way to disk. open
 * lays a KeyedFile over the disk's own file and gives it one of two method tables, through which
 * SQLite then reads and writes. A database page gets its number from its offset, a journal page
 * from the four bytes before it, and PageCipher needs that number to find the key. Ciphertext is
 * as long as the page, so offsets and sizes are the same on both sides.
 */
#include "data/sqlite/KeyedVfs.h"

#include <algorithm>
#include <new>
#include <vector>

#include <fmt/core.h>

namespace zeko {
namespace {

/// SQLite allocates room for this and, right behind it, for the disk's own file object.
struct KeyedFile : sqlite3_file {
    const PageCipher* cipher = nullptr;
    int pageSize = 0;  ///< Of a database; 0 while it is empty.

    // Adding one steps over this struct to the bytes behind it, which exist because the KeyedVfs
    // constructor enlarges szOsFile.
    sqlite3_file* disk() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    int readRaw(void* bytes, int size, sqlite3_int64 offset) {
        return disk()->pMethods->xRead(disk(), bytes, size, offset);
    }
    int writeRaw(const void* bytes, int size, sqlite3_int64 offset) {
        return disk()->pMethods->xWrite(disk(), bytes, size, offset);
    }
};

KeyedFile& keyed(sqlite3_file* file) {
    return *static_cast<KeyedFile*>(file);
}

template <auto Method, class... Args>
int passOn(sqlite3_file* file, Args... args) {
    sqlite3_file* disk = keyed(file).disk();
    return (disk->pMethods->*Method)(disk, args...);
}

int readPage(KeyedFile& file, std::uint32_t number, std::span<std::uint8_t> page, sqlite3_int64 offset) {
    const int result = file.readRaw(page.data(), static_cast<int>(page.size()), offset);
    // Past the end of the file there is nothing to decrypt, and SQLite expects zeros along with
    // this code.
    if (result == SQLITE_IOERR_SHORT_READ) std::ranges::fill(page, 0);
    if (result != SQLITE_OK) return result;
    return file.cipher->decrypt(number, page) ? SQLITE_OK : SQLITE_IOERR_READ;
}

int writePage(KeyedFile& file, std::uint32_t number, const void* bytes, int size, sqlite3_int64 offset) {
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    // SQLite goes on using its own plain bytes, so a copy is encrypted.
    std::vector<std::uint8_t> page(first, first + size);
    return file.cipher->encrypt(number, page) ? file.writeRaw(page.data(), size, offset) : SQLITE_IOERR_WRITE;
}

/// Learns the page size of a database that is not empty, which proves the key too.
int readHeader(KeyedFile& file) {
    sqlite3_int64 fileSize = 0;
    int result = passOn<&sqlite3_io_methods::xFileSize>(&file, &fileSize);
    // An empty file is a new database: it succeeds with the page size still 0, and the first write
    // sets it.
    if (result != SQLITE_OK || fileSize == 0) return result;

    PageCipher::Header header;
    result = file.readRaw(header.data(), sizeof header, 0);
    if (result != SQLITE_OK && result != SQLITE_IOERR_SHORT_READ) return result;
    file.pageSize = file.cipher->findPageSize(header).value_or(0);
    return file.pageSize != 0 ? SQLITE_OK : SQLITE_NOTADB;
}

/// SQLite also reads less than a page, which takes decrypting all of it.
int readDatabase(sqlite3_file* base, void* bytes, int size, sqlite3_int64 offset) {
    KeyedFile& file = keyed(base);
    std::span rest(static_cast<std::uint8_t*>(bytes), static_cast<size_t>(size));
    std::ranges::fill(rest, 0);
    if (file.pageSize == 0) {
        // The file was empty when it was opened, but another connection may have filled it since.
        if (const int result = readHeader(file); result != SQLITE_OK) return result;
        if (file.pageSize == 0) return SQLITE_IOERR_SHORT_READ;
    }

    std::vector<std::uint8_t> page(static_cast<size_t>(file.pageSize));
    while (!rest.empty()) {
        // With 4096-byte pages, 16 bytes at offset 4090 take two rounds: index 0 is page 1, where
        // 4090 bytes are skipped and 6 copied; then offset 4096 is index 1, page 2, which gives
        // the other 10.
        const sqlite3_int64 index = offset / file.pageSize;
        const int result = readPage(file, static_cast<std::uint32_t>(index + 1), page, index * file.pageSize);
        if (result != SQLITE_OK) return result;

        const auto skipped = static_cast<size_t>(offset % file.pageSize);
        const size_t count = std::min(rest.size(), page.size() - skipped);
        std::copy_n(page.data() + skipped, count, rest.data());
        rest = rest.subspan(count);
        offset += static_cast<sqlite3_int64>(count);
    }
    return SQLITE_OK;
}

int writeDatabase(sqlite3_file* base, const void* bytes, int size, sqlite3_int64 offset) {
    // Part of a page cannot be encrypted by itself, so only a whole, aligned page is accepted.
    if (!PageCipher::isPageSize(size) || offset % size != 0) return SQLITE_IOERR_WRITE;
    keyed(base).pageSize = size;
    return writePage(keyed(base), static_cast<std::uint32_t>(offset / size + 1), bytes, size, offset);
}

/// A journal is a header followed by records of page number, page and checksum. Only a page lies at 4 modulo 8.
bool isJournalPage(int size, sqlite3_int64 offset) {
    // After a 512-byte header, the first 4096-byte page lies at 516 and the next at 516 + 4104 =
    // 4620, both 4 modulo 8. The checksum at 4612 is so too, but its 4 bytes are no page size,
    // which is why both tests are needed.
    return PageCipher::isPageSize(size) && offset % 8 == 4;
}

int readJournalPageNumber(KeyedFile& file, sqlite3_int64 pageOffset, std::uint32_t& number) {
    std::array<std::uint8_t, 4> bigEndian{};
    // The number lies unencrypted right before the page, so it has to be written before the page
    // is. The bytes 0, 0, 1, 2 give 258.
    const int result = file.readRaw(bigEndian.data(), sizeof bigEndian, pageOffset - std::ssize(bigEndian));
    number = 0;
    for (const std::uint8_t byte : bigEndian) number = number << 8 | byte;
    return result;
}

int readJournal(sqlite3_file* base, void* bytes, int size, sqlite3_int64 offset) {
    KeyedFile& file = keyed(base);
    if (!isJournalPage(size, offset)) return file.readRaw(bytes, size, offset);
    std::uint32_t number = 0;
    if (const int result = readJournalPageNumber(file, offset, number); result != SQLITE_OK) return result;
    return readPage(file, number, {static_cast<std::uint8_t*>(bytes), static_cast<size_t>(size)}, offset);
}

int writeJournal(sqlite3_file* base, const void* bytes, int size, sqlite3_int64 offset) {
    KeyedFile& file = keyed(base);
    if (!isJournalPage(size, offset)) return file.writeRaw(bytes, size, offset);
    std::uint32_t number = 0;
    if (readJournalPageNumber(file, offset, number) != SQLITE_OK) return SQLITE_IOERR_WRITE;
    return writePage(file, number, bytes, size, offset);
}

/// Version 1 has no memory mapping and no shared memory, either of which would go around the cipher.
constexpr sqlite3_io_methods methodsWith(decltype(readDatabase)* read, decltype(writeDatabase)* write) {
    using Io = sqlite3_io_methods;
    return {
        .iVersion = 1,
        .xClose = passOn<&Io::xClose>,
        .xRead = read,
        .xWrite = write,
        .xTruncate = passOn<&Io::xTruncate>,
        .xSync = passOn<&Io::xSync>,
        .xFileSize = passOn<&Io::xFileSize>,
        .xLock = passOn<&Io::xLock>,
        .xUnlock = passOn<&Io::xUnlock>,
        .xCheckReservedLock = passOn<&Io::xCheckReservedLock>,
        .xFileControl = passOn<&Io::xFileControl>,
        .xSectorSize = passOn<&Io::xSectorSize>,
        .xDeviceCharacteristics = passOn<&Io::xDeviceCharacteristics>,
    };
}

constexpr sqlite3_io_methods kDatabaseMethods = methodsWith(readDatabase, writeDatabase);
constexpr sqlite3_io_methods kJournalMethods = methodsWith(readJournal, writeJournal);

}  // namespace

// Starts as a copy of the default file system, so deleting and finding files work as they do
// there; only the name, the room for each file and open are replaced. The address in the name
// keeps instances that live at the same time apart.
KeyedVfs::KeyedVfs(std::string_view key)
    : sqlite3_vfs(*sqlite3_vfs_find(nullptr)),
      disk_(sqlite3_vfs_find(nullptr)),
      cipher_(key),
      name_(fmt::format("keyed-{}", static_cast<const void*>(this))) {
    szOsFile += static_cast<int>(sizeof(KeyedFile));
    zName = name_.c_str();
    xOpen = open;
    // It is not made the default, so connections that do not ask for it by name are unaffected.
    sqlite3_vfs_register(this, false);
}

KeyedVfs::~KeyedVfs() {
    sqlite3_vfs_unregister(this);
}

int KeyedVfs::open(sqlite3_vfs* vfs, const char* path, sqlite3_file* base, int flags, int* flagsUsed) {
    auto& self = *static_cast<KeyedVfs*>(vfs);
    // SQLite closes a file whose pMethods is set even when opening it failed, so this stays null
    // until everything has worked.
    auto& file = *new (base) KeyedFile{{nullptr}, &self.cipher_};
    const bool isDatabase = flags & SQLITE_OPEN_MAIN_DB;
    if (!isDatabase && !(flags & SQLITE_OPEN_MAIN_JOURNAL)) return SQLITE_CANTOPEN;

    int result = self.disk_->xOpen(self.disk_, path, file.disk(), flags, flagsUsed);
    // The key is checked before SQLite sees the file: under a wrong one it would take the journal of an interrupted
    // write for rubbish and delete it, leaving the save half written.
    if (result == SQLITE_OK && isDatabase) result = readHeader(file);

    if (result == SQLITE_OK) {
        file.pMethods = isDatabase ? &kDatabaseMethods : &kJournalMethods;
    } else if (file.disk()->pMethods) {
        // The disk file can be open although the header check failed. SQLite will not close it,
        // since the outer pMethods is null, so that happens here.
        passOn<&sqlite3_io_methods::xClose>(base);
    }
    return result;
}

}  // namespace zeko
