#pragma once

#include "data/Attributes.h"

namespace zeko {

/// What a kind of equipment and an owned piece of it have in common.
class EquipmentInfo {
public:
    /// Ordinary grades stop growing at level 10; the eleventh level gives a bonus of its own instead.
    static constexpr int kLastGrowingLevel = 10;
    static constexpr int kTopLevel = 11;

    /// getHPValue, getPAttackValue, getHitValue ...: at the row's level and quality, without extras.
    const AttributeSet<float>& getAttributes() const { return attributes_; }
    ATTRIBUTE_PROPERTIES(float, , attributes_);

    PROPERTY(int, EqID);
    PROPERTY(int, EqSortID);   ///< The slot: see eq_sort in ItemIds.h.
    PROPERTY(int, EqLevelID);  ///< The grade; of a costume, which one it is.
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Msg);
    SCRAMBLED_PROPERTY(CanUseHeroID);
    SCRAMBLED_PROPERTY(Level);
    SCRAMBLED_PROPERTY(NeedLevel);
    PROPERTY(int, NeedProficiencyValue);
    PROPERTY(int, PayType);
    PROPERTY(int, PayValue);
    PROPERTY(int, SellValue);
    PROPERTY(std::string, ImgPath);

protected:
    /// Grows the attributes and the sale price from level-1 values to the row's level; the attributes by `steps`.
    void growAttributes(int steps);

    AttributeSet<float> attributes_;
};

/// A kind of equipment, with its values at level 1.
class EquipmentBaseDataTable : public DataTable<EquipmentBaseDataTable>, public EquipmentInfo {
public:
    /// The stored row, or null.
    static EquipmentBaseDataTable* findDataByEqID(int eqID);

    /// A new autoreleased copy scaled to the level.
    EquipmentBaseDataTable* getUpdateData(int level) const;

private:
    friend DataTable;
    void read(const RowMap& row);
};

}  // namespace zeko
