#pragma once

namespace zeko::playtest {

class Session;

/// Plays at random, mostly on whatever can be touched. It never quits the game.
/// Every so many steps it checks that no balance is negative and that the way back to the world map is open.
void runMonkey(Session& session, int steps);
/// Goes on to the world map from wherever the game is, as a player would: fights are played or given up.
void returnHome(Session& session);

}  // namespace zeko::playtest
