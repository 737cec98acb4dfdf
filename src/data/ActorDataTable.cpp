/*
 * Changes what a hero wears, which pet follows it and how much experience it has. Equipment and
 * pet changes go to the rows in memory and to the queue of database updates alike, and the public
 * calls then flush that queue. Experience stays in memory until setDBUpdateSql queues it. The
 * derived totals follow only where updateData is called, and gainExp also relies on that call for
 * the next level's threshold.
 */
#include "data/ActorDataTable.h"

#include "data/DBManager.h"
#include "data/Saturating.h"
#include "data/TaskDataTable.h"

namespace zeko {
namespace {

/// Whatever the user wears in the piece's slot comes off, the piece itself included.
void freeSlotOf(const UserEquipmentDataTable& piece) {
    // A slot is the user, the sort of piece and the hero it is made for, so pieces of one sort for
    // different heroes don't displace each other.
    const auto sharesSlot = [&](const UserEquipmentDataTable& other) {
        return other.getUserID() == piece.getUserID() && other.getEqSortID() == piece.getEqSortID() &&
               other.getCanUseHeroID() == piece.getCanUseHeroID();
    };
    for (UserEquipmentDataTable* other : UserEquipmentDataTable::findRows(sharesSlot)) {
        other->setUsedHeroID(kNoHero);
        other->updateData();
    }
    // Column names ignore case, so "canUseheroID" is the canUseHeroID column.
    DBManager::getInstance()->queueUpdate(
        TableName::UserEquipment, {{"usedHeroID", kNoHero}},
        {{"eqSortID", piece.getEqSortID()}, {"canUseheroID", piece.getCanUseHeroID()}});
}

template <class Item>
void assignToHero(Item& item, int heroID) {
    item.setUsedHeroID(heroID);
    item.queueUpdate({{"usedHeroID", heroID}});
}

}  // namespace

void ActorDataTable::read(const RowMap& row) {
    UserID_ = getIntValue(row, "userID");
    HeroID_ = getIntValue(row, "heroID");
    Level_ = getIntValue(row, "level");
    // Level_ must be set before this, because setExpValue reads it and stores 0 for a hero at the
    // top level.
    setExpValue(getIntValue(row, "expValue"));
    bonuses_ = readFloatAttributes(row, bonusColumn);
    for (int piece = 0; piece < kVXPieceCount; ++piece) vxUnlocked_[size_t(piece)] = getBoolValue(row, vxColumn(piece));
    updateData();
}

void ActorDataTable::setDBUpdateSql(bool doNow, DBCallback done) {
    for (const ActorDataTable* row : rows())
        row->queueUpdate({{"level", row->getLevel()}, {"expValue", row->getExpValue()}});
    if (doNow) DBManager::getInstance()->doAllDBSet(std::move(done));
}

void ActorDataTable::queueUpdate(const RowMap& columns) const {
    DBManager::getInstance()->queueUpdate(TableName::Actor, columns, {{"userID", UserID_}, {"heroID", HeroID_}});
}

void ActorDataTable::unlockVXEq(int piece) {
    if (piece < 0 || piece >= kVXPieceCount) return;
    vxUnlocked_[size_t(piece)] = true;
    queueUpdate({{vxColumn(piece), 1}});
}

UserEquipmentDataTable* ActorDataTable::getEquipment(int eqSortID) const {
    for (UserEquipmentDataTable* piece : equipment_) {
        if (piece->getEqSortID() == eqSortID) return piece;
    }
    return nullptr;
}

void ActorDataTable::installEquipment(UserEquipmentDataTable* piece, DBCallback done) {
    // Freeing the slot has to come first: the piece matches its own slot, so the other order would
    // take it off again.
    freeSlotOf(*piece);
    assignToHero(*piece, HeroID_);
    updateData();
    DBManager::getInstance()->doAllDBSet(std::move(done));
}

void ActorDataTable::unInstallEquipment(UserEquipmentDataTable* piece, DBCallback done) {
    freeSlotOf(*piece);
    DBManager::getInstance()->doAllDBSet(std::move(done));
}

void ActorDataTable::installPet(UserPetDataTable* pet, DBCallback done) {
    for (UserPetDataTable* other : UserPetDataTable::getDataList()) {
        if (other->getUserID() == pet->getUserID() && other->getUsedHeroID() == HeroID_) other->setUsedHeroID(kNoHero);
    }
    // This update must be queued before the pet is assigned. It clears whichever pet has this
    // hero's id, which by then would include the new one.
    DBManager::getInstance()->queueUpdate(TableName::UserPet, {{"usedHeroID", kNoHero}}, {{"usedHeroID", HeroID_}});
    assignToHero(*pet, HeroID_);
    updateData();
    DBManager::getInstance()->doAllDBSet(std::move(done));
}

void ActorDataTable::unInstallPet(UserPetDataTable* pet, DBCallback done) {
    assignToHero(*pet, kNoHero);
    // With no pet left, this also drops the hero's own effect chances from the totals, since
    // addPet counts them only beside a pet.
    updateData();
    DBManager::getInstance()->doAllDBSet(std::move(done));
}

void ActorDataTable::setExpValue(int value) {
    expValue_ = getLevel() == getMaxLevel() ? 0 : value;
}

void ActorDataTable::addActorExp(int heroIndex, int exp) {
    ActorDataTable* row = getRow(heroIndex);
    if (!row) {
        logError("There is no hero {} to give experience to", heroIndex);
        return;
    }
    if (row->gainExp(exp)) reportLevelsToTasks();
}

void ActorDataTable::addAllActorExp(int exp) {
    bool anyRose = false;
    for (ActorDataTable* row : rows()) {
        // The compound assignment calls gainExp for every hero, where a short-circuiting "or"
        // would stop after the first one that rose.
        if (row->getHeroID() != kTutorialHero) anyRose |= row->gainExp(exp);
    }
    if (anyRose) reportLevelsToTasks();
}

bool ActorDataTable::gainExp(int exp) {
    if (exp <= 0) return false;
    const int levelBefore = getLevel();
    setExpValue(saturatingAdd(expValue_, exp));
    // One gain can raise several levels. From level 1 with no experience, 130 points pay 30 for
    // level 2 and 90 for level 3, and 10 remain.
    while (getLevel() < getMaxLevel() && getExpValue() >= getUpgradeExpValue()) {
        setExpValue(getExpValue() - getUpgradeExpValue());
        setLevel(getLevel() + 1);
        // Renews the threshold for the new level; without it the loop would go on charging the
        // old, lower price.
        updateData();
    }
    return getLevel() > levelBefore;
}

void ActorDataTable::reportLevelsToTasks() {
    if (!hero(kHeroTwo)) return;
    // The weaker hero decides: levels 12 and 7 report 7, and each hero-level achievement receives
    // that same number.
    const int level = std::min(hero(kHeroOne)->getLevel(), hero(kHeroTwo)->getLevel());
    for (int id = 0; id < task::kHeroLevelAchievementCount; ++id)
        DBManager::setTaskPercent(task::kAchievement, id, level);
}

}  // namespace zeko
