#pragma once

#include "data/DataTable.h"

namespace zeko {

/// What a skill's definition and a hero's knowledge of it have in common.
class SkillInfo {
public:
    PROPERTY(int, HeroID);
    PROPERTY(int, SkillID);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Msg);       ///< In a definition, a template with one "%d".
    PROPERTY(std::string, FileName);  ///< The armature of its effect.
    PROPERTY(bool, IsActiveSkills);
    PROPERTY(int, CoolTime);  ///< Seconds.
    PROPERTY(int, UseMPValue);
    PROPERTY(int, UpgradeGoldValue);  ///< The price of learning it.
    SCRAMBLED_PROPERTY(NeedProficiencyValue);
    PROPERTY(int, NeedHeroLevel);
    PROPERTY(int, Width);
    PROPERTY(int, Height);
    PROPERTY(int, MoveType);
    PROPERTY(bool, IsCheckLineIntersect);
    PROPERTY(int, TalentID);
};

class SkillDataTable : public DataTable<SkillDataTable>, public SkillInfo {
public:
    /// The stored row, or null.
    static SkillDataTable* getSkillData(int heroID, int skillID);

    PROPERTY(int, BaseLevel);
    PROPERTY(int, HurtValue);

private:
    friend DataTable;
    void read(const RowMap& row);
};

}  // namespace zeko
