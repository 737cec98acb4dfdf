/*
 * Feeds keys, text, pointers and window changes from SDL into the engine. Mouse and fingers share
 * one path: a position becomes a fraction of the window, then a pixel of the frame, then a point
 * in the world. Keys and typed text travel separately, so one stroke can arrive as both. Between
 * events only the numbers of the fingers that are down, and the next number to hand out, are kept.
 */
#include "engine/platform/SdlInput.h"

#include <optional>

#include <SDL.h>

#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;

InputDispatcher& dispatcher() {
    return Director::getInstance()->getInput();
}

// Relies on Key listing its letters, and the digits 1 to 9, in unbroken runs as SDL does: C is two
// past A in both.
Key offsetKey(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

/// By place on the keyboard, so that the controls lie alike under every layout.
std::optional<Key> translateKey(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return offsetKey(Key::A, code - SDL_SCANCODE_A);
    // SDL numbers 0 after 9, so it falls outside this run and has a case of its own.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return offsetKey(Key::Digit1, code - SDL_SCANCODE_1);
    switch (code) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        default: return std::nullopt;
    }
}

/// `place` is in fractions of the window, from its top left corner.
void sendTouch(TouchPhase phase, int finger, Vec2 place) {
    const Viewport viewport = Director::getInstance()->getViewport();
    const Vec2 pixel(place.x * viewport.framePixels.width, place.y * viewport.framePixels.height);
    dispatcher().touch(phase, finger, viewport.toWorld(pixel));
}

void sendMouse(TouchPhase phase, Vec2 pointer, SDL_Window& window) {
    int width = 1;
    int height = 1;
    // The mouse comes in window units, which on a dense screen differ from pixels, so it is
    // divided by the window's size in the same units: 320 of 1280 gives 0.25.
    SDL_GetWindowSize(&window, &width, &height);
    sendTouch(phase, kMouseFinger, {pointer.x / width, pointer.y / height});
}

void handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: Director::getInstance()->enterBackground(); break;
        // SDL sends these for windows that were not minimised too, so enterForeground may come
        // without an enterBackground before it.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: Director::getInstance()->enterForeground(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: dispatcher().releaseAll(); break;
        default: break;
    }
}

}  // namespace

void SdlInput::handle(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_QUIT: Director::getInstance()->end(); break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats of a held key are dropped, so that holding it counts as one press.
            if (const auto key = translateKey(event.key.keysym.scancode); key && !event.key.repeat) {
                dispatcher().key(*key, event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_TEXTINPUT: dispatcher().type(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const TouchPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended;
                sendMouse(phase, {event.button.x, event.button.y}, window);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) {
                sendMouse(TouchPhase::Moved, {event.motion.x, event.motion.y}, window);
            }
            break;
        case SDL_FINGERDOWN: handleFinger(TouchPhase::Began, event); break;
        case SDL_FINGERMOTION: handleFinger(TouchPhase::Moved, event); break;
        case SDL_FINGERUP: handleFinger(TouchPhase::Ended, event); break;
        default: break;
    }
}

// A finger gets the next number with its first event and keeps it until it lifts. Numbers are not
// reused: after 1 and 2 have lifted, the next finger is 3.
void SdlInput::handleFinger(TouchPhase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad reports its fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    const auto [entry, isNew] = fingers_.try_emplace({finger.touchId, finger.fingerId}, nextFinger_);
    if (isNew) ++nextFinger_;
    sendTouch(phase, entry->second, {finger.x, finger.y});
    // Only now, since the touch just sent still read its number from the entry.
    if (phase == TouchPhase::Ended) fingers_.erase(entry);
}

}  // namespace engine
