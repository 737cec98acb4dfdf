#pragma once

#include "data/DataTable.h"

namespace zeko {

/// The values of SpecialResistanceType.
enum class GemEffect { DamageResistance, NegativeResistance, Vampire, RestoreHp, RestoreMp };

/// What a kind of gem and an owned gem have in common.
class GemInfo {
public:
    PROPERTY(int, GemID);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Msg);
    PROPERTY(int, SpecialResistanceType);
    PROPERTY(std::string, SpecialResistanceMsg);
    PROPERTY(float, SpecialResistancePercent);
    PROPERTY(int, PayType);
    PROPERTY(int, PayValue);
    PROPERTY(std::string, ImgPath);
    PROPERTY(int, SellValue);
};

class GemBaseDataTable : public DataTable<GemBaseDataTable>, public GemInfo {
public:
    /// The stored row, or null.
    static GemBaseDataTable* findDataByGemID(int gemID);

private:
    friend DataTable;
    void read(const RowMap& row);
};

}  // namespace zeko
