#pragma once

#include <optional>

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace engine {

/// Which side of the design resolution fills the view; the other grows with the view's shape.
enum class ResolutionPolicy { FixedWidth, FixedHeight };

enum class Transition {
    Fade,   ///< through black
    Tiles,  ///< the new scene grows over the old in squares, from the top right
};

/// Runs the frames and the scenes. A frame is: input, actions, timers, posted tasks, drawing.
class Director {
public:
    static constexpr float kMaxFrameSeconds = 0.05f;

    static Director* getInstance();

    // ---- For the host ----

    /// Takes the view and launches the application; both must outlive `shutdown`.
    bool launch(View& view, Application& application);
    /// Runs frames in real time until `end`.
    void run();
    /// Runs one frame of `dt` seconds. Works without a view too, drawing nothing.
    void step(float dt);
    /// Draws the scene as it stands.
    void draw();
    /// Ends the scenes, lets background work finish and tells the application.
    void shutdown();
    void enterBackground();
    void enterForeground();
    /// With drawing off, a frame still sorts the nodes, so the game goes exactly as it would with it on.
    void setDrawingEnabled(bool enabled) { drawingEnabled_ = enabled; }

    View* getView() const { return view_; }
    Viewport getViewport() const;
    InputDispatcher& getInput() { return input_; }

    // ---- For the game ----

    /// Fixes the visible size from the view's present shape. A later change of shape is letterboxed.
    void setDesignResolution(Size design, ResolutionPolicy policy);
    /// In points; the visible area starts at (0, 0).
    Size getVisibleSize() const { return visibleSize_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    void stopFrames() { framesStopped_ = true; }
    void startFrames() { framesStopped_ = false; }
    /// Asks for the program to end after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// Takes effect next frame. With a fade, the old scene goes to black and the new one comes out of it in that time,
    /// both running, with all input off.
    void replaceScene(Scene* scene, float fadeSeconds = 0, Transition transition = Transition::Fade);
    /// During a fade, the scene that is coming in.
    Scene* getRunningScene() const { return scene_; }
    /// Whether a replacement is waiting or fading.
    bool isChangingScene() const { return next_ || fade_; }

private:
    struct Replacement {
        RefPtr<Scene> scene;
        float fadeSeconds;
        Transition transition;
    };
    struct Fade {
        RefPtr<Scene> outgoing;
        float seconds;
        Transition transition;
        float elapsed = 0;
    };

    Director() = default;
    void beginReplacement();
    void finishFade();
    void drawFade(Renderer& renderer) const;
    void drawTiles(Renderer& renderer) const;

    View* view_ = nullptr;
    Application* application_ = nullptr;
    InputDispatcher input_;
    RefPtr<Scene> scene_;
    std::optional<Replacement> next_;
    std::optional<Fade> fade_;
    Size visibleSize_{960, 640};
    float frameInterval_ = 1.f / 60;
    bool framesStopped_ = false;
    bool drawingEnabled_ = true;
    /// A frame has been drawn since the last step began.
    bool drawnSinceStep_ = false;
    bool inBackground_ = false;
    bool ended_ = false;
};

}  // namespace engine
