#pragma once

namespace engine {

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// The view exists: set the design resolution and run the first scene. False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
    /// The scenes are gone and the program is about to end.
    virtual void onShutdown() {}
};

}  // namespace engine
