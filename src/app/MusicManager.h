#pragma once

#include <string>
#include <vector>

#include "Prelude.h"
#include "app/Sounds.h"

namespace zeko {

/// One music track at a time, the sound effects, and the player's two switches for them.
class MusicManager {
public:
    static MusicManager* getInstance();
    MusicManager();

    /// A track asked for while another is playing or paused is only remembered: stop first to change it. The track
    /// already remembered is ignored, also once stopped; resume to start it again.
    void playBackgroundMusic(const std::string& file, bool loop = true);
    /// Without `releaseData` the track stays loaded.
    void stopBackgroundMusic(bool releaseData = true);
    void pauseBackgroundMusic();
    /// From the stopped state this starts the remembered track.
    void resumeBackgroundMusic();
    void rewindBackgroundMusic() const;
    bool willPlayBackgroundMusic() const;
    bool isBackgroundMusicPlaying() const;
    /// From 0 to 1, until the next track starts.
    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume) const;
    const std::string& getBgMusicFileName() const { return bgMusicFileName_; }
    void setBgMusicFileName(const std::string& file) { bgMusicFileName_ = file; }

    /// All bits set, when effects are off.
    static constexpr unsigned kNoEffect = ~0U;
    /// The pitch, pan and gain are taken and not used: every effect plays as it was made.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                        float gain = 1) const;
    void pauseEffect(unsigned id) const;
    void pauseAllEffects() const;
    /// Nothing while effects are off.
    void resumeEffect(unsigned id) const;
    void resumeAllEffects() const;
    void stopEffect(unsigned id) const;
    void stopAllEffects() const;
    float getEffectsVolume() const;
    void setEffectsVolume(float volume) const;
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file) const;
    /// Unloads what was preloaded, the last first.
    void unloadAllEffect();

    bool getIsCanPlayBackGroundMusic() const { return musicOn_; }
    /// Without `resume`, music that is switched on starts with the next track asked for.
    void setIsCanPlayBackGroundMusic(bool on, bool resume);
    bool getIsCanPlayEffect() const { return effectsOn_; }
    void setIsCanPlayEffect(bool on);

private:
    enum class MusicState { Playing, Paused, Stopped };

    void startTrack(bool loop);

    bool musicOn_;
    bool effectsOn_;
    MusicState bgMusicState_ = MusicState::Stopped;
    std::string bgMusicFileName_;
    std::vector<std::string> preloadedEffects_;
};

inline void playEffect(const std::string& file) {
    MusicManager::getInstance()->playEffect(file);
}

/// Starts the calm music of the menus unless something is playing.
void keepMapMusicPlaying();

}  // namespace zeko
