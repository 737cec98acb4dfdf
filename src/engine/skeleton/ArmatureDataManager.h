#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Worker.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// The armatures read so far, by the base name of their file ("actor/JumpCloud.ExportJson" is "JumpCloud").
/// For the engine thread only.
class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();

    /// Reads the file now, unless it has been read.
    void addArmatureFileInfo(const std::string& file);
    /// Reads the file and its picture in the background. `done` is called exactly once, never inline, also on failure.
    void addArmatureFileInfoAsync(const std::string& file, std::function<void()> done);

    /// Finds a name that has not been loaded through the asset index. Null, with an error logged, when that fails.
    SkeletonDataPtr getArmatureData(const std::string& name);
    bool isLoaded(const std::string& name) const { return loaded_.contains(name); }

    /// Forgets every file. Armatures that exist keep what they use.
    void removeAll() { loaded_.clear(); }
    /// Forgets every file but these, which need not be read again if they were read well.
    void removeAllExcept(const std::vector<std::string>& files);

private:
    std::unordered_map<std::string, SkeletonDataPtr> loaded_;  ///< Null for a file that could not be read.
    Worker worker_;
};

}  // namespace engine
