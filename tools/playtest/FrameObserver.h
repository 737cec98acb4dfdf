#pragma once

namespace zeko::playtest {

enum class Work {
    Driver,      ///< the script and the bot: no part of the game
    Logic,       ///< input, actions, timers and posted tasks, and sorting and posing the nodes
    Drawing,     ///< until the last pixel is in the frame buffer
    Background,  ///< the loaders and the save, which run in lockstep between frames
};

/// Is told what a session is busy with, so that it can time it.
class FrameObserver {
public:
    virtual ~FrameObserver() = default;

    virtual void switchTo(Work work) = 0;
    virtual void onFrameEnd() = 0;
};

}  // namespace zeko::playtest
