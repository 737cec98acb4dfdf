/*
 * Checks the queue that collects SQL statements and the flushes that write them in the background.
 * A change goes into the row in memory and into the queue; a flush takes what is queued at that
 * moment, writes it on the worker and calls back through the scheduler. The tests cover the
 * building of statements, the order of callbacks, queries made during a flush, and what is on disk
 * after a normal exit or a kill. The last two run the game in a child process and read its save
 * from the parent.
 */
#include <csignal>
#include <random>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/RecordingPresenter.h"
#include "support/GameData.h"

namespace zeko {
namespace {

DBManager& manager() {
    return *DBManager::getInstance();
}

// Changes the row in memory and queues the matching update, but starts no flush; the file keeps
// its old amount until one runs.
void queueGold(int gold) {
    UserDataTable::player()->setGoldValue(gold);
    UserDataTable::queueMoney();
}

TEST(Statements, ValuesCannotChangeTheirMeaning) {
    EXPECT_EQ(DBManager::getUpdateFields({{"a", -1}, {"b", 12.5f}}), "a=-1,b=12.5000000");
    EXPECT_EQ(DBManager::getWhereFields({{"a", 1}, {"b", true}}), "a=1 and b=1");
    EXPECT_EQ(DBManager::getInsertKeyValueData({{"a", 1}, {"b", "x"}}), "(a,b) values (1,'x')");

    GameData data;
    // The quote would end the literal if it were not escaped, and the rest would run as SQL.
    // Reading back the identical name shows that it was stored as plain data.
    const std::string name = "O'Brien'; delete from userdata; --";
    UserDataTable::player()->queueUpdate({{"nickName", name}});
    data.flush();
    EXPECT_EQ(data.sql("select nickName from userdata"), name);
}

TEST(Flush, CallsBackAtOnceWhenThereIsNothingToWrite) {
    GameData data;
    auto& screen = RecordingPresenter::install();
    manager().doAllDBSet([&] { screen.note("done"); });
    EXPECT_EQ(screen.take(), "done");
}

TEST(Flush, EachTakesItsOwnStatementsAndCallsBackInOrder) {
    GameData data;
    auto& screen = RecordingPresenter::install();
    queueGold(1);
    manager().doAllDBSet([&] { screen.note("first"); });
    queueGold(2);
    manager().doAllDBSet([&] { screen.note("second"); });
    queueGold(3);
    // Both flushes show the bar at once, but neither callback may run before the scheduler is
    // pumped.
    EXPECT_EQ(screen.take(), "bar pleasewaiting, bar pleasewaiting");
    EXPECT_TRUE(manager().isFlushPending());

    data.settle();
    EXPECT_EQ(screen.take(), "no bar, first, no bar, second");
    EXPECT_FALSE(manager().isFlushPending());
    // Memory already holds 3, but that update was queued after the second flush took its
    // statements, so the file has 2 until another flush runs.
    EXPECT_EQ(data.sql("select goldValue from userdata"), "2");
    data.flush();
    EXPECT_EQ(data.sql("select goldValue from userdata"), "3");
}

TEST(Flush, AQueryWaitsForItAndCallsBackAfterIt) {
    GameData data;
    auto& screen = RecordingPresenter::install();
    Worker::setLockstep(true);  // The flush stays unwritten until somebody waits.
    queueGold(777);
    manager().doAllDBSet([&] { screen.note("flushed"); });
    manager().reloadTable(TableName::User, [&] { screen.note("read"); });
    // The reload has to wait for the flush; had it read the file earlier, the row would hold the
    // old amount instead of 777.
    EXPECT_EQ(UserDataTable::player()->getGoldValue(), 777);
    data.settle();
    EXPECT_EQ(screen.take(), "bar pleasewaiting, no bar, flushed, read");
}

TEST(Query, AnEmptyOrFailedOneKeepsPlayerRowsButEmptiesGameData) {
    GameData data;
    ErrorRecorder errors;
    manager().queryData(TableName::Actor, "select * from actordata where 0");
    manager().queryData(TableName::Actor, "select * from nowhere");
    manager().queryData(TableName::None, "select * from userdata");
    // All three queries leave the hero rows alone: an empty result, a failed one, and a result
    // with no table to go to.
    EXPECT_EQ(ActorDataTable::getRowCount(), 3);
    SqliteUtil::getInstance()->queryBaseData(TableName::Boss, "select * from nowhere");
    EXPECT_EQ(BossDataTable::getRowCount(), 0);
    // Only the two queries on the missing table log an error; an empty result does not count as
    // one.
    EXPECT_EQ(errors.take().size(), 2u);
}

/// Runs `play` in a child process that has loaded the installed save.
template <class Play>
pid_t startGame(Play play) {
    const pid_t child = fork();
    if (child != 0) return child;
    if (!GameData::open()) _exit(EXIT_FAILURE);
    manager().reloadTable(TableName::User);
    manager().setUserID(UserDataTable::player()->getUserID());
    play();
    // Unlike _exit, std::exit runs the exit handlers and static destructors, so work still waiting
    // at the end of the game can be finished there.
    std::exit(EXIT_SUCCESS);
}

TEST(Flush, FinishesBeforeTheProcessExits) {
    GameData data(GameData::Installed);
    const pid_t game = startGame([] {
        // In lockstep nothing writes the flush while the game runs, so the amount can reach the
        // file only on the way out.
        Worker::setLockstep(true);
        queueGold(4242);
        manager().doAllDBSet();
    });
    waitpid(game, nullptr, 0);
    ASSERT_TRUE(data.open());
    EXPECT_EQ(data.sql("select goldValue from userdata"), "4242");
}

// Flush n writes n into the first, the last and many rows between, which spread over several pages.
TEST(Flush, KillingTheProcessLeavesOnlyWholeFlushes) {
    constexpr int kKills = 60;
    constexpr int kRows = 40;
    GameData data(GameData::Installed);
    ASSERT_TRUE(data.open());
    data.sql("update userdata set goldValue = 0, ingotValue = 0");
    // Forty rows of 900 filler bytes make about 36,000 bytes, so one flush touches many pages and
    // a kill has a chance to land between two of them.
    data.sql("create table ledger(id integer primary key, flush, filler)");
    for (int row = 0; row < kRows; ++row)
        data.sql(fmt::format("insert into ledger values ({}, 0, zeroblob(900))", row));

    std::mt19937 random(1);
    int lastFlush = 0;
    int interruptedWrites = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        // The save is closed before the fork because a SQLite connection must not be carried into
        // a child process.
        data.save().close();
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t game = startGame([&] {
            // Continues from the amount in the save, so the flush numbers keep rising over all the
            // kills and a lost flush shows as a smaller number.
            for (int flush = UserDataTable::player()->getGoldValue() + 1;; ++flush) {
                UserDataTable::player()->queueUpdate({{"goldValue", flush}});
                for (int row = 0; row < kRows; ++row)
                    manager().addDBSetStr(fmt::format("update ledger set flush = {} where id = {}", flush, row));
                UserDataTable::player()->queueUpdate({{"ingotValue", flush}});
                GameData::flush();
                if (write(progress[1], "+", 1) != 1) return;
            }
        });
        // With the parent's copy closed, a child that dies early gives end of file on the read
        // below instead of blocking it forever.
        close(progress[1]);
        char firstFlush;
        // Waits for one finished flush, so each round has something that must survive; the kill
        // follows up to 8 milliseconds later.
        ASSERT_EQ(read(progress[0], &firstFlush, 1), 1);
        usleep(random() % 8000);
        ::kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        close(progress[0]);
        // Counted before the save is opened, because opening it rolls the write back and removes
        // the journal.
        interruptedWrites += std::filesystem::exists(data.path(kSaveFile) + "-journal");

        ASSERT_TRUE(data.open());
        ASSERT_EQ(data.sql("pragma integrity_check"), "ok");
        const std::string flush = data.sql("select goldValue from userdata");
        // The union drops duplicates, so a whole flush gives a single number. A mix of flushes 4
        // and 5 would give two numbers, which cannot equal the gold value.
        ASSERT_EQ(data.sql("select flush from ledger union select ingotValue from userdata"), flush);
        ASSERT_GT(std::stoi(flush), lastFlush) << "a finished flush was lost";
        lastFlush = std::stoi(flush);
    }
    EXPECT_GT(interruptedWrites, 0) << "no kill landed inside a flush";
}

}  // namespace
}  // namespace zeko
