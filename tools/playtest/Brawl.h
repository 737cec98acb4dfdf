#pragma once

namespace zeko::playtest {

class Session;

/// Lets the bot play the running stage while it is kept as busy as can be: enemies are brought in around the hero so
/// that `foes` of them are always about, the boss is kept close, and neither he nor the hero can fall.
void brawl(Session& session, int foes, float seconds);

}  // namespace zeko::playtest
