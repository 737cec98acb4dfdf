#pragma once

#include <functional>

namespace engine {

/// The queue of tasks for the engine thread. Timers belong to nodes: see `Node::schedule`.
class Scheduler {
public:
    /// Safe on any thread. Tasks run first in, first out, late in the frame, and never inline; they run while nodes are
    /// paused and outlive scene changes. One posted by another task waits a frame.
    static void post(std::function<void()> task);
    /// Runs the tasks posted so far. The director does so once a frame.
    static void runPosted();
    static bool hasPosted();
    /// Drops the waiting tasks without running them, at shut-down.
    static void discardPosted();
};

}  // namespace engine
