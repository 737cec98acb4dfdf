#pragma once

#include <string>

#include "fight/FightTypes.h"

/// Which map file a fight is played on.
namespace zeko::stage_maps {

/// Every fifth floor of a tower belongs to its boss.
constexpr int kFloorCycle = 5;

constexpr bool isBossFloor(int floor) {
    return (floor + 1) % kFloorCycle == 0;
}

std::string fileName(int stageID, int sceneID);
/// A stage ends where the next map's file is missing.
bool isLastMap(int stageID, int sceneID);

/// A tower floor keeps the map that it was given; an endless floor draws a new one every time.
std::string choose(GameMode mode, int stageID, int sceneID);
/// Draws, and remembers, the map of the tower's next floor.
std::string drawTowerMap(GameMode mode, int tower);

}  // namespace zeko::stage_maps
