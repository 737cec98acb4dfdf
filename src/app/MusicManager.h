#pragma once

#include <string>

#include "Prelude.h"
#include "app/Sounds.h"

namespace zeko {

/// One music track at a time, the sound effects, and the player's two switches for them.
class MusicManager {
public:
    static MusicManager* getInstance();
    MusicManager();

    /// A track asked for while another is playing or paused is only remembered: stop first to change it.
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    /// From the stopped state this starts the remembered track.
    void resumeBackgroundMusic();
    /// From 0 to 1, until the next track starts.
    void setBackgroundMusicVolume(float volume) const;
    bool isBackgroundMusicPlaying() const;
    const std::string& getBgMusicFileName() const { return bgMusicFileName_; }

    void playEffect(const std::string& file) const;
    void pauseAllEffects() const;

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
};

inline void playEffect(const std::string& file) {
    MusicManager::getInstance()->playEffect(file);
}

/// Starts the calm music of the menus unless something is playing.
void keepMapMusicPlaying();

}  // namespace zeko
