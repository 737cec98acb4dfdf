/*
 * Keeps how many of each item the player holds, in one row per item, together with a copy of the
 * item's definition. Reading a stock never creates a row, while looking one up through
 * getPropsDataTableByPropID, as setStock and addStock do, stores a row of 0 for a known item on
 * first use. Count changes only mark the row, and setDBUpdateSql later queues the marked ones.
 */
#include "data/UserPropsDataTable.h"

#include "data/DBManager.h"
#include "data/Saturating.h"

namespace zeko {

void UserPropsDataTable::read(const RowMap& row) {
    UserID_ = getIntValue(row, "userID");
    PropsID_ = getIntValue(row, "propsID");
    // Straight into the field, so a freshly loaded count is not marked as a change to save.
    count_ = getIntValue(row, "count");
    updateData();
}

void UserPropsDataTable::updateData() {
    if (const auto* definition = PropsBaseDataTable::getPropsDataTableByPropID(PropsID_)) {
        PropsInfo::operator=(*definition);
        return;
    }
    // Without a definition the copied fields are reset rather than left over from an earlier one.
    PropsSortID_ = PropsSerialID_ = PayType_ = GetCount_ = -1;
    PayValue_ = -1;
    Name_ = Msg_ = ImgPath_ = "";
}

void UserPropsDataTable::setCount(int value, bool quiet) {
    // A quiet change leaves the mark as it is, so the new count is queued only if another change
    // has marked the row or does so later.
    if (value != count_ && !quiet) IsChange_ = true;
    count_ = value;
}

UserPropsDataTable* UserPropsDataTable::createPreview(int propsID, int count) {
    return initData({{"propsID", propsID}, {"count", count}});
}

UserPropsDataTable* UserPropsDataTable::findStock(int propsID) {
    return findRow([propsID](const auto& row) { return row.PropsID_ == propsID; });
}

UserPropsDataTable* UserPropsDataTable::getPropsDataTableByPropID(int propsID) {
    if (UserPropsDataTable* stock = findStock(propsID)) return stock;
    if (!PropsBaseDataTable::getPropsDataTableByPropID(propsID)) return nullptr;

    DBManager* manager = DBManager::getInstance();
    const RowMap columns = {{"userID", manager->getUserID()}, {"propsID", propsID}, {"count", 0}};
    manager->insertNow(TableName::UserProps, columns);
    addData(columns);
    // The row that addData has just appended.
    return rows().back();
}

UserPropsDataTable* UserPropsDataTable::getPropsDataTableBySortAndID(int sortID, int serialID) {
    const auto* definition = PropsBaseDataTable::getPropsDataTableBySortAndID(sortID, serialID);
    return definition ? getPropsDataTableByPropID(definition->getPropsID()) : nullptr;
}

RowList<UserPropsDataTable> UserPropsDataTable::getItemDataListByPropsSortID(int sortID) {
    return findRows([sortID](const auto& row) { return row.PropsSortID_ == sortID; });
}

int UserPropsDataTable::getStock(int propsID) {
    const UserPropsDataTable* stock = findStock(propsID);
    return stock ? stock->getCount() : 0;
}

void UserPropsDataTable::setStock(int propsID, int count) {
    if (UserPropsDataTable* stock = getPropsDataTableByPropID(propsID)) {
        stock->setCount(count);
    } else {
        logError("The game data has no item {}", propsID);
    }
}

void UserPropsDataTable::addStock(int propsID, int amount) {
    // An item without a row counts as 0, so adding 5 creates the row and sets it to 5.
    setStock(propsID, saturatingAdd(getStock(propsID), amount));
}

void UserPropsDataTable::setDBUpdateSql(bool doNow, DBCallback done) {
    DBManager* manager = DBManager::getInstance();
    for (UserPropsDataTable* stock : rows()) {
        // Reads and clears the mark in one step, so a change is queued once. The mark goes when
        // the update is queued, not when it is flushed.
        if (!std::exchange(stock->IsChange_, false)) continue;
        manager->queueUpdate(TableName::UserProps, {{"count", stock->getCount()}}, {{"propsID", stock->PropsID_}});
    }
    if (doNow) manager->doAllDBSet(std::move(done));
}

}  // namespace zeko
