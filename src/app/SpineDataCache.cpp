/*
 * Parses skeletons on the loader thread and hands their callbacks back to the engine thread. A
 * loader job stores its skeleton and queues its callback under doneMutex_; a step that reposts
 * itself each frame then takes one callback, until outstanding_ reaches 0. outstanding_ and round_
 * have no lock, so requests and forgetGame belong on the engine thread.
 */
#include "app/SpineDataCache.h"

#include "engine/core/Scheduler.h"

namespace zeko {

SpineDataCache* SpineDataCache::getInstance() {
    static auto* instance = new SpineDataCache;
    return instance;
}

void SpineDataCache::addSkeletonDataAsync(const std::string& jsonFile, const std::string& atlasFile,
                                          const std::string& name, std::function<void()> callback) {
    if (outstanding_++ == 0) keepCompleting(round_);
    loader_.run([this, jsonFile, atlasFile, name, callback = std::move(callback)]() mutable {
        // A name that is known keeps its first skeleton, so there is no need to parse it again.
        const bool known = getSkeletonDataByName(name) != nullptr;
        SkeletonDataPtr data = known ? nullptr : SkeletonData::load(jsonFile, atlasFile);
        const std::lock_guard lock(doneMutex_);
        skeletons_.try_emplace(name, std::move(data));
        doneQueue_.push_back(std::move(callback));
    });
}

void SpineDataCache::keepCompleting(int round) {
    Scheduler::post([this, round] { completeNext(round); });
}

void SpineDataCache::completeNext(int round) {
    if (round != round_) return;
    std::optional<std::function<void()>> callback;
    {
        // The lock ends before the callback runs, because a callback that calls
        // getSkeletonDataByName takes the same mutex again.
        const std::lock_guard lock(doneMutex_);
        if (!doneQueue_.empty()) {
            callback = std::move(doneQueue_.front());
            doneQueue_.pop_front();
        }
    }
    // An empty queue leaves the count alone, while an empty callback still counts as a completed
    // request.
    if (callback) --outstanding_;
    if (outstanding_ > 0) keepCompleting(round);
    if (callback && *callback) (*callback)();
}

void SpineDataCache::forgetGame() {
    // The wait precedes the lock, since a running job needs the mutex to finish.
    loader_.wait();
    const std::lock_guard lock(doneMutex_);
    skeletons_.clear();
    doneQueue_.clear();
    outstanding_ = 0;
    ++round_;
}

SkeletonDataPtr SpineDataCache::getSkeletonDataByName(const std::string& name) const {
    const std::lock_guard lock(doneMutex_);
    const auto entry = skeletons_.find(name);
    return entry == skeletons_.end() ? nullptr : entry->second;
}

}  // namespace zeko
