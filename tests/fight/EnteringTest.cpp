/*
 * Checks what entering a fight does to the background music, read as a string of recorded calls.
 * The recording backend has to be installed before the fight starts, and it writes into the test's
 * own string.
 */
#include "app/MusicManager.h"
#include "engine/audio/Audio.h"
#include "support/Arena.h"
#include "support/RecordingAudio.h"

namespace zeko {
namespace {

class EnteringFight : public Arena {
protected:
    void TearDown() override {
        Arena::TearDown();
        Audio::install(nullptr);
    }

    /// What the music does when the fight is entered again.
    std::string musicOnEntering(bool paused = false) {
        Audio::install(std::make_unique<RecordingAudio>(heard_));
        if (paused) MusicManager::getInstance()->pauseBackgroundMusic();
        startFight();
        return heard_;
    }

private:
    std::string heard_;
};

TEST_F(EnteringFight, TheLastMapStartsTheBossTrackAndKeepsItLoaded) {
    EXPECT_EQ(musicOnEntering(), "stop-keep audio/gvBossBgSound.mp3 ");
}

TEST_F(EnteringFight, AMapWithOneAfterItResumesTheTrackOfTheMapBefore) {
    // With this second map the one entered is no longer the last.
    writeMap({}, "map/Normal-1-2.tmx");
    // The "pause" comes from the test's own call; entering adds only "resume".
    EXPECT_EQ(musicOnEntering(/*paused=*/true), "pause resume ");
}

}  // namespace
}  // namespace zeko
