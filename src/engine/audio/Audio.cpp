#include "engine/audio/Audio.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// Plays nothing, but still reports a missing file, so that a headless run finds it.
class SilentAudio final : public Audio {
public:
    void playMusic(const std::string& path, bool) override { hasMusic_ = playing_ = check(path); }
    void stopMusic() override { hasMusic_ = playing_ = false; }
    void pauseMusic() override { playing_ = false; }
    void resumeMusic() override { playing_ = hasMusic_; }
    bool isMusicPlaying() const override { return playing_; }
    void setMusicVolume(float) override {}

    EffectId playEffect(const std::string& path, bool) override { return check(path) ? 0 : kNoEffect; }
    void pauseAllEffects() override {}

private:
    static bool check(const std::string& path) {
        const bool exists = Files::exists(path);
        if (!exists) logError("{}: no such sound", path);
        return exists;
    }

    bool hasMusic_ = false;
    bool playing_ = false;
};

std::unique_ptr<Audio> installed;

}  // namespace

Audio& Audio::instance() {
    if (!installed) installed = std::make_unique<SilentAudio>();
    return *installed;
}

void Audio::install(std::unique_ptr<Audio> audio) {
    installed = std::move(audio);
}

}  // namespace engine
