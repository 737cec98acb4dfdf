/*
 * Feeds made-up SDL events through a view and compares what the running scene and the application
 * hear, in order. The listener turns each touch, key and change of state into a line of text, so
 * one list shows the translation, the touch numbers and the sequence together. The events are
 * queued first and handled by a single poll.
 */
#include <cstdlib>

#include <SDL2/SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/platform/SdlView.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

struct Listener : Application {
    bool onLaunch() override { return true; }
    void onBackground() override { heard.push_back("background"); }
    void onForeground() override { heard.push_back("foreground"); }

    void listenTo(Node* node) {
        const auto note = [this](const char* what) {
            return [this, what](const Touch& touch) {
                heard.push_back(
                    fmt::format("{} {} at {:.0f},{:.0f}", what, touch.id, touch.location.x, touch.location.y));
                return true;
            };
        };
        node->addTouchListener({note("down"), note("move"), note("up"), note("cancel")});
        node->addKeyListener({.pressed = [this](Key key) { heard.push_back(key == Key::Back ? "back" : "key"); }});
    }

    std::vector<std::string> heard;
};

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    // SDL gives finger positions as fractions of the window from its top left corner, while mouse
    // positions are in window units.
    return {.tfinger = {.type = type, .touchId = 9, .fingerId = id, .x = x, .y = y}};
}

SDL_Event click(Uint32 type, Uint8 button) {
    return {.button = {.type = type, .button = button, .x = 120, .y = 240}};
}

SDL_Event windowEvent(Uint8 kind) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = kind}};
}

TEST(SdlViewTest, TranslatesFingersTheMouseKeysAndMinimising) {
    // Must be set before the view is opened, since SDL picks its video driver when video starts.
    // The test then needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto view = SdlView::open({.size = {480, 320}});
    ASSERT_NE(view, nullptr);
    Listener listener;
    Director* director = Director::getInstance();
    director->launch(*view, listener);
    // The window is 480 by 320, so one window unit is two design units.
    director->setDesignResolution({960, 640}, ResolutionPolicy::FixedHeight);
    auto* scene = make<Scene>();
    listener.listenTo(scene);
    director->replaceScene(scene);
    director->step(0.01f);

    for (SDL_Event event :
         {finger(SDL_FINGERDOWN, 500, 0.25f, 0.5f), finger(SDL_FINGERDOWN, 501, 0.75f, 0.25f),
          finger(SDL_FINGERMOTION, 500, 0.5f, 0.5f), finger(SDL_FINGERUP, 500, 0.5f, 0.5f),
          click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
          click(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT),
          SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_ESCAPE}}},
          windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED), SDL_Event{.type = SDL_QUIT}}) {
        SDL_PushEvent(&event);
    }
    view->pollEvents();

    // The y axis is turned over: the second finger at (0.75, 0.25) lands at 720 and 640 - 160 =
    // 480, and the click at (120, 240) at 240 and 640 - 480 = 160. SDL's finger ids 500 and 501
    // become 1 and 2, and the mouse is 0. The right button gives no entry. The second finger is
    // still down when the window is minimised, so its touch is cancelled before the background
    // call.
    EXPECT_THAT(listener.heard, testing::ElementsAre("down 1 at 240,320", "down 2 at 720,480", "move 1 at 480,320",
                                                     "up 1 at 480,320", "down 0 at 240,160", "up 0 at 240,160", "back",
                                                     "cancel 2 at 720,480", "background", "foreground"));
    EXPECT_TRUE(director->hasEnded());
    // Comes while the view and the listener handed to launch still exist, as both are locals of
    // this test.
    director->shutdown();
}

}  // namespace
}  // namespace engine
