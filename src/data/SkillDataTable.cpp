/*
 * Fills skill definitions from query rows and finds one by its hero and skill ids. The fields
 * shared with a hero's learned skills live in SkillInfo, while the base level and the hurt value
 * belong to the definition alone.
 */
#include "data/SkillDataTable.h"

namespace zeko {

void SkillDataTable::read(const RowMap& row) {
    HeroID_ = getIntValue(row, "heroID");
    SkillID_ = getIntValue(row, "skillID");
    Name_ = getStringValue(row, "name");
    Msg_ = getStringValue(row, "msg");
    FileName_ = getStringValue(row, "fileName");
    IsActiveSkills_ = getBoolValue(row, "isActiveSkills");
    BaseLevel_ = getIntValue(row, "baseLevel");
    CoolTime_ = getIntValue(row, "coolTime");
    UseMPValue_ = getIntValue(row, "useMPValue");
    UpgradeGoldValue_ = getIntValue(row, "upgradeGoldValue");
    NeedProficiencyValue_ = getIntValue(row, "needProficiencyValue");
    HurtValue_ = getIntValue(row, "hurtValue");
    NeedHeroLevel_ = getIntValue(row, "needHeroLevel");
    Width_ = getIntValue(row, "width");
    Height_ = getIntValue(row, "height");
    MoveType_ = getIntValue(row, "moveType");
    IsCheckLineIntersect_ = getBoolValue(row, "isCheckLineIntersect");
    TalentID_ = getIntValue(row, "talentID");
}

// Both ids must match. The result points at the table's own row, so look it up again after the
// table is refilled, which clears the list first.
SkillDataTable* SkillDataTable::getSkillData(int heroID, int skillID) {
    return findRow([=](const auto& row) { return row.getHeroID() == heroID && row.getSkillID() == skillID; });
}

}  // namespace zeko
