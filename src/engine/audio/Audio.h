#pragma once

#include <memory>
#include <string>

namespace engine {

/// One music track and any number of sound effects, by asset path. A missing or malformed file is logged.
class Audio {
public:
    using EffectId = int;
    static constexpr EffectId kNoEffect = -1;

    /// Silent until the host installs something else.
    static Audio& instance();
    /// Null goes back to silence.
    static void install(std::unique_ptr<Audio> audio);

    virtual ~Audio() = default;

    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    /// 0 to 1.
    virtual void setMusicVolume(float volume) = 0;

    virtual EffectId playEffect(const std::string& path, bool loop = false) = 0;
    virtual void pauseAllEffects() = 0;
};

}  // namespace engine
