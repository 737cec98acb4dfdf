#pragma once

#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/View.h"

struct SDL_Window;

namespace engine {

class SdlInput;

/// A window, or an offscreen buffer, with an OpenGL ES 2 context. There can be one at a time.
class SdlView final : public View {
public:
    struct Options {
        std::string title;
        PixelSize size{1280, 720};
        bool fullscreen = false;
        /// Needs no display, and hears no input.
        bool offscreen = false;
    };

    /// Null, with one logged error, when there is no display or no OpenGL ES.
    static std::unique_ptr<SdlView> open(const Options& options);

    SdlView(const SdlView&) = delete;
    SdlView& operator=(const SdlView&) = delete;
    ~SdlView() override;

    Size getFramePixels() const override;
    Renderer& getRenderer() override { return *renderer_; }
    void pollEvents() override;
    /// Swaps the window's buffers. Offscreen there is nothing to show: the frame is rasterised while the game goes on,
    /// and finished as the next one is handed to the driver, or at `Renderer::finish`, so a timed run still measures
    /// the drawing.
    void present() override;
    void presentLater() override;
    /// For a driver that moves the system's pointer from another program: waits, for at most that long, until the
    /// pointer stands on that pixel of the window, counted from its top left corner, with its left button down or up as
    /// said. The events that brought it there are kept for `pollEvents`.
    bool awaitPointer(int x, int y, bool pressed, double seconds);

private:
    SdlView();
    bool startVideo(bool offscreen);
    bool createWindow(const Options& options);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SdlInput> input_;  ///< Null offscreen.
};

}  // namespace engine
