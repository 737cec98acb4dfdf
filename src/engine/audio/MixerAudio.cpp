/*
 * Plays music and effects through SDL_mixer. openMixerAudio() brings up SDL's audio and then the
 * mixer, and creates the player only once a device is open; the player's destructor shuts both
 * down again. Music is one track, loaded at each play. Effects are decoded once, kept by canonical
 * path and played on a fixed set of channels, whose numbers are the effect ids.
 */
#include "engine/audio/MixerAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <unordered_map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 frames a second one buffer holds about 23 ms of sound.
constexpr int kBufferFrames = 1024;
// The number of effects that can sound at once; one more takes over the oldest one's channel.
constexpr int kChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;
/// Asks for a volume without setting it.
constexpr int kAskVolume = -1;
/// One blow that lands on eight foes asks for its sound eight times, which together would only clip.
constexpr Uint64 kRepeatGapMillis = 30;

#ifdef __linux__
// The sound library prints its own lines for a machine with no sound card, ahead of ours.
void logSoundLibraryLine(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                         const char* format, ...) {
    char text[512];
    va_list values;
    va_start(values, format);
    // Longer messages are cut to fit, with the terminating zero kept.
    std::vsnprintf(text, sizeof text, format, values);
    va_end(values);
    logDebug("ALSA: {}", text);
}

/// Sends its messages to our debug log. It stays loaded, so SDL finds the same copy with the handler set.
void quietenSoundLibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* const library = SDL_LoadObject("libasound.so.2");
    if (!library) return;
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(SDL_LoadFunction(library, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(logSoundLibraryLine);
}
#else
void quietenSoundLibrary() {}
#endif

// SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64. The clamp also matters for negative
// input: -0.01 would round to -1, which the mixer takes as a question and not as a volume.
int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// Steps of 1/128 make a volume read back slightly different: 0.3 is stored as 38 and returns as
// about 0.297.
float fromMixerVolume(int volume) {
    return static_cast<float>(volume) / MIX_MAX_VOLUME;
}

class MixerAudio final : public Audio {
public:
    MixerAudio() { Mix_AllocateChannels(kChannels); }

    ~MixerAudio() override {
        // Music and samples are freed by hand because members are destroyed after this body, when
        // the mixer would already be closed.
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& path, bool loop) override {
        // The new track is loaded before the old one is freed, and freeing a playing track halts
        // it. If loading fails, no track is left and willPlayMusic() turns false.
        music_.reset(Mix_LoadMUS(Files::fullPath(path).c_str()));
        if (!music_ || Mix_PlayMusic(music_.get(), loop ? kForever : 0) != 0) logFailure(path);
    }
    void stopMusic(bool release) override {
        Mix_HaltMusic();
        if (release) music_.reset();
    }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void rewindMusic() override { Mix_RewindMusic(); }
    bool willPlayMusic() const override { return music_ != nullptr; }
    // The mixer still counts a paused track as playing, hence the second test.
    bool isMusicPlaying() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
    float getMusicVolume() const override { return fromMixerVolume(Mix_VolumeMusic(kAskVolume)); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(toMixerVolume(volume)); }

    void preloadEffect(const std::string& path) override { load(path); }
    /// Stops it wherever it plays.
    void unloadEffect(const std::string& path) override { effects_.erase(std::string(Files::canonical(path))); }

    EffectId playEffect(const std::string& path, bool loop) override {
        Effect& effect = load(path);
        if (!effect.samples) return kNoEffect;
        const Uint64 now = SDL_GetTicks64();
        // Unlooped repeats within the gap share the running play: after a start at 1000 ms, a call
        // at 1010 gets the same channel back, and one at 1030 starts anew. Looped plays are not
        // held back.
        if (!loop && now < effect.nextStart) return effect.channel;
        effect.nextStart = now + kRepeatGapMillis;
        // A failed start returns -1, the same value as kNoEffect.
        effect.channel = Mix_PlayChannel(freeOrOldestChannel(), effect.samples.get(), loop ? kForever : 0);
        return effect.channel;
    }
    void pauseEffect(EffectId effect) override {
        // kNoEffect has the same value as kAllChannels, so without this test, pausing an effect
        // that never started would pause them all. Resuming and stopping need the test for the
        // same reason.
        if (effect != kNoEffect) Mix_Pause(effect);
    }
    void pauseAllEffects() override { Mix_Pause(kAllChannels); }
    void resumeEffect(EffectId effect) override {
        if (effect != kNoEffect) Mix_Resume(effect);
    }
    void resumeAllEffects() override { Mix_Resume(kAllChannels); }
    void stopEffect(EffectId effect) override {
        if (effect != kNoEffect) Mix_HaltChannel(effect);
    }
    void stopAllEffects() override { Mix_HaltChannel(kAllChannels); }
    /// The channels' mean.
    float getEffectsVolume() const override { return fromMixerVolume(Mix_Volume(kAllChannels, kAskVolume)); }
    void setEffectsVolume(float volume) override { Mix_Volume(kAllChannels, toMixerVolume(volume)); }

private:
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
        // The tick, in milliseconds, from which an unlooped play may start again.
        Uint64 nextStart = 0;
        EffectId channel = kNoEffect;
    };

    static void logFailure(const std::string& path) { logError("{}: cannot play the sound: {}", path, Mix_GetError()); }

    static int freeOrOldestChannel() {
        // Gives -1 when all channels are busy. Playing on the oldest one then cuts its sound off,
        // and its id passes to the new sound.
        const int channel = Mix_GroupAvailable(kAllChannels);
        return channel >= 0 ? channel : Mix_GroupOldest(kAllChannels);
    }

    static Mix_Chunk* decode(const std::string& path) {
        SDL_RWops* file = SDL_RWFromFile(Files::fullPath(path).c_str(), "rb");
        if (!file) return nullptr;
        // Asked to close the file itself, SDL_mixer forgets to when it is malformed.
        Mix_Chunk* samples = Mix_LoadWAV_RW(file, SDL_FALSE);
        SDL_RWclose(file);
        return samples;
    }

    // A failed decode keeps its entry with null samples, so the failure is logged once and not
    // retried until unloadEffect() removes it. The returned reference survives later insertions,
    // as unordered_map does not move its elements, but not the erasing of its own entry.
    Effect& load(const std::string& path) {
        const auto [entry, isNew] = effects_.try_emplace(std::string(Files::canonical(path)));
        if (isNew) {
            entry->second.samples.reset(decode(path));
            if (!entry->second.samples) logFailure(path);
        }
        return entry->second;
    }

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::unordered_map<std::string, Effect> effects_;
};

}  // namespace

std::unique_ptr<Audio> openMixerAudio() {
    // Has to precede opening the device, which is when the library prints.
    quietenSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0) {
            return std::make_unique<MixerAudio>();
        }
        // Undoes the successful SDL_InitSubSystem above, since no player exists whose destructor
        // would.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    logInfo("No audio device, so the game is silent");
    return nullptr;
}

}  // namespace engine
