#pragma once

#include "data/SkillDataTable.h"

namespace zeko {

/// One skill of one of the player's heroes. Level 0 means not learned.
class ActorSkillDataTable : public DataTable<ActorSkillDataTable>, public SkillInfo {
public:
    static constexpr int kMaxLevel = 20;

    /// The stored row, or null.
    static ActorSkillDataTable* getActorSkillData(int heroID, int skillID);

    /// Derives the description and the proficiency needed from the level. Call it after changing that.
    void updateData();
    /// Counts one use, and answers whether that raised the level.
    bool practise();
    /// The number that the description quotes for this level: a percentage, or points of HP or hit.
    int getPower() const;

    /// Queues level and proficiency of every learned skill. With `doNow` it flushes too.
    static void setDBUpdateSql(bool doNow = false, DBCallback done = {});
    /// Queues other columns of this skill, as in `{{"isSoaring", 1}}`.
    void queueUpdate(const RowMap& columns) const;

    /// Always 0 at the top level.
    int getNowProficiencyValue() const { return proficiency_; }
    void setNowProficiencyValue(int value);

    PROPERTY(int, UserID);
    SCRAMBLED_PROPERTY(Level);
    PROPERTY(bool, IsSoaring);

private:
    friend DataTable;
    void read(const RowMap& row);

    EncryptInteger proficiency_;
};

}  // namespace zeko
