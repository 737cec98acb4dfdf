#pragma once

#include "data/FoeInfo.h"

namespace zeko {

/// A row's position is its boss id.
class BossDataTable : public DataTable<BossDataTable>, public FoeInfo {
public:
    /// A new autoreleased copy scaled to the level, which the caller may change; null for an unknown id.
    static BossDataTable* getBossDataByLevel(int id, int level);

    ATTRIBUTE_PROPERTY(int, HitValue, attributes_, Hit);
    ATTRIBUTE_PROPERTY(int, MissValue, attributes_, Miss);

private:
    friend DataTable;
    void read(const RowMap& row) { readFoe(row); }
};

}  // namespace zeko
