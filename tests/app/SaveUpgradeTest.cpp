/*
 * Runs the start-up sequence against real save files and checks what it leaves in the database and
 * the settings. The helper opens the files, upgrades the schema, loads the game data, then loads
 * the save and grants starting items, pumping worker and scheduler until both are idle. The tests
 * vary the state before that sequence: a new save, a start killed part way, a failing insert, an
 * old schema, a skipped story and unreadable files. Seeding is recorded both as rows in the
 * database and as a flag in the settings, so several tests check that the two agree.
 */
#include <csignal>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/SaveUpgrade.h"
#include "app/TableLoader.h"
#include "support/GameData.h"

namespace zeko {
namespace {

UserDefault& defaults() {
    return *UserDefault::getInstance();
}

/// Start-up as the loading scene drives it, calling `eachFrame` on the way. Answers "started" or the unreadable path.
std::string startUp(const std::function<void()>& eachFrame = [] {}) {
    GameData::open();
    SaveUpgrade::upgradeSchema();
    int loaded = 0;
    // The loader returns how many callbacks to expect, and after settling the count must match, so
    // a table that is skipped or reported twice fails here.
    const int expected = TableLoader::loadGameData([&] { ++loaded; });
    GameData::settle();
    EXPECT_EQ(loaded, expected);

    std::string outcome;
    // Items are granted only once the save has loaded, and "started" is set only when the grant
    // has finished. An empty result therefore means that neither path reached its callback.
    TableLoader::loadSave([&] { SaveUpgrade::grantStartingItems([&] { outcome = "started"; }); },
                          [&](const std::string& path) { outcome = path; });
    // Each pass waits for the worker first, because finished work may post a callback and a
    // callback may start more work. The loop ends when nothing is posted after a wait. The frame
    // hook runs before the posted callbacks, so a kill in frame 0 comes before the first of them.
    for (Worker::waitForAll(); Scheduler::hasPosted(); Worker::waitForAll()) {
        eachFrame();
        Scheduler::runPosted();
    }
    return outcome;
}

// Seeding twice would either raise the row counts above 120 and 160 or change the list of non-zero
// prop counts, which must hold exactly two entries.
void expectSeededOnce() {
    EXPECT_EQ(GameData::sql("select count(*) from usertaskdata"), "120");
    EXPECT_EQ(GameData::sql("select count(*) from userpropsdata"), "160");
    EXPECT_EQ(GameData::sql("select count from userpropsdata where count"), "10000,5000");
    EXPECT_TRUE(defaults().getBool(keys::kIsFinishInitDBData));
    EXPECT_FALSE(SaveUpgrade::isOutdated());
}

class SaveUpgradeTest : public testing::Test {
protected:
    // Any logged error fails the test unless the test body has already taken it, so tests that
    // provoke errors must call take() themselves.
    void TearDown() override { EXPECT_EQ(errors_.take(), std::vector<std::string>()); }

