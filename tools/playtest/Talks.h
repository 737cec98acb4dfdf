#pragma once

namespace zeko::playtest {

class Session;

/// Whether a talk is waiting for taps. A teaching tip is none.
bool isTalkOpen();
/// Taps until no talk is open, and none follows at once.
void skipTalks(Session& session);

}  // namespace zeko::playtest
