#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

/// The actions, timers and per-frame update of one node. Most nodes have none, so a node makes this on demand.
///
/// Callbacks may start and stop anything, so stopping only marks an entry; marked entries go after the frame's pass.
/// What is started during a pass waits for the next frame.
class NodeActivity {
public:
    explicit NodeActivity(Node& node) : node_(node) {}
    NodeActivity(const NodeActivity&) = delete;
    NodeActivity& operator=(const NodeActivity&) = delete;
    ~NodeActivity();

    /// One frame for every running node that is not paused: all actions, then all updates, then all timers.
    static void advanceAll(float dt);

    void runAction(ActionPtr action, int tag);
    void stopAction(const Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    int countActions() const;

    void schedule(std::string_view key, float interval, bool repeats, std::function<void(float)> callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    void unscheduleAll();
    void setUpdating(bool updating);

private:
    // What every frame reads of a run or a timer comes first: two runs share a cache line, and a timer that is not
    // due costs one.
    struct Run {
        ActionPtr action;
        double elapsed = 0;
        uint64_t startedInPass;
        int tag;
        bool stopped = false;
    };
    struct Timer {
        float interval;
        float elapsed = 0;
        uint64_t startedInPass;
        bool repeats;
        bool stopped = false;
        std::function<void(float)> callback;
        std::string key;
    };

    /// Brings what the frame's runs and timers read into the caches.
    static void warmUp();
    bool isAwake() const;
    void enlist();
    Timer* findTimer(std::string_view key) const;
    void advanceActions(float dt);
    void advanceTimers(float dt);
    /// Drops what has stopped and answers whether anything is left.
    bool sweep();

    Node& node_;
    std::vector<Run> runs_;
    std::vector<std::unique_ptr<Timer>> timers_;  // by pointer: a callback may add timers while it runs
    bool updating_ = false;
    bool enlisted_ = false;
    /// Some run or timer has been marked since the last sweep, which otherwise has nothing to drop.
    bool somethingStopped_ = false;
};

}  // namespace engine
