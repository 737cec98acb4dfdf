#pragma once

#include "Prelude.h"
#include "engine/scene/Scene.h"
#include "fight/FightTypes.h"

namespace zeko {

/// The screen that every large change of scene passes through.
class LoadingScene : public Layer {
public:
    enum StatusEnum { StatusStartUp = 1, StatusFight, StatusWorldMap };

    static Scene* createScene(StatusEnum status, int stageID = 0, GameMode gameMode = GameModeNormal, int waveID = 0);

    /// Fades to the loading screen that leads into a fight.
    static void enterFight(int stageID, GameMode gameMode);
    /// Fades to the loading screen that leads to the world map.
    static void returnToWorldMap();
};

}  // namespace zeko
