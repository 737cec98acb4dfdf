#pragma once

#include "data/RowMap.h"

namespace zeko {

class UserEquipmentDataTable;

/// One offer of the black market.
struct BlackEqData {
    static constexpr int kHoleCount = 2;

    int eqID = 0;
    int level = 0;
    int bestPercent = 0;  ///< Its extras, in percent of the piece's values at level 1.

    /// A new offer for a player who has reached that stage.
    static BlackEqData roll(int stageID);
    /// The offer that is kept in the user defaults for a place on the counter.
    static BlackEqData load(int place);
    void store(int place) const;
    /// False for what no roll can give, as after the user defaults have been damaged.
    bool isValid() const;

    /// As `UserEquipmentDataTable::insertEquipmentData` takes them.
    RowMap getExtras() const;
    /// A free-standing autoreleased row of the piece as it would be bought.
    UserEquipmentDataTable* createPiece() const;
    /// kPayGold or kPayIngots.
    int getPayType() const;
    int getPrice() const;
};

}  // namespace zeko
