#pragma once

namespace zeko::playtest {

class Session;

/// Plays at random, mostly on whatever can be touched. It never quits the game.
void runMonkey(Session& session, int steps);

}  // namespace zeko::playtest
