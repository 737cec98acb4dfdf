#pragma once

namespace zeko::desktop {

/// Puts the packaged databases into the save folder, each whole or not at all: the game data whenever it differs, the
/// save only when there is none. Call it once both folders are set in Files, and do not start the game if it fails.
[[nodiscard]] bool installDatabases();

}  // namespace zeko::desktop
