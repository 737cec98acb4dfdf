#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

/// Sound through SDL_mixer; null when there is no audio device.
std::unique_ptr<Audio> openMixerAudio();

}  // namespace engine
