/*
 * Loads the kinds of equipment and scales a copy of one to a level. The scaling is shared through
 * EquipmentInfo, with the proficiency steps passed in by the caller.
 */
#include "data/EquipmentBaseDataTable.h"

#include "data/ItemIds.h"
#include "data/TableManager.h"

namespace zeko {
namespace {

constexpr ProficiencySteps kDefinitionSteps = {100, 30, 30, 20, 10};

}  // namespace

// Must run once, on level 1 values: it multiplies and adds in place, so a second call would
// compound the growth.
void EquipmentInfo::growTo(int level, int growthLevel, const ProficiencySteps& proficiencySteps) {
    const int steps = growthLevel - 1;
    const Growth& growth = TableManager::equipmentGrowth(CanUseHeroID_, EqSortID_, EqLevelID_);
    for (const Attribute core : kCoreAttributes) attributes_[core] *= growth.factor(core, steps);
    for (const Attribute rating : kRatingAttributes) {
        // Ratings grow by addition, and a piece that starts without one doesn't acquire it by
        // levelling.
        if (attributes_[rating] > 0) attributes_[rating] += growth.gain(rating, steps);
    }

    const bool practises = EqSortID_ >= 0 && EqSortID_ < eq_sort::kSlotCount;
    // A weapon at level 3 with a step of 100 needs 200 more than its base. Sorts outside the five
    // slots, such as costumes, need 0.
    NeedProficiencyValue_ = practises ? NeedProficiencyValue_ + (level - 1) * proficiencySteps[size_t(EqSortID_)] : 0;
    SellValue_ *= level;
    Level_ = level;
}

void EquipmentBaseDataTable::read(const RowMap& row) {
    EqID_ = getIntValue(row, "eqID");
    EqSortID_ = getIntValue(row, "eqSortID");
    EqLevelID_ = getIntValue(row, "eqLevelID");
    Name_ = getStringValue(row, "name");
    Msg_ = getStringValue(row, "msg");
    CanUseHeroID_ = getIntValue(row, "canUseHeroID");
    Level_ = getIntValue(row, "level");
    NeedLevel_ = getIntValue(row, "needLevel");
    NeedProficiencyValue_ = getIntValue(row, "needProficiencyValue");
    PayType_ = getIntValue(row, "payType");
    PayValue_ = getIntValue(row, "payValue");
    SellValue_ = getIntValue(row, "sellValue");
    ImgPath_ = getStringValue(row, "imgPath");
    attributes_ = readFloatAttributes(row, attributeColumn);
}

EquipmentBaseDataTable* EquipmentBaseDataTable::findDataByEqID(int eqID) {
    return findRow([eqID](const auto& row) { return row.getEqID() == eqID; });
}

EquipmentBaseDataTable* EquipmentBaseDataTable::getUpdateData(int level) const {
    EquipmentBaseDataTable* scaled = copyRow();
    const bool stopsGrowing = EqLevelID_ <= equipment::kLastOrdinaryGrade;
    // An ordinary piece at level 11 gets attributes for level 10, nine steps, but its sell value
    // is still multiplied by 11.
    scaled->growTo(level, stopsGrowing ? std::min(level, kLastGrowingLevel) : level, kDefinitionSteps);
    return scaled;
}

}  // namespace zeko
