#pragma once

#include "data/DataTable.h"

namespace zeko {

/// What a kind of item and the player's stock of it have in common.
class PropsInfo {
public:
    PROPERTY(int, PropsID);
    PROPERTY(int, PropsSortID);
    PROPERTY(int, PropsSerialID);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Msg);
    PROPERTY(int, PayType);  ///< kPayIngots or kPayGold.
    PROPERTY(float, PayValue);
    PROPERTY(int, GetCount);  ///< What one purchase or use gives.
    PROPERTY(std::string, ImgPath);
};

class PropsBaseDataTable : public DataTable<PropsBaseDataTable>, public PropsInfo {
public:
    /// The stored rows of the sort.
    static RowList<PropsBaseDataTable> getItemDataListByPropsSortID(int sortID);
    /// A new autoreleased copy, or null.
    static PropsBaseDataTable* getPropsDataTableBySortAndID(int sortID, int serialID);
    /// A new autoreleased copy, or null.
    static PropsBaseDataTable* getPropsDataTableByPropID(int propsID);

private:
    friend DataTable;
    void read(const RowMap& row);
};

}  // namespace zeko
