#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "Prelude.h"
#include "engine/core/Worker.h"
#include "engine/skeleton/SkeletonData.h"

namespace zeko {

/// The skeletons of the heroes, villagers and tower foes: parsed once, on a loader thread, and kept for the whole run.
class SpineDataCache {
public:
    static SpineDataCache* getInstance();

    /// `callback` always runs, also for an unreadable file. Requests complete in order, one a frame.
    void addSkeletonDataAsync(const std::string& jsonFile, const std::string& atlasFile, const std::string& name,
                              std::function<void()> callback);
    /// Null until the skeleton's load has finished, and when it failed.
    SkeletonDataPtr getSkeletonDataByName(const std::string& name) const;
    /// Forgets every skeleton and every request, whose callbacks will never come: for a host that plays the game
    /// again in the same process, once the frames have stopped.
    void forgetGame();

private:
    /// Runs once a frame while requests are outstanding and completes the oldest finished one, if there is one.
    void completeNext(int round);
    void keepCompleting(int round);

    // The loader fills both; the engine thread reads the skeletons and empties the queue.
    mutable std::mutex doneMutex_;
    std::map<std::string, SkeletonDataPtr> skeletons_;
    /// The callbacks of the requests that the loader has finished, oldest first.
    std::deque<std::function<void()>> doneQueue_;

    int outstanding_ = 0;
    /// A completion step posted before forgetGame belongs to the earlier game, and stops.
    int round_ = 0;
    Worker loader_;
};

}  // namespace zeko
