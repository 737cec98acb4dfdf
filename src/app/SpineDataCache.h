#pragma once

#include <deque>
#include <functional>
#include <map>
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
    struct FinishedLoad {
        std::string name;
        SkeletonDataPtr data;
    };

    void onParsed(FinishedLoad load);
    void completeNext();

    std::map<std::string, SkeletonDataPtr> skeletons_;
    std::deque<std::function<void()>> callbacks_;
    std::deque<FinishedLoad> doneQueue_;
    Worker loader_;
};

}  // namespace zeko
