/*
 * Copies one game-data row into a hero kind: identity, texts and speeds first, then the attributes
 * and effect chances that ActorDataTable builds its totals on.
 */
#include "data/ActorBaseDataTable.h"

namespace zeko {

void ActorBaseDataTable::read(const RowMap& row) {
    HeroID_ = getIntValue(row, "heroID");
    ExpValue_ = getIntValue(row, "expValue");
    Name_ = getStringValue(row, "name");
    Msg_ = getStringValue(row, "msg");
    AttackSpeedValue_ = getIntValue(row, "attackSpeedValue");
    MoveSpeedValue_ = getIntValue(row, "moveSpeedValue");
    attributes_ = readIntAttributes(row);
    readEffectChances(row);
}

}  // namespace zeko
