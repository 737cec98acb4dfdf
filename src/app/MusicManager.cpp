/*
 * Keeps track of which music track is wanted and whether it plays, is paused or is stopped, and
 * passes the work itself on to the audio engine. The two switches are read from the stored
 * settings once, at construction, and written back whenever they change. Music calls go through
 * the shared state and file name, which decide between starting, resuming and doing nothing;
 * effects have no state here beyond their switch and the list of preloaded files.
 */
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
    // The track already asked for is not asked for again, even once stopped: resuming starts it afresh.
    if (file == bgMusicFileName_) return;
    // Remembered even if nothing starts now, so that a later resume can start it. With the music
    // switched off the state stays Stopped, which is what sends that resume to startTrack.
    bgMusicFileName_ = file;
    if (musicOn_ && bgMusicState_ == MusicState::Stopped) startTrack(loop);
}

void MusicManager::startTrack(bool loop) {
    bgMusicState_ = MusicState::Playing;
    Audio::instance().playMusic(bgMusicFileName_, loop);
    Audio::instance().setMusicVolume(1);
}

float MusicManager::getBackgroundMusicVolume() const {
    return Audio::instance().getMusicVolume();
}

void MusicManager::setBackgroundMusicVolume(float volume) const {
    Audio::instance().setMusicVolume(volume);
}

void MusicManager::stopBackgroundMusic(bool releaseData) {
    if (bgMusicState_ == MusicState::Playing) Audio::instance().stopMusic(releaseData);
    bgMusicState_ = MusicState::Stopped;
}

void MusicManager::pauseBackgroundMusic() {
    // Without this check a stopped track would become Paused, and the next resume would try to
    // continue it instead of starting it.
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
        // Whether the track was first asked for with looping is not remembered, so a restart from
        // here loops.
        startTrack(true);
    }
}

void MusicManager::rewindBackgroundMusic() const {
    Audio::instance().rewindMusic();
}

bool MusicManager::willPlayBackgroundMusic() const {
    return Audio::instance().willPlayMusic();
}

bool MusicManager::isBackgroundMusicPlaying() const {
    return Audio::instance().isMusicPlaying();
}

unsigned MusicManager::playEffect(const std::string& file, bool loop, float /*pitch*/, float /*pan*/,
                                  float /*gain*/) const {
    if (!effectsOn_) return kNoEffect;
    return static_cast<unsigned>(Audio::instance().playEffect(file, loop));
}

void MusicManager::pauseEffect(unsigned id) const {
    Audio::instance().pauseEffect(static_cast<Audio::EffectId>(id));
}

void MusicManager::pauseAllEffects() const {
    Audio::instance().pauseAllEffects();
}

void MusicManager::resumeEffect(unsigned id) const {
    // Pausing and stopping work whatever the switch says, but resuming asks it, so that effects
    // paused before the switch-off stay silent.
    if (effectsOn_) Audio::instance().resumeEffect(static_cast<Audio::EffectId>(id));
}

void MusicManager::resumeAllEffects() const {
    if (effectsOn_) Audio::instance().resumeAllEffects();
}

void MusicManager::stopEffect(unsigned id) const {
    Audio::instance().stopEffect(static_cast<Audio::EffectId>(id));
}

void MusicManager::stopAllEffects() const {
    Audio::instance().stopAllEffects();
}

float MusicManager::getEffectsVolume() const {
    return Audio::instance().getEffectsVolume();
}

void MusicManager::setEffectsVolume(float volume) const {
    Audio::instance().setEffectsVolume(volume);
}

void MusicManager::preloadEffect(const std::string& file) {
    preloadedEffects_.push_back(file);
    Audio::instance().preloadEffect(file);
}

void MusicManager::unloadEffect(const std::string& file) const {
    Audio::instance().unloadEffect(file);
}

void MusicManager::unloadAllEffect() {
    // Walking the list here relies on unloadEffect leaving it alone; erasing entries there would
    // invalidate the iterator.
    for (auto file = preloadedEffects_.rbegin(); file != preloadedEffects_.rend(); ++file) unloadEffect(*file);
    preloadedEffects_.clear();
}

void MusicManager::setIsCanPlayBackGroundMusic(bool on, bool resume) {
    // Set before the resume below, which returns at once while this is false. Switching off pauses
    // rather than stops, so a playing track can go on from where it was.
    musicOn_ = on;
    UserDefault::getInstance()->setBool(kMusicOffKey, !on);
    if (!on) pauseBackgroundMusic();
    if (on && resume) resumeBackgroundMusic();
}

void MusicManager::setIsCanPlayEffect(bool on) {
    // Governs effects started or resumed from now on; those already sounding are not stopped by
    // it.
    effectsOn_ = on;
    UserDefault::getInstance()->setBool(kEffectsOffKey, !on);
}

void keepMapMusicPlaying() {
    MusicManager* music = MusicManager::getInstance();
    // The audio engine is asked here, not the remembered state. The request still obeys the rules
    // of playBackgroundMusic, so with the music off it leaves just the name behind.
    if (!music->isBackgroundMusicPlaying()) music->playBackgroundMusic(sounds::kMapMusic);
}

}  // namespace zeko
