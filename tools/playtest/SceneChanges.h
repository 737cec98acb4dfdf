#pragma once

namespace zeko::playtest {

class Session;

/// Whether a transition or the loading screen shows.
bool isBetweenScenes();
/// Waits out scene changes, loading screens and writes to the save.
void awaitScene(Session& session);

}  // namespace zeko::playtest
