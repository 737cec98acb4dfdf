/*
 * Keeps skeleton data by file base name, so that a file is read once and shared by those who ask
 * for it. Data arrives by a direct read, by a background read or on demand through the asset
 * index. The background path reads on the worker, then posts back to store the result and load the
 * picture.
 */
#include "engine/skeleton/ArmatureDataManager.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/AssetIndex.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

std::string nameOf(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

SkeletonDataPtr read(const std::string& file) {
    return SkeletonData::load(file, std::filesystem::path(file).replace_extension(".atlas").generic_string());
}

}  // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
    static ArmatureDataManager instance;
    return &instance;
}

void ArmatureDataManager::addArmatureFileInfo(const std::string& file) {
    // A null entry from a failed read counts as loaded too, so the file is not tried again here.
    if (const std::string name = nameOf(file); !isLoaded(name)) loaded_[name] = read(file);
}

void ArmatureDataManager::addArmatureFileInfoAsync(const std::string& file, std::function<void()> done) {
    // Calling an empty std::function would throw.
    if (!done) done = [] {};
    if (const auto found = loaded_.find(nameOf(file)); found != loaded_.end()) {
        // A rig kept from the scene before may have outlived its picture.
        const SkeletonDataPtr& data = found->second;
        if (!data || TextureCache::instance().contains(data->picture)) return Scheduler::post(std::move(done));
        return TextureCache::instance().loadAsync(data->picture, [done = std::move(done)](Texture*) { done(); });
    }
    worker_.run([this, file, done = std::move(done)]() mutable {
        // The capture runs read() on the worker; loaded_ is touched only in the posted part.
        Scheduler::post([this, file, data = read(file), done = std::move(done)] {
            // Keeps an entry that was stored while the worker was reading.
            loaded_.try_emplace(nameOf(file), data);
            if (!data) return done();
            TextureCache::instance().loadAsync(data->picture, [done](Texture*) { done(); });
        });
    });
}

void ArmatureDataManager::removeAllExcept(const std::vector<std::string>& files) {
    std::unordered_map<std::string, SkeletonDataPtr> kept;
    for (const std::string& file : files) {
        const std::string name = nameOf(file);
        // One that could not be read is tried again, and tells again why not.
        if (const auto found = loaded_.find(name); found != loaded_.end() && found->second) kept.insert(*found);
    }
    loaded_ = std::move(kept);
}

SkeletonDataPtr ArmatureDataManager::getArmatureData(const std::string& name) {
    if (const auto found = loaded_.find(name); found != loaded_.end()) return found->second;
    const std::string* file = AssetIndex::findArmature(name);
    if (!file) logError("There is no armature \"{}\"", name);
    // An unknown name is stored as null, so asking again neither searches nor logs.
    return loaded_[name] = file ? read(*file) : nullptr;
}

}  // namespace engine