    GameData data_{GameData::Installed};
    ErrorRecorder errors_;
};

TEST_F(SaveUpgradeTest, ANewSaveIsSeededOnce) {
    EXPECT_TRUE(SaveUpgrade::isOutdated());
    for (int start = 0; start < 2; ++start) {
        ASSERT_EQ(startUp(), "started");
        expectSeededOnce();
    }
    EXPECT_EQ(StageDataTable::getRowCount(), kStageCount);
    EXPECT_EQ(UserPropsDataTable::getHpDrugPropsCount(), 10000);
    EXPECT_EQ(defaults().getInt(keys::kAutoUseDrugPercent), 50);
    EXPECT_EQ(defaults().getInt(keys::actorSelWeaponID(kHeroTwo)), -1);
    EXPECT_EQ(UserEquipmentDataTable::getRowCount(), 0);
}

TEST_F(SaveUpgradeTest, AFirstStartKilledInAnyFrameIsFinishedByTheNext) {
    // Each start runs in a process of its own, and answers whether it ran to its end.
    const auto startAndDieIn = [](int frame, bool settingsReachDisk) {
        const pid_t game = fork();
        // From here the child works on its own copy of memory but on the same files as the parent,
        // which is how the next start sees what the killed one wrote.
        if (game == 0) {
            Worker::setLockstep(true);
            startUp([&] {
                // Counts down to the frame that dies: with 2 the hook sees 2, 1, 0 and kills in
                // the third frame. Starting at -1 it moves away from zero, so that run reaches its
                // end.
                if (frame-- != 0) return;
                // Removing the settings just before the kill imitates a crash in which the
                // database reached the disk but the settings did not.
                if (!settingsReachDisk) std::filesystem::remove(Files::getWritablePath() + "defaults.json");
                raise(SIGKILL);
            });
            expectSeededOnce();
            // Expectations that fail in the child are invisible to the parent, so they travel as
            // the exit status. _exit skips the exit handlers and static destructors inherited from
            // the parent.
            _exit(testing::Test::HasFailure());
        }
        int status = 0;
        waitpid(game, &status, 0);
        // Only two endings are accepted: the deliberate SIGKILL, or a normal exit with status 0. A
        // crash by another signal fails.
        EXPECT_TRUE(WIFSIGNALED(status) ? WTERMSIG(status) == SIGKILL : WEXITSTATUS(status) == 0);
        return WIFEXITED(status);
    };
    for (const bool settingsReachDisk : {true, false}) {
        for (int frame = 0;; ++frame) {
            SCOPED_TRACE(frame);
            const GameData fresh(GameData::Installed);
            if (startAndDieIn(frame, settingsReachDisk)) {
                // The loop stops at the first frame number the start never reaches. Requiring at
                // least 10 proves that ten different frames, 0 to 9, were really killed.
                EXPECT_GT(frame, 9);
                break;
            }
            EXPECT_TRUE(startAndDieIn(-1, true));
        }
    }
}

TEST_F(SaveUpgradeTest, SeedingThatFailedIsTriedAgain) {
    ASSERT_TRUE(data_.open());
    // The trigger makes each insert into the task table abort, so the finished flag must stay
    // false and the second start must seed again from the beginning.
    data_.sql("create trigger full before insert on usertaskdata begin select raise(abort, 'disk full'); end");
    startUp();
    EXPECT_FALSE(defaults().getBool(keys::kIsFinishInitDBData));
    EXPECT_EQ(errors_.take().size(), 1u);
    data_.sql("drop trigger full");
    startUp();
    expectSeededOnce();
}

TEST_F(SaveUpgradeTest, AVersion17SaveIsUpgradedWithoutLoss) {
    ASSERT_TRUE(data_.open());
    const auto drop = [&](const char* table, const std::string& column) {
        data_.sql(fmt::format("alter table {} drop {}", table, column));
    };
    // Joins the schema list with each table's column list, giving one number for the whole
    // database. It must return to its earlier value once the dropped columns are added back.
    const std::string columnCount = "select count(*) from sqlite_master, pragma_table_info(sqlite_master.name)";
    const std::string currentColumns = data_.sql(columnCount);
    for (const Attribute attribute : kBonusAttributes) drop("actordata", bonusColumn(attribute));
    for (int piece = 0; piece < 5; ++piece) drop("actordata", ActorDataTable::vxColumn(piece));
    drop("userpetdata", "isUnlockAutoPickUp");
    drop("actorskilldata", "isSoaring");
    drop("userequipmentdata", "qualityLevel");
    data_.sql("update userdata set stageID = 15, goldValue = 4321");
    data_.sql("update actordata set level = 22");
    data_.sql("insert into userpropsdata values (1, 400, 33)");
    // These rows take ids 1 to 5. Of the three with eqID 1005 only the highest level, id 2, is to
    // survive, with its bonus of 9 reset to 0. Both rows with eqID 1000 stay, and id 4 keeps its
    // 9. Hence the expected "2:0,4:9,5:0".
    data_.sql(
        "insert into userequipmentdata (userID, eqID, level, addHpValue) values (1, 1005, 3, 0), (1, 1005, 7, 9), (1, "
        "1005, 5, 0), (1, 1000, 1, 9), (1, 1000, 1, 0)");
    defaults().setInt(keys::kBaseDBVersion, 17);
    defaults().setInt(keys::kAutoUseDrugPercent, 20);
    // With the story also marked finished, no starting equipment is added, which would otherwise
    // show up in the list of rows checked below.
    for (const char* flag : {keys::kIsFinishFirstGame, keys::kIsFinishFirstStory}) defaults().setBool(flag, true);

    ASSERT_EQ(startUp(), "started");
    EXPECT_EQ(data_.sql(columnCount), currentColumns);
    EXPECT_EQ(UserDataTable::player()->getGoldValue(), 4321);
    EXPECT_EQ(ActorDataTable::hero(kHeroTwo)->getLevel(), 22);
    EXPECT_EQ(UserPropsDataTable::getHpDrugPropsCount(), 33);
    EXPECT_EQ(data_.sql("select printf('%d:%d', id, addHpValue) from userequipmentdata"), "2:0,4:9,5:0");
    EXPECT_TRUE(defaults().getBool(keys::kIsRewardVersion20));
    EXPECT_EQ(defaults().getInt(keys::kAutoUseDrugPercent), 20);
    EXPECT_EQ(SaveUpgrade::storedVersion(), 31);
}

TEST_F(SaveUpgradeTest, APlayerWhoMissedTheStoryIsEquippedOnce) {
    defaults().setBool(keys::kIsFinishFirstGame, true);
    for (int start = 0; start < 2; ++start) ASSERT_EQ(startUp(), "started");
    EXPECT_EQ(data_.sql("select eqID || ':' || usedHeroID from userequipmentdata"), "1000:0,1100:0,1200:0");

    UserEquipmentDataTable::clearDataList();
    size_t worn = 0;
    // The size is read inside the callback, so the equipment must already be attached to its hero
    // by the time the reload reports completion.
    TableLoader::reloadSave([&] { worn = ActorDataTable::hero(kHeroOne)->getEquipmentDataList().size(); });
    data_.settle();
    EXPECT_EQ(worn, 3u);
}

TEST_F(SaveUpgradeTest, AnUnreadableFileStopsTheStartAndNothingIsWritten) {
    for (const char* name : {kGameDataFile, kSaveFile}) {
        const GameData files(GameData::Installed);
        // Clears rows left in memory by the previous start, since the tables outlive each pass of
        // the loop.
        UserDataTable::clearDataList();
        Files::writeAtomically(files.path(name), std::string(5000, '?'));
        // Read after the damage is written: for the game data file this is the untouched save, for
        // the save file it is the damage itself. Either must survive byte for byte.
        const auto save = Files::read(files.path(kSaveFile));

        EXPECT_EQ(startUp(), files.path(name));
        EXPECT_EQ(Files::read(files.path(kSaveFile)), save);
        EXPECT_EQ(SaveUpgrade::storedVersion(), 0);
        EXPECT_FALSE(defaults().getBool(keys::kIsFinishInitDBData));
        EXPECT_TRUE(errors_.contains("Cannot start"));
        // Empties the recorder, so the next pass must log its own message and TearDown finds
        // nothing left.
        errors_.take();
    }
}

}  // namespace
}  // namespace zeko
