#pragma once

#include <string>
#include <vector>

#include "fight/FightTypes.h"

namespace zeko {

/// One thing for the loading screen to load. Whatever is missing from these lists still loads on first use, but with
/// a hitch.
struct Preload {
    enum class Kind { Sheet, Armature, Skeleton };

    Kind kind;
    std::string path;  ///< Without its extension.
};

using PreloadList = std::vector<Preload>;

/// `startUp` adds the skeletons that are loaded once and kept.
PreloadList listWorldMapAssets(bool startUp);
PreloadList listFightAssets(GameMode mode, int stageID);

}  // namespace zeko
