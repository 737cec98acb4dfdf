/*
 * Keeps the player's pets and works out their values from kind and level. Loading, previews and
 * new pets all go through read, which ends in updateData. That copies the definition over the old
 * values before adding the level gains, so it can run again after a level change without counting
 * a gain twice. A kind without a definition leaves the derived values as they were.
 */
#include "data/UserPetDataTable.h"

#include "data/DBManager.h"
#include "data/ItemIds.h"
#include "data/Saturating.h"

namespace zeko {
namespace {

constexpr AttributeSet<int> kGainPerLevel = {{45, 13, 6, 3, 2, 1, 2, 1}};
constexpr double kExpPerLevelSquared = 20;
constexpr double kBaseExp = 50;

// Shared by previews and stored pets, so both start with no experience, no hero and automatic
// pick-up locked.
RowMap newPetColumns(int petID, int level) {
    return {{"petID", petID}, {"level", level}, {"expValue", 0}, {"usedHeroID", kNoHero}, {"isUnlockAutoPickUp", 0}};
}

}  // namespace

void UserPetDataTable::read(const RowMap& row) {
    UserID_ = getIntValue(row, "userID");
    ID_ = getIntValue(row, "id");
    PetID_ = getIntValue(row, "petID");
    Level_ = getIntValue(row, "level");
    ExpValue_ = getIntValue(row, "expValue");
    UsedHeroID_ = getIntValue(row, "usedHeroID");
    IsUnlockAutoPickUp_ = getBoolValue(row, "isUnlockAutoPickUp");
    updateData();
}

void UserPetDataTable::updateData() {
    const PetBaseDataTable* definition = PetBaseDataTable::findDataByPetID(PetID_);
    if (!definition) return;
    PetInfo::operator=(*definition);

    const int level = getLevel();
    // Level 1 needs 20 * 1 * 1 + 50 = 70 and level 10 needs 2050. The product is worked out in
    // double, so a very high level cannot overflow an int before saturatingInt converts it.
    UpgradeExpValue_ = saturatingInt(kExpPerLevelSquared * level * level + kBaseExp);
    // Level 1 is the definition itself. At level 5 there are four steps, so a gain of 45 per level
    // adds 180.
    for (const Attribute attribute : kBonusAttributes) attributes_[attribute] += kGainPerLevel[attribute] * (level - 1);
    AttackSpeedValue_ = std::min(AttackSpeedValue_, kMaxAttackSpeed);
    MoveSpeedValue_ = std::min(MoveSpeedValue_, kMaxMoveSpeed);
}

UserPetDataTable* UserPetDataTable::createPreview(int petID, int level) {
    return initData(newPetColumns(petID, level));
}

UserPetDataTable* UserPetDataTable::insertPetData(int petID, int level) {
    DBManager* manager = DBManager::getInstance();
    UserPetDataTable* pet = createPreview(petID, level);
    pet->UserID_ = manager->getUserID();
    pet->ID_ = manager->insertNow(TableName::UserPet, newPetColumns(petID, level)).value_or(0);
    rows().emplace_back(pet);
    return pet;
}

void UserPetDataTable::removePetData(int id) {
    const UserPetDataTable* pet = findRow([id](const auto& row) { return row.getID() == id; });
    if (!pet) return;
    eraseRow(pet);
    DBManager::getInstance()->queueDelete(TableName::UserPet, id);
}

void UserPetDataTable::queueUpdate(const RowMap& columns) const {
    DBManager::getInstance()->queueUpdate(TableName::UserPet, columns, {{"id", ID_}});
}

}  // namespace zeko
