#pragma once

#include "data/DataTable.h"

namespace zeko {

/// Brings a save from any earlier version of the game up to date, and gives a new one its start. The steps are listed
/// in the order that start-up runs them, and each does its work only once.
class SaveUpgrade {
public:
    static constexpr int kCurrentVersion = 31;

    /// The version that last finished starting up with this save; 0 for a new one.
    static int storedVersion();
    static bool isOutdated() { return storedVersion() < kCurrentVersion; }

    /// Adds the columns that the save lacks. Before any table is read.
    static void upgradeSchema();
    /// Creates the player's task and item rows. Once the user id is known; TableLoader does this.
    static void seed();
    /// Mends what old versions left behind, stamps the version and flushes. TableLoader ends with this.
    static void applyDataFixes(DBCallback done);

    /// What start-up owes the player, after which it runs `done`: the first potions before the tutorial, and after it
    /// the first equipment if the story never handed that over.
    static void grantStartingItems(DBCallback done);
    /// Equips the warrior with his first three pieces and queues the change. The story scene calls this too.
    static void grantStartingEquipment();
};

}  // namespace zeko
