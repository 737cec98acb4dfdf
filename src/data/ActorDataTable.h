#pragma once

#include "data/Attributes.h"
#include "data/UserEquipmentDataTable.h"
#include "data/UserPetDataTable.h"

namespace zeko {

class ActorBaseDataTable;

/// One of the player's heroes. Only level, experience, pill bonuses and VX unlocks are stored; the totals are derived
/// by updateData, which a reader calls before it trusts them.
class ActorDataTable : public DataTable<ActorDataTable>, public EffectChances, public GemBonuses {
public:
    static constexpr int kVXPieceCount = 5;

    /// The row of kHeroOne, kHeroTwo or kTutorialHero, or null.
    static ActorDataTable* hero(int heroID) { return getRow(heroID); }
    static constexpr int getMaxLevel() { return 9999; }

    /// Recomputes every total from level, pills, worn equipment, pet and passive skills.
    void updateData();

    // Experience changes memory only, and raises the hero-level achievements.
    static void addActorExp(int heroIndex, int exp);
    static void addAllActorExp(int exp);

    // Each of these four flushes, and then runs `done`.
    void installEquipment(UserEquipmentDataTable* piece, DBCallback done = {});
    /// Leaves the totals as they are until the next updateData.
    void unInstallEquipment(UserEquipmentDataTable* piece, DBCallback done = {});
    void installPet(UserPetDataTable* pet, DBCallback done = {});
    void unInstallPet(UserPetDataTable* pet, DBCallback done = {});

    /// Queues every hero's level and experience. With `doNow` it flushes too.
    static void setDBUpdateSql(bool doNow = false, DBCallback done = {});
    /// Queues other columns of this hero, as in `{{bonusColumn(attribute), getBonuses()[attribute]}}`.
    void queueUpdate(const RowMap& columns) const;

    /// Experience toward the next level; always 0 at the top level.
    int getExpValue() const { return expValue_; }
    void setExpValue(int value);

    RowList<UserEquipmentDataTable> getEquipmentDataList() const { return equipment_; }
    /// The worn piece of that sort, or null.
    UserEquipmentDataTable* getEquipment(int eqSortID) const;
    UserPetDataTable* getPetData() const { return pet_.get(); }

    /// The totals: getHPValue and its kin as int, hit and miss as float.
    STAT_PROPERTIES(int, , totals_);

    /// What pills have added for good.
    AttributeSet<float>& getBonuses() { return bonuses_; }
    ATTRIBUTE_PROPERTY(float, AddHpValue, bonuses_, HP);
    ATTRIBUTE_PROPERTY(float, AddMpValue, bonuses_, MP);
    ATTRIBUTE_PROPERTY(float, AddPAttackValue, bonuses_, PAttack);
    ATTRIBUTE_PROPERTY(float, AddSAttackValue, bonuses_, SAttack);
    ATTRIBUTE_PROPERTY(float, AddPDefenseValue, bonuses_, PDefense);
    ATTRIBUTE_PROPERTY(float, AddSDefenseValue, bonuses_, SDefense);
    ATTRIBUTE_PROPERTY(float, AddHitValue, bonuses_, Hit);
    ATTRIBUTE_PROPERTY(float, AddMissValue, bonuses_, Miss);

    /// The column that says whether VX piece 0 to 4 is unlocked.
    static std::string vxColumn(int piece) { return "isUnlockVXEq" + std::to_string(piece); }
    bool getIsUnlockVXEq(int piece) const { return piece >= 0 && piece < kVXPieceCount && vxUnlocked_[size_t(piece)]; }
    /// Unlocks the piece and queues the change.
    void unlockVXEq(int piece);
    bool hasAllVXEq() const { return std::ranges::all_of(vxUnlocked_, std::identity()); }

    PROPERTY(int, UserID);
    PROPERTY(int, HeroID);
    SCRAMBLED_PROPERTY(Level);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Msg);
    SCRAMBLED_PROPERTY(UpgradeExpValue);
    PROPERTY(float, HitValue);   ///< Per mille.
    PROPERTY(float, MissValue);  ///< Per mille.
    SCRAMBLED_PROPERTY(AttackSpeedValue);
    SCRAMBLED_PROPERTY(MoveSpeedValue);
    PROPERTY(int, TalentEqLevelID);  ///< The grade of the set worn, or -1.
    PROPERTY(int, TalentEqCount);
    PROPERTY(int, TalentEqLevel);  ///< The lowest level in that set.
    PROPERTY(int, FightingValue);

private:
    friend DataTable;
    void read(const RowMap& row);

    void growFrom(const ActorBaseDataTable& base);
    void addBonuses(const AttributeSet<float>& bonuses);
    void addWornEquipment();
    void addPet(const ActorBaseDataTable& base);
    void findEquipmentSet();
    void addPassiveSkills();
    int computeFightingValue() const;

    /// Answers whether the hero rose a level.
    bool gainExp(int exp);
    static void reportLevelsToTasks();

    EncryptInteger expValue_;
    AttributeSet<EncryptInteger> totals_;
    AttributeSet<float> bonuses_;
    std::array<bool, kVXPieceCount> vxUnlocked_{};
    RowList<UserEquipmentDataTable> equipment_;
    RefPtr<UserPetDataTable> pet_;
};

}  // namespace zeko
