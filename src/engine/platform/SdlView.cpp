/*
 * Sets up SDL video, a window and its OpenGL ES 2 context, and ties them to a renderer and to
 * input. The steps in open build on one another, and a failed video or window step drops the view,
 * whose destructor takes down what was made. In each frame pollEvents passes on what SDL has
 * queued, and present or presentLater has the renderer show its work.
 */
#include "engine/platform/SdlView.h"

#include <SDL.h>
#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/core/Log.h"
#include "engine/platform/SdlInput.h"
#include "engine/render/GlRenderer.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

constexpr PixelSize kSmallestWindow{320, 180};

/// With no display, SDL falls back on drivers that run happily and show nothing.
bool fellBackOnInvisibleDriver() {
    // Needs a started video system, as SDL names no driver before that. A driver asked for by its
    // exact name is no fallback, but one reached through a list is: "x11,kmsdrm,offscreen" does
    // not equal "offscreen".
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted);
}

// Must run before the window is made, because SDL picks the window's pixel format by these
// attributes.
void requestContextFormat() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    // SDL's default of 1 asks for a version that does not exist.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// Off unless a field wants it, or an input method for Chinese would swallow the keys that steer the hero.
void setTextInput(bool wanted) {
    if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

/// To the leak checker, what the GL driver holds in its globals looks lost once SDL has unloaded it.
void keepDriverLoadedForLeakChecks() {
#ifdef __SANITIZE_ADDRESS__
    // RTLD_NOLOAD finds only libraries already in memory, and RTLD_NODELETE keeps them there when
    // SDL closes them later.
    const auto pin = [](dl_phdr_info* library, size_t, void*) {
        dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    };
    dl_iterate_phdr(pin, nullptr);
#endif
}

}  // namespace

SdlView::SdlView() = default;

std::unique_ptr<SdlView> SdlView::open(const Options& options) {
    std::unique_ptr<SdlView> view(new SdlView);
    if (!view->startVideo(options.offscreen) || !view->createWindow(options)) return nullptr;
    // Creating the context has also made it current, which the renderer's GL calls need.
    view->renderer_ = createGlRenderer();
    if (!options.offscreen) {
        view->input_ = std::make_unique<SdlInput>();
        view->renderer_->setSwap([window = view->window_] { SDL_GL_SwapWindow(window); });
    }
    return view;
}

SdlView::~SdlView() {
    keepDriverLoadedForLeakChecks();
    // The renderer goes while its context still exists, and the context before its window. The
    // null checks serve a view whose opening failed halfway.
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlView::startVideo(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nothing would read the quit event that SDL makes of Ctrl-C.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Trying Wayland would only print a complaint of its own ahead of ours.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
    }
    // Otherwise SDL would also report each touch as a mouse event, and one finger would arrive as
    // two.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("Cannot open a display: {}", SDL_GetError());
        return false;
    }
    if (fellBackOnInvisibleDriver()) {
        logError("Cannot open a display: start the game from a desktop session");
        return false;
    }
    return true;
}

bool SdlView::createWindow(const Options& options) {
    requestContextFormat();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.size.width, options.size.height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        logError("Cannot open a window with OpenGL ES 2: {}", SDL_GetError());
        return false;
    }
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(window_, kSmallestWindow.width, kSmallestWindow.height);
        SDL_GL_SetSwapInterval(1);
    }
    return true;
}

// Pixels can outnumber window units: on a dense screen a window of 1280 x 720 may have 2560 x 1440
// of them.
Size SdlView::getFramePixels() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return {size.width, size.height};
}

void SdlView::pollEvents() {
    if (!input_) return;
    setTextInput(ui::TextField::anyHasFocus());
    for (SDL_Event event; SDL_PollEvent(&event);) input_->handle(event, *window_);
}

// Pumping updates SDL's mouse state without taking events off the queue. The position is relative
// to the window with the mouse focus, so that is checked too. The state is read before the clock,
// so even a wait of 0 seconds looks once.
bool SdlView::awaitPointer(int x, int y, bool pressed, double seconds) {
    const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    while (true) {
        SDL_PumpEvents();
        int atX = -1;
        int atY = -1;
        const bool down = (SDL_GetMouseState(&atX, &atY) & SDL_BUTTON_LMASK) != 0;
        if (SDL_GetMouseFocus() == window_ && atX == x && atY == y && down == pressed) return true;
        if (SDL_GetTicks64() >= deadline) return false;
        SDL_Delay(1);
    }
}

void SdlView::present() {
    renderer_->show();
}

void SdlView::presentLater() {
    renderer_->show(true);
}

}  // namespace engine
