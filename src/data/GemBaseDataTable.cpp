/*
 * Loads the kinds of gem and finds one by its id.
 */
#include "data/GemBaseDataTable.h"

namespace zeko {

void GemBaseDataTable::read(const RowMap& row) {
    GemID_ = getIntValue(row, "gemID");
    Name_ = getStringValue(row, "name");
    Msg_ = getStringValue(row, "msg");
    SpecialResistanceType_ = getIntValue(row, "specialResistanceType");
    SpecialResistanceMsg_ = getStringValue(row, "specialResistanceMsg");
    SpecialResistancePercent_ = getFloatValue(row, "specialResistancePercent");
    PayType_ = getIntValue(row, "payType");
    PayValue_ = getIntValue(row, "payValue");
    ImgPath_ = getStringValue(row, "imgPath");
    SellValue_ = getIntValue(row, "sellValue");
}

GemBaseDataTable* GemBaseDataTable::findDataByGemID(int gemID) {
    // Hands out the stored row itself, not a copy as PropsBaseDataTable does, so a change made
    // through it would show up in later lookups.
    return findRow([gemID](const auto& row) { return row.getGemID() == gemID; });
}

}  // namespace zeko
