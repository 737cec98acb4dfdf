/*
 * Keeps the player's gems, one row each, with the values of its kind copied into the gem. A gem is
 * tied to a piece only by the piece's id in usedEqDataID, so after a set gem is removed, a piece
 * that stays needs its own updateData to drop the bonus.
 */
#include "data/UserGemDataTable.h"

#include "data/DBManager.h"

namespace zeko {

void UserGemDataTable::read(const RowMap& row) {
    ID_ = getIntValue(row, "id");
    UserID_ = getIntValue(row, "userID");
    GemID_ = getIntValue(row, "gemID");
    UsedEqDataID_ = getIntValue(row, "usedEqDataID");
    updateData();
}

void UserGemDataTable::updateData() {
    if (const auto* definition = GemBaseDataTable::findDataByGemID(GemID_)) GemInfo::operator=(*definition);
}

UserGemDataTable* UserGemDataTable::createPreview(int gemID) {
    // read takes usedEqDataID from the row and so replaces the member's default, which is why the
    // loose mark is given here.
    return initData({{"gemID", gemID}, {"usedEqDataID", kLoose}});
}

UserGemDataTable* UserGemDataTable::insertGemData(int gemID) {
    DBManager* manager = DBManager::getInstance();
    UserGemDataTable* gem = createPreview(gemID);
    gem->UserID_ = manager->getUserID();
    gem->ID_ = manager->insertNow(TableName::UserGem, {{"gemID", gemID}, {"usedEqDataID", kLoose}}).value_or(0);
    rows().emplace_back(gem);
    return gem;
}

void UserGemDataTable::removeGemDataByID(int id) {
    if (const auto* gem = findRow([id](const auto& row) { return row.getID() == id; })) gem->remove();
}

// One by one rather than by kind, which would also hit a gem of that kind bought before the next flush.
void UserGemDataTable::removeGemDataByGemID(int gemID) {
    for (const UserGemDataTable* gem :
         findRows([gemID](const auto& row) { return row.getGemID() == gemID && row.isLoose(); })) {
        gem->remove();
    }
}

void UserGemDataTable::remove() const {
    // Queued before the erase, which may destroy this object and its id with it.
    DBManager::getInstance()->queueDelete(TableName::UserGem, ID_);
    eraseRow(this);
}

}  // namespace zeko
