/*
 * Loads item rows and looks them up by sort, by sort and serial number, or by id. The two
 * single-item lookups return copies, so callers can alter them without touching the table.
 */
#include "data/PropsBaseDataTable.h"

namespace zeko {

void PropsBaseDataTable::read(const RowMap& row) {
    PropsID_ = getIntValue(row, "propsID");
    PropsSortID_ = getIntValue(row, "propsSortID");
    PropsSerialID_ = getIntValue(row, "propsSerialID");
    Name_ = getStringValue(row, "name");
    Msg_ = getStringValue(row, "msg");
    PayType_ = getIntValue(row, "payType");
    PayValue_ = getFloatValue(row, "payValue");
    GetCount_ = getIntValue(row, "getCount");
    ImgPath_ = getStringValue(row, "imgPath");
}

RowList<PropsBaseDataTable> PropsBaseDataTable::getItemDataListByPropsSortID(int sortID) {
    return findRows([sortID](const auto& row) { return row.getPropsSortID() == sortID; });
}

// Compares both columns and doesn't compute an id; under props::id, sort 4 with serial 1
// corresponds to 401.
PropsBaseDataTable* PropsBaseDataTable::getPropsDataTableBySortAndID(int sortID, int serialID) {
    const auto* found =
        findRow([=](const auto& row) { return row.getPropsSortID() == sortID && row.getPropsSerialID() == serialID; });
    return found ? found->copyRow() : nullptr;
}

PropsBaseDataTable* PropsBaseDataTable::getPropsDataTableByPropID(int propsID) {
    const auto* found = findRow([propsID](const auto& row) { return row.getPropsID() == propsID; });
    // An unknown id gives null, which callers must check for.
    return found ? found->copyRow() : nullptr;
}

}  // namespace zeko
