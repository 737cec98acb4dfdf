/*
 * Keeps the one Audio object that the program shares and supplies a soundless one until another is
 * installed. Callers reach it through instance(), which creates the silent object when none is
 * there. That object tracks whether a track is loaded and playing, and the two volumes, so its
 * getters answer consistently with the calls made before.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// Plays nothing, but still reports a missing file, so that a headless run finds it.
class SilentAudio final : public Audio {
public:
    // A missing file also clears the track that was loaded before.
    void playMusic(const std::string& path, bool) override { hasMusic_ = playing_ = check(path); }
    void stopMusic(bool release) override {
        playing_ = false;
        if (release) hasMusic_ = false;
    }
    void pauseMusic() override { playing_ = false; }
    void resumeMusic() override { playing_ = hasMusic_; }
    void rewindMusic() override {}
    bool willPlayMusic() const override { return hasMusic_; }
    bool isMusicPlaying() const override { return playing_; }
    float getMusicVolume() const override { return musicVolume_; }
    void setMusicVolume(float volume) override { musicVolume_ = clampVolume(volume); }

    void preloadEffect(const std::string& path) override { check(path); }
    void unloadEffect(const std::string&) override {}
    // Existing effects share id 0, so callers see a successful play; the calls that take an id
    // ignore it.
    EffectId playEffect(const std::string& path, bool) override { return check(path) ? 0 : kNoEffect; }
    void pauseEffect(EffectId) override {}
    void pauseAllEffects() override {}
    void resumeEffect(EffectId) override {}
    void resumeAllEffects() override {}
    void stopEffect(EffectId) override {}
    void stopAllEffects() override {}
    float getEffectsVolume() const override { return effectsVolume_; }
    void setEffectsVolume(float volume) override { effectsVolume_ = clampVolume(volume); }

private:
    static bool check(const std::string& path) {
        const bool exists = Files::exists(path);
        if (!exists) logError("{}: no such sound", path);
        return exists;
    }

    static float clampVolume(float volume) { return std::clamp(volume, 0.f, 1.f); }

    bool hasMusic_ = false;
    bool playing_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

std::unique_ptr<Audio> installed;

}  // namespace

Audio& Audio::instance() {
    // Also runs after install(nullptr), and then begins with full volumes and no track.
    if (!installed) installed = std::make_unique<SilentAudio>();
    return *installed;
}

void Audio::install(std::unique_ptr<Audio> audio) {
    // The previous object is destroyed here, so a reference from instance() must not be kept
    // across this call.
    installed = std::move(audio);
}

}  // namespace engine
