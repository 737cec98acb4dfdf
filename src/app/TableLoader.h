#pragma once

#include <functional>
#include <string>

#include "data/DataTable.h"

namespace zeko {

/// Fills the data tables for the loading scene, one table a frame so that the screen keeps moving. A chain always runs
/// to its end, so its callbacks must keep alive what they use.
class TableLoader {
public:
    /// Reads the game data, calling `onTableLoaded` on the frame after each table. Answers how many such calls are
    /// coming: none when the game data is in memory already.
    static int loadGameData(DBCallback onTableLoaded);

    /// Reads the save at start-up, after SaveUpgrade::upgradeSchema and the game data; seeds it, applies the data
    /// fixes and runs `done`. If either database is unusable it logs that and calls `onUnreadable` with the file's
    /// path instead, and start-up must stop there.
    static void loadSave(DBCallback done, std::function<void(const std::string& path)> onUnreadable);

    /// Reads everything that the player owns again, before a fight.
    static void reloadSave(DBCallback done);
};

}  // namespace zeko
