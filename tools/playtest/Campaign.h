#pragma once

// A whole player: the fight bot, with the chores between the fights. Each call begins wherever the game is, past the
// tutorial, and ends on the world map. A lost fight is tried again, and each win prints a line of figures.
namespace zeko::playtest {

class Session;

/// Plays the stages in order until the given one has been cleared. Fails when one is lost too often.
void playThroughStage(Session& session, int stageID);
/// Plays a boss rush until it is won. While the heroes' level is too low for it, and after each loss, they train on the
/// one before.
void playBossRush(Session& session, int rush);

}  // namespace zeko::playtest
