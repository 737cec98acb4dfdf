#include "app/MusicManager.h"

#include "engine/audio/Audio.h"
#include "engine/io/UserDefault.h"

namespace zeko {
namespace {

// Despite their names these keys hold true for "off", so that sound is on until they are first written.
constexpr const char* kMusicOffKey = "isCanPlayBackGroundMusic";
constexpr const char* kEffectsOffKey = "isCanPlayEffect";

}  // namespace

MusicManager* MusicManager::getInstance() {
    static auto* instance = new MusicManager;
    return instance;
}

MusicManager::MusicManager()
    : musicOn_(!UserDefault::getInstance()->getBool(kMusicOffKey)),
      effectsOn_(!UserDefault::getInstance()->getBool(kEffectsOffKey)) {}

void MusicManager::playBackgroundMusic(const std::string& file, bool loop) {
    bgMusicFileName_ = file;
    if (musicOn_ && bgMusicState_ == MusicState::Stopped) startTrack(loop);
}

void MusicManager::startTrack(bool loop) {
    bgMusicState_ = MusicState::Playing;
    Audio::instance().playMusic(bgMusicFileName_, loop);
    Audio::instance().setMusicVolume(1);
}

void MusicManager::setBackgroundMusicVolume(float volume) const {
    Audio::instance().setMusicVolume(volume);
}

void MusicManager::stopBackgroundMusic() {
    if (bgMusicState_ != MusicState::Stopped) Audio::instance().stopMusic();
    bgMusicState_ = MusicState::Stopped;
}

void MusicManager::pauseBackgroundMusic() {
    if (bgMusicState_ != MusicState::Playing) return;
    bgMusicState_ = MusicState::Paused;
    Audio::instance().pauseMusic();
}

void MusicManager::resumeBackgroundMusic() {
    if (!musicOn_) return;
    if (bgMusicState_ == MusicState::Paused) {
        bgMusicState_ = MusicState::Playing;
        Audio::instance().resumeMusic();
    } else if (bgMusicState_ == MusicState::Stopped && !bgMusicFileName_.empty()) {
        startTrack(true);
    }
}

bool MusicManager::isBackgroundMusicPlaying() const {
    return Audio::instance().isMusicPlaying();
}

void MusicManager::playEffect(const std::string& file) const {
    if (effectsOn_) Audio::instance().playEffect(file);
}

void MusicManager::pauseAllEffects() const {
    Audio::instance().pauseAllEffects();
}

void MusicManager::setIsCanPlayBackGroundMusic(bool on, bool resume) {
    musicOn_ = on;
    UserDefault::getInstance()->setBool(kMusicOffKey, !on);
    if (!on) pauseBackgroundMusic();
    if (on && resume) resumeBackgroundMusic();
}

void MusicManager::setIsCanPlayEffect(bool on) {
    effectsOn_ = on;
    UserDefault::getInstance()->setBool(kEffectsOffKey, !on);
}

void keepMapMusicPlaying() {
    MusicManager* music = MusicManager::getInstance();
    if (!music->isBackgroundMusicPlaying()) music->playBackgroundMusic(sounds::kMapMusic);
}

}  // namespace zeko
