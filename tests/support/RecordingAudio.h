/*
 * Replaces real sound by a text log in a string that the test owns, so that the order of music and
 * effect requests can be compared as one string. Each entry ends in a space. The queries answer
 * fixed values, and several requests, such as the volume setters, leave no trace.
 */
#pragma once

#include <string>

#include "engine/audio/Audio.h"

namespace zeko {

/// Writes what it is asked to play into `heard`, one word or path after another.
struct RecordingAudio : Audio {
    explicit RecordingAudio(std::string& heard) : heard(heard) {}

    void playMusic(const std::string& path, bool) override { heard += path + ' '; }
    void stopMusic(bool release) override { heard += release ? "stop " : "stop-keep "; }
    void pauseMusic() override { heard += "pause "; }
    void resumeMusic() override { heard += "resume "; }
    void rewindMusic() override {}
    bool willPlayMusic() const override { return false; }
    bool isMusicPlaying() const override { return false; }
    float getMusicVolume() const override { return 1; }
    void setMusicVolume(float) override {}
    void preloadEffect(const std::string& path) override { heard += "load " + path + ' '; }
    void unloadEffect(const std::string& path) override { heard += "unload " + path + ' '; }
    // Logs just the path, as playMusic() does; the comma operator then answers the fixed id 7, so
    // resuming that effect writes "resume 7 ".
    EffectId playEffect(const std::string& path, bool) override { return playMusic(path, false), 7; }
    void pauseEffect(EffectId) override {}
    void pauseAllEffects() override {}
    void resumeEffect(EffectId effect) override { heard += "resume " + std::to_string(effect) + ' '; }
    void resumeAllEffects() override { heard += "resume all "; }
    void stopEffect(EffectId) override {}
    void stopAllEffects() override {}
    float getEffectsVolume() const override { return 1; }
    void setEffectsVolume(float) override {}

    // Owned by the test and only referred to here, so it must outlive this object.
    std::string& heard;
};

}  // namespace zeko
