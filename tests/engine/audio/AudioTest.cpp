/*
 * Puts the audio object from Audio::instance() and the one that openMixerAudio() opens through the
 * same checks, then looks at what opening does without a device. The SDL driver is chosen through
 * the environment, which outlasts a test, so each test sets it before it opens the mixer.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/audio/MixerAudio.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace engine {
namespace {

/// A second of silence: 8-bit mono at 8000 Hz.
std::string silentWave() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at the first of which a plain literal would end. In
    // unsigned 8-bit sound 0x80 is the middle, hence silence.
    return "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0"s +
           std::string(8000, '\x80');
}

TEST(AudioTest, BothBackendsTrackTheMusicAndReportBadFiles) {
    const TempDir dir;
    dir.write("audio/tune.wav", silentWave());
    dir.write("audio/broken.mp3", "not a sound");
    Files::setResourceFolder(dir.path());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<Audio> mixer = openMixerAudio();
    ASSERT_NE(mixer, nullptr);

    for (Audio* audio : {&Audio::instance(), mixer.get()}) {
        ErrorRecorder errors;
        audio->playMusic("res/audio/tune.wav", true);
        audio->pauseMusic();
        EXPECT_FALSE(audio->isMusicPlaying());
        audio->resumeMusic();
        EXPECT_TRUE(audio->isMusicPlaying());
        audio->stopMusic(false);
        EXPECT_FALSE(audio->isMusicPlaying());
        // Stopping with false keeps the music ready to go on; stopping with true gives it up, so
        // resumeMusic() then has nothing to start.
        EXPECT_TRUE(audio->willPlayMusic());
        audio->stopMusic(true);
        audio->resumeMusic();
        EXPECT_FALSE(audio->isMusicPlaying());
        EXPECT_FALSE(audio->willPlayMusic());
        audio->setMusicVolume(0.5f);
        audio->setEffectsVolume(0.25f);
        EXPECT_NEAR(audio->getMusicVolume(), 0.5f, 0.01f);
        EXPECT_NEAR(audio->getEffectsVolume(), 0.25f, 0.01f);
        audio->setEffectsVolume(1);
        audio->preloadEffect("audio/tune.wav");
        EXPECT_NE(audio->playEffect("audio/tune.wav"), Audio::kNoEffect);
        audio->stopAllEffects();
        audio->unloadEffect("audio/tune.wav");
        EXPECT_TRUE(errors.empty());

        EXPECT_EQ(audio->playEffect("audio/absent.mp3"), Audio::kNoEffect);
        EXPECT_TRUE(errors.contains("audio/absent.mp3"));
    }

    ErrorRecorder errors;
    EXPECT_EQ(mixer->playEffect("audio/broken.mp3"), Audio::kNoEffect);
    mixer->playMusic("audio/broken.mp3", true);
    // One error comes from the effect and one from the music, whose call returns nothing that
    // could tell of the failure.
    EXPECT_EQ(errors.take().size(), 2u);
}

TEST(AudioTest, NoDeviceIsNoError) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    ErrorRecorder errors;
    EXPECT_EQ(openMixerAudio(), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST(AudioTest, AMissingSoundCardGivesOnlyOurLine) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "no-such-card", 1);
    // The ALSA library writes its complaints to stderr by itself, so the stream has to be captured
    // to see whether they were silenced.
    testing::internal::CaptureStderr();
    EXPECT_EQ(openMixerAudio(), nullptr);
    const std::string printed = testing::internal::GetCapturedStderr();
    unsetenv("AUDIODEV");
    EXPECT_EQ(printed.find("ALSA"), std::string::npos) << printed;
}

}  // namespace
}  // namespace engine
