#pragma once

#include "fight/FightTypes.h"

namespace zeko::playtest {

class Session;

/// How hard a fight was. Damage is counted in full life bars.
struct BossFight {
    /// From the boss's first wound to its fall, or to the end of the fight.
    float seconds = 0;
    float barsLost = 0;
};
struct FightReport {
    float barsLost = 0;
    /// The first boss of the last map that had one; nothing when no boss was hurt.
    BossFight boss;
};

/// Goes through the loading screen into a fight, from wherever the game is.
void enterFight(Session& session, GameMode mode, int stageID);
/// Goes back through the loading screen to the world map.
void leaveFight(Session& session);

/// Plays the running fight by touch alone, map after map, until it is won or lost or the game has left it. Talks are
/// skipped, lessons followed and offers declined. Fails when the time is up first. Answers how hard
/// it was.
FightReport playFight(Session& session, float seconds);
/// The same for the present map only: it also stops once the next map, or floor, has begun.
void playMap(Session& session, float seconds);
/// Like `playMap`, but simply stops when the time is up.
void playFor(Session& session, float seconds);

}  // namespace zeko::playtest
