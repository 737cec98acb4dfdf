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
    /// Without `release` the track stays loaded, so that it can be played again from the start.
    virtual void stopMusic(bool release) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void rewindMusic() = 0;
    /// Whether a track is loaded, playing or not.
    virtual bool willPlayMusic() const = 0;
    virtual bool isMusicPlaying() const = 0;
    /// 0 to 1.
    virtual float getMusicVolume() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    /// Decodes an effect ahead of its first play.
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual EffectId playEffect(const std::string& path, bool loop = false) = 0;
    virtual void pauseEffect(EffectId effect) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeEffect(EffectId effect) = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopEffect(EffectId effect) = 0;
    virtual void stopAllEffects() = 0;
    /// 0 to 1.
    virtual float getEffectsVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace engine
