/*
 * Checks the small services the game leans on: music and effect control, the preload list, random
 * numbers, the text table and the skeleton cache. Music tests compare one string in which a
 * recording backend writes each command it receives, so both a missing and a surplus command show
 * up. The other tests fill a table or a temporary folder, call the service and inspect its answers
 * or the logged errors. Random, text and cache state is process-wide, so some tests reset it when
 * they finish.
 */
#include <map>

#include <gtest/gtest.h>

#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "app/PreloadList.h"
#include "app/SpineDataCache.h"
#include "data/EnemyDataTable.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Files.h"
#include "engine/io/UserDefault.h"
#include "support/RecordingAudio.h"
#include "support/Stage.h"
#include "support/TempDir.h"

namespace zeko {
namespace {

class MusicManagerTest : public testing::Test {
protected:
    MusicManagerTest() {
        Files::setWritablePath(folder.path());
        Audio::install(std::make_unique<RecordingAudio>(heard));
    }
    ~MusicManagerTest() override {
        // The recorder writes into `heard`, and the settings live in `folder`. Both must be let go
        // here, before those members are destroyed.
        Audio::install(nullptr);
        UserDefault::getInstance()->close();
    }

    TempDir folder;
    std::string heard;
};

TEST_F(MusicManagerTest, ATrackStartsOnlyFromSilenceAndTheSameOneIsNeverAskedForTwice) {
    MusicManager music;
    music.playBackgroundMusic("a");
    music.playBackgroundMusic("a");
    music.stopBackgroundMusic();
    music.playBackgroundMusic("a");
    // The second "a" is ignored because it is already playing. The third is ignored too, although
    // the music has stopped, because "a" is still the current track.
    EXPECT_EQ(heard, "a stop ");
    music.resumeBackgroundMusic();
    // While "a" plays, "b" is only remembered. It is heard after the stop and the resume that
    // follow.
    music.playBackgroundMusic("b");
    music.stopBackgroundMusic();
    music.resumeBackgroundMusic();
    EXPECT_EQ(heard, "a stop a stop b ");
}

TEST_F(MusicManagerTest, TheSwitchesOutliveTheRunAndMusicReturnsWithTheTrackAskedForMeanwhile) {
    MusicManager before;
    before.setIsCanPlayBackGroundMusic(false, true);
    before.setIsCanPlayEffect(false);

    // A second manager has nothing from the first but the stored settings, so its silence proves
    // that the switches were written.
    MusicManager music;
    music.playEffect("hit");
    music.playBackgroundMusic("a");
    EXPECT_EQ(heard, "");
    music.setIsCanPlayBackGroundMusic(true, true);
    EXPECT_EQ(heard, "a ");
}

TEST_F(MusicManagerTest, APausedTrackIsOnlyMarkedStoppedAndStartsAfreshOnResume) {
    MusicManager music;
    music.playBackgroundMusic("a");
    music.pauseBackgroundMusic();
    // Stopping a paused track sends no command to the backend, and the pause after it is ignored
    // as well. Resume then plays "a" from the start instead of continuing it.
    music.stopBackgroundMusic();
    music.pauseBackgroundMusic();
    music.resumeBackgroundMusic();
    EXPECT_EQ(heard, "a pause a ");
}

TEST_F(MusicManagerTest, PreloadedEffectsUnloadLastFirstAndEffectsOffPlayAndResumeNothing) {
    MusicManager music;
    for (const char* file : {"x", "y", "z"}) music.preloadEffect(file);
    music.unloadAllEffect();
    // The first call also empties the list, so this one must add nothing to the record.
    music.unloadAllEffect();
    EXPECT_EQ(heard, "load x load y load z unload z unload y unload x ");

    heard.clear();
    EXPECT_EQ(music.playEffect("hit"), 7U);
    music.resumeEffect(7);
    music.setIsCanPlayEffect(false);
    EXPECT_EQ(music.playEffect("hit"), MusicManager::kNoEffect);
    // Pins the numeric value of kNoEffect, so changing the constant is noticed.
    EXPECT_EQ(music.playEffect("hit"), 0xFFFFFFFFU);
    music.resumeEffect(7);
    music.resumeAllEffects();
    EXPECT_EQ(heard, "hit resume 7 ");
}

TEST(PreloadTest, TowersAndRushesFindTheirFoesByIdAndStagesByPlace) {
    EnemyDataTable::clearDataList();
    // The rows are added out of id order so that the two lookups differ. Stage 1 takes the first
    // three places and gets e3 e4 e5, while Moku 0 asks for ids 0, 1 and 2 and gets e0 e1 e2.
    for (const int id : {3, 4, 5, 0, 1, 2})
        EnemyDataTable::addData({{"id", id}, {"level", 1}, {"armatureName", fmt::format("e{}", id)}});
    const auto foes = [](GameMode mode, int stageID) {
        std::string names;
        for (const Preload& asset : listFightAssets(mode, stageID)) {
            // Keeps only foes and the extra assets that certain foes bring, so that other assets
            // of the fight do not matter to the comparison.
            if (asset.path.starts_with("actor/enemy/e") || asset.path.ends_with("Bullet") ||
                asset.path.ends_with("ChanRao"))
                names += asset.path.substr(asset.path.rfind('/') + 1) + ' ';
        }
        return names;
    };
    EXPECT_EQ(foes(GameModeTask, 1), "e3 e4 e5 ZEKO-ChanRao ");
    EXPECT_EQ(foes(GameModeMoku, 0), "e0 e1 ZEKO2-MoGuBullet e2 ");
    EXPECT_EQ(foes(GameModeTask, 2), "");
    EXPECT_EQ(foes(GameModeTeach, -1), "e3 ");
    EnemyDataTable::clearDataList();
}

TEST(RandTest, StaysInItsRangeAndTruncatesTowardZero) {
    Random::injectSeed(3);
    std::map<int, int> seen;
    for (int draw = 0; draw < 30'000; ++draw) {
        EXPECT_EQ(CommonUtil::getRand(5, 5), 5);
        ++seen[CommonUtil::getRand(-2, 2)];
    }
    EXPECT_EQ(seen.begin()->first, -1);  // -2 only for a roll of exactly 0
    EXPECT_EQ(seen.rbegin()->first, 2);
    // With five equally wide steps, about 6,000 of the 30,000 draws give 1 and about 12,000 give
    // 0. The tolerance is a fifth of the count for 1, roughly 1,200.
    EXPECT_NEAR(seen[0], 2 * seen[1], seen[1] / 5);  // (-1, 1) truncates to 0
}

TEST(TextTableTest, FillsMarksByHandAndReportsWhatIsMissingOrMalformed) {
    const TempDir folder;
    Files::setResourceFolder(folder.path());
    ErrorRecorder errors;
    folder.write("xml/StaticConfig.xml",
                 R"(<Property><Value key="a">old</Value><Value key="a"> %s：%d%% %d %n</Value></Property>)");
    CommonUtil::LoadTextValue();
    // The later of two values with the same key wins. The first mark takes the text "%d", which is
    // not scanned again, the next takes 7, and "%%" becomes "%". The last "%d" has no argument
    // left and stays as written, as does the unsupported "%n".
    EXPECT_EQ(CommonUtil::formatText("a", "%d", 7), " %d：7% %d %n");
    EXPECT_TRUE(errors.empty());

    folder.write("xml/StaticConfig.xml", R"(<Property><Value key="a">cut)");
    CommonUtil::LoadTextValue();
    EXPECT_TRUE(errors.contains("StaticConfig.xml is malformed"));
    EXPECT_EQ(CommonUtil::GetTextValue("absent"), "");
    EXPECT_TRUE(errors.contains("absent"));
}

// In lockstep the loader parses at the end of each frame, as in a scripted run.
TEST(SpineDataCacheTest, CompletesOneRequestAFrameInOrderFromTheNextFrameUnreadableOnesIncluded) {
    const Stage stage;
    const ErrorRecorder errors;
    Worker::setLockstep(true);
    SpineDataCache& cache = *SpineDataCache::getInstance();
    std::string done;
    const std::string hero = "actor/hero/ZEKO-Hero0/heroOne";
    cache.addSkeletonDataAsync(hero + ".json", hero + ".atlas", "hero", [&] { done += 'h'; });
    cache.addSkeletonDataAsync("absent.json", "absent.atlas", "absent", [&] { done += 'a'; });
    cache.addSkeletonDataAsync(hero + ".json", hero + ".atlas", "silent", {});
    // The request has been queued, but its result must not be visible before a frame has run.
    EXPECT_EQ(cache.getSkeletonDataByName("hero"), nullptr);
    Worker::waitForAll();

    // The third frame completes the request without a callback, so the text stays "ha". The
    // unreadable request still calls back, but leaves no data under its name.
    for (const std::string expected : {"h", "ha", "ha"}) {
        stage.step();
        EXPECT_EQ(done, expected);
    }
    EXPECT_NE(cache.getSkeletonDataByName("hero"), nullptr);
    EXPECT_NE(cache.getSkeletonDataByName("silent"), nullptr);
    EXPECT_EQ(cache.getSkeletonDataByName("absent"), nullptr);
    EXPECT_FALSE(Scheduler::hasPosted());

    // Once all are done, a new request starts the completions again.
    stage.step(3);
    cache.addSkeletonDataAsync(hero + ".json", hero + ".atlas", "again", [&] { done += 'g'; });
    Worker::waitForAll();
    stage.step();
    EXPECT_EQ(done, "hag");
    Worker::setLockstep(false);
}

}  // namespace
}  // namespace zeko
