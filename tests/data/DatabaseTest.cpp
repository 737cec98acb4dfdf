/*
 * Exercises the encrypted SQLite layer on sample files and on databases it creates itself. Samples
 * are copied into a temporary folder before being opened, so the originals stay unchanged. The
 * tests compare raw bytes on disk as well as query results, because encryption, refusal of damaged
 * files and crash recovery are promises about the file. Logged errors are recorded, and several
 * tests check their text. The last test fixes how a group of statements behaves when one of them,
 * or the commit, fails.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "data/sqlite/Database.h"
#include "data/sqlite/PageCipher.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace zeko {
namespace {

using engine::ErrorRecorder;

// Both samples were written by another program: 200 rows of notes(id, body) on pages of 1024 bytes.
constexpr const char* kKey = "sample-key1";
constexpr size_t kSamplePageSize = 1024;

std::string contentsOf(const std::string& path) {
    return engine::Files::read(std::filesystem::absolute(path).string()).value();
}

// The path is relative, so the tests must be started from the directory that contains `tests`.
std::string sample(const std::string& kind) {
    return contentsOf("tests/data/samples/" + kind + "-1024.db");
}

// Meant for queries that give one row with one column; a failed query or an empty result throws
// and fails the test.
std::string valueOf(Database& database, const std::string& sql) {
    return database.query(sql).value().at(0).begin()->second.asString();
}

class DatabaseTest : public testing::Test {
protected:
    /// A save and its journal as a crash would leave them: the file is partly rewritten.
    std::string interruptedWrite() {
        const std::string live = folder_.write("live", sample("keyed"));
        EXPECT_TRUE(database_.open(live, kKey));
        // A cache of one page forces SQLite to write changed pages to the file before any commit.
        // The transaction is left open, so the journal still holds the original pages.
        EXPECT_TRUE(database_.execute("pragma cache_size = 1; begin; update notes set body = body || zeroblob(900)"));
        EXPECT_NE(contentsOf(live), sample("keyed"));
        // The copy needs the name of its database plus "-journal", or SQLite would not find it
        // when it opens "crashed". Copying leaves the live connection out of the recovery.
        folder_.write("crashed-journal", contentsOf(live + "-journal"));
        return folder_.write("crashed", contentsOf(live));
    }

    TempDir folder_;
    Database database_;
    ErrorRecorder errors_;
};

TEST_F(DatabaseTest, ReadsAndChangesFilesOfBothKinds) {
    for (const char* kind : {"keyed", "legacy"}) {
        SCOPED_TRACE(kind);
        const std::string path = folder_.write(kind, sample(kind));
        ASSERT_TRUE(database_.open(path, kKey));
        EXPECT_EQ(valueOf(database_, "select body from notes where id = 137"), "row 137 金币");
        EXPECT_TRUE(database_.execute("insert into notes select id + 1000, body from notes"));
        // Opening the file again makes the count of 400 come from what was stored, not from the
        // pages the first connection had in memory.
        ASSERT_TRUE(database_.open(path, kKey));
        EXPECT_EQ(valueOf(database_, "select count(*) from notes"), "400");
    }
}

TEST_F(DatabaseTest, EncryptsByteForByteLikeTheSample) {
    const PageCipher cipher(kKey);
    const std::string file = sample("keyed");
    for (size_t index = 0; index < file.size() / kSamplePageSize; ++index) {
        const std::string bytes = file.substr(index * kSamplePageSize, kSamplePageSize);
        const std::vector<std::uint8_t> stored(bytes.begin(), bytes.end());
        auto page = stored;
        // Page numbers start at 1 as in SQLite, hence index + 1, and the cipher is given the
        // number along with the bytes.
        ASSERT_TRUE(cipher.decrypt(index + 1, page));
        // Guards the round trip: if decrypting and encrypting both did nothing, the comparison
        // below would pass without proving anything.
        ASSERT_NE(page, stored);
        ASSERT_TRUE(cipher.encrypt(index + 1, page));
        EXPECT_EQ(page, stored) << "page " << index + 1;
    }
}

TEST_F(DatabaseTest, NoPlainTextReachesANewFileOrItsJournal) {
    // Covers the smallest and the largest page size SQLite allows. The size has to be set before
    // the first table is created, since it is fixed from then on.
    for (const int pageSize : {512, 4096, 65536}) {
        const std::string path = folder_.path() + "/" + std::to_string(pageSize);
        ASSERT_TRUE(database_.open(path, kKey));
        ASSERT_TRUE(database_.execute(fmt::format("pragma page_size = {}; create table hoard(what)", pageSize)));
        // Dropping the table inside an open transaction puts its old pages into the journal, so
        // the journal has content worth searching.
        ASSERT_TRUE(database_.execute("insert into hoard values ('treasure'); begin; drop table hoard"));
        for (const std::string& bytes : {contentsOf(path), contentsOf(path + "-journal")}) {
            // Each file must hold at least two full pages, otherwise the search for plain text
            // could pass on a nearly empty file.
            EXPECT_GT(bytes.size(), 2u * pageSize - 1);
            for (const char* plain : {"SQLite", "hoard", "treasure"}) EXPECT_EQ(bytes.find(plain), bytes.npos) << plain;
        }
        // Opening again abandons the unfinished transaction, so the dropped table and its row must
        // be back.
        ASSERT_TRUE(database_.open(path, kKey));
        EXPECT_EQ(valueOf(database_, "select what from hoard"), "treasure");
    }
}

TEST_F(DatabaseTest, RefusesAWrongKeyOrADamagedFileAndLeavesItAlone) {
    const std::string sound = sample("keyed");
    // The damage ranges from text that was never a database to a file of 3,172 bytes that ends
    // inside its fourth page. The last case spoils 64 bytes at offset 4,096, the start of the
    // fifth page, so opening must notice damage beyond the first page.
    const struct {
        const char* name;
        std::string bytes;
        const char* key = kKey;
    } cases[] = {
        {"wrong-key", sound, "another-key"},
        {"wrong-key-legacy", sample("legacy"), "another-key"},
        {"not-a-database", "Dear diary, today I fought a mushroom."},
        {"stub", sound.substr(0, 20)},
        {"half-a-page", sound.substr(0, 500)},
        {"cut-short", sound.substr(0, 3 * kSamplePageSize + 100)},
        {"overwritten-page", std::string(sound).replace(4 * kSamplePageSize, 64, 64, 'x')},
    };
    for (const auto& [name, bytes, key] : cases) {
        SCOPED_TRACE(name);
        const std::string path = folder_.write(name, bytes);
        EXPECT_FALSE(database_.open(path, key));
        EXPECT_TRUE(errors_.contains(path));
        // The log names the file but must not reveal the key.
        EXPECT_FALSE(errors_.contains(key));
        // After a refused open the object must not accept statements, or it could write into the
        // file it has just rejected.
        EXPECT_FALSE(database_.execute("create table fresh(start)"));
        EXPECT_EQ(contentsOf(path), bytes);
        errors_.take();
    }
}

TEST_F(DatabaseTest, AnInterruptedWriteIsUndoneEvenAfterAWrongKeyWasTried) {
    const std::string path = interruptedWrite();
    Database recovered;
    // The failed attempt must leave the journal in place, because the open with the right key
    // still needs it to restore the original pages.
    EXPECT_FALSE(recovered.open(path, "another-key"));
    ASSERT_TRUE(recovered.open(path, kKey));
    EXPECT_EQ(contentsOf(path), sample("keyed"));
}

TEST_F(DatabaseTest, QueriesGiveTextAndLogFailures) {
    ASSERT_TRUE(database_.open(folder_.path() + "/new", kKey));
    const DBData row = database_.query("select null as a, 1.5 as b, 2 as b").value().at(0);
    EXPECT_EQ(row.at("a").asString(), "");
    // When two columns share a name, the first one is kept: 1.5, not 2.
    EXPECT_EQ(row.at("b").asString(), "1.5");
    EXPECT_FALSE(database_.query("select * from nowhere"));
    EXPECT_TRUE(errors_.contains("no such table: nowhere"));
}

TEST_F(DatabaseTest, ATransactionSkipsABadStatementButIsNeverSavedInPart) {
    const std::string path = folder_.write("save", sample("keyed"));
    ASSERT_TRUE(database_.open(path, kKey));
    // A statement that cannot be prepared is logged and skipped, and the others still count: 200
    // rows minus ids 1 and 2 leaves 198.
    EXPECT_TRUE(
        database_.executeTogether({"delete from notes where id = 1", "nonsense", "delete from notes where id = 2"}));
    EXPECT_TRUE(errors_.contains("nonsense"));
    EXPECT_EQ(valueOf(database_, "select count(*) from notes"), "198");

    // The second statement ends the transaction, as a full disk can.
    EXPECT_FALSE(
        database_.executeTogether({"delete from notes where id = 3", "insert or rollback into notes values (9, '')",
                                   "delete from notes where id = 4"}));
    EXPECT_EQ(valueOf(database_, "select count(*) from notes"), "198");

    // A reader elsewhere keeps the commit from going through.
    Database reader;
    // The open read transaction holds a shared lock, which lets the writer prepare its changes but
    // not commit them.
    ASSERT_TRUE(reader.open(path, kKey) && reader.execute("begin; select count(*) from notes"));
    // Without a timeout of 0, the commit could wait for the reader before giving up.
    ASSERT_TRUE(database_.execute("pragma busy_timeout = 0"));
    EXPECT_FALSE(database_.executeTogether({"delete from notes"}));
    EXPECT_TRUE(errors_.contains("commit"));
    reader.close();
    // Success here shows that the failed commit was rolled back. Exactly one row goes, from 198 to
    // 197, so the earlier delete of all rows left no trace.
    EXPECT_TRUE(database_.executeTogether({"delete from notes where id = 3"}));
    EXPECT_EQ(valueOf(database_, "select count(*) from notes"), "197");
}

}  // namespace
}  // namespace zeko
