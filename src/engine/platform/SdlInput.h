#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/input/Input.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

/// Turns SDL's events into calls on the director and its input dispatcher.
class SdlInput {
public:
    void handle(const SDL_Event& event, SDL_Window& window);

private:
    void handleFinger(TouchPhase phase, const SDL_Event& event);

    /// Our finger numbers by SDL's device and finger; the mouse is finger 0.
    std::map<std::pair<int64_t, int64_t>, int> fingers_;
    int nextFinger_ = 1;
};

}  // namespace engine
