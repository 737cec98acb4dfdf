#include "app/SpineDataCache.h"

#include "engine/core/Scheduler.h"

namespace zeko {

SpineDataCache* SpineDataCache::getInstance() {
    static auto* instance = new SpineDataCache;
    return instance;
}

void SpineDataCache::addSkeletonDataAsync(const std::string& jsonFile, const std::string& atlasFile,
                                          const std::string& name, std::function<void()> callback) {
    callbacks_.push_back(std::move(callback));
    // A name that is known keeps its first skeleton, so there is no need to parse it again.
    loader_.run([this, jsonFile, atlasFile, name, known = skeletons_.contains(name)] {
        FinishedLoad load{name, known ? nullptr : SkeletonData::load(jsonFile, atlasFile)};
        Scheduler::post([this, load = std::move(load)] { onParsed(load); });
    });
}

void SpineDataCache::onParsed(FinishedLoad load) {
    doneQueue_.push_back(std::move(load));
    if (doneQueue_.size() == 1) Scheduler::post([this] { completeNext(); });
}

void SpineDataCache::completeNext() {
    skeletons_.try_emplace(doneQueue_.front().name, doneQueue_.front().data);
    const auto callback = std::move(callbacks_.front());
    doneQueue_.pop_front();
    callbacks_.pop_front();
    if (!doneQueue_.empty()) Scheduler::post([this] { completeNext(); });
    if (callback) callback();
}

void SpineDataCache::forgetGame() {
    loader_.wait();
    skeletons_.clear();
    callbacks_.clear();
    doneQueue_.clear();
}

SkeletonDataPtr SpineDataCache::getSkeletonDataByName(const std::string& name) const {
    const auto entry = skeletons_.find(name);
    return entry == skeletons_.end() ? nullptr : entry->second;
}

}  // namespace zeko
