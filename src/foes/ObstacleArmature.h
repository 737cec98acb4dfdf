#pragma once

#include <string>

#include "actors/ActorBase.h"

namespace zeko {

/// A solid block on the map's collision layer. It stands for as long as it has HP.
class ObstacleArmature : public ActorBase {
public:
    static ObstacleArmature* create() { return make<ObstacleArmature>(); }
    static ObstacleArmature* createObstacle(const std::string& imageFile, int hp);

    using ActorBase::checkStatus;
    /// The fight calls this every tick; it takes a block without HP off the map.
    void checkStatus(FightScene* scene);
};

}  // namespace zeko
