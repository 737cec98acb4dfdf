#pragma once

#include "data/Attributes.h"
#include "data/ItemIds.h"

namespace zeko {

/// By sort, how much more proficiency each level asks for.
using ProficiencySteps = std::array<int, eq_sort::kSlotCount>;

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
    /// Turns level-1 values into those of `level`. The attributes grow only as far as `growthLevel`.
    void growTo(int level, int growthLevel, const ProficiencySteps& proficiencySteps);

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
