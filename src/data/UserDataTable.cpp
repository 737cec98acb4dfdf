/*
 * Loads the player's record and changes its money in memory, apart from saving it. The adders go
 * through the setters, and a changed gold amount is reported to the gold achievement on the way.
 * Columns are written only by queueing an update for this user's row, which waits for doAllDBSet
 * unless the caller asks for a flush.
 */
#include "data/UserDataTable.h"

#include "data/DBManager.h"
#include "data/Saturating.h"
#include "data/TaskDataTable.h"

namespace zeko {

void UserDataTable::read(const RowMap& row) {
    UserID_ = getIntValue(row, "userID");
    UserName_ = getStringValue(row, "userName");
    PassWord_ = getStringValue(row, "passWord");
    SystemUserID_ = getStringValue(row, "systemUserID");
    NickName_ = getStringValue(row, "nickName");
    IngotValue_ = getIntValue(row, "ingotValue");
    // Through the setter rather than the field, so that loading a save also reports the gold held
    // to its achievement.
    setGoldValue(getIntValue(row, "goldValue"));
    PhysicalValue_ = getIntValue(row, "physicalValue");
    KeyValue_ = getIntValue(row, "keyValue");
    StageID_ = getIntValue(row, "stageID");
    MainTaskID_ = getIntValue(row, "mainTaskID");
    VipDay_ = getIntValue(row, "vipDay");
    SignDayCount_ = getIntValue(row, "signDayCount");
    WebDay_ = getIntValue(row, "webDay");
    NowRegistrationDay_ = getIntValue(row, "nowRegistrationDay");
    RegistrationDayCount_ = getIntValue(row, "registrationDayCount");
}

void UserDataTable::setGoldValue(int value) {
    if (value != goldValue_) DBManager::setTaskPercent(task::kAchievement, task::kGoldAchievement, value);
    goldValue_ = value;
}

void UserDataTable::addGold(int amount) {
    // Uses the setter, so that gold earned or spent this way reaches the achievement too.
    setGoldValue(saturatingAdd(goldValue_, amount));
}

void UserDataTable::addIngots(int amount) {
    setIngotValue(saturatingAdd(IngotValue_, amount));
}

void UserDataTable::setDBUpdateSql(bool ingot, bool gold, bool stage, bool doNow, DBCallback done) {
    if (const UserDataTable* record = player()) {
        RowMap columns = {{"mainTaskID", record->getMainTaskID()}};
        if (ingot) columns["ingotValue"] = record->getIngotValue();
        if (gold) columns["goldValue"] = record->getGoldValue();
        if (stage) columns["stageID"] = record->getStageID();
        record->queueUpdate(columns);
    } else {
        logError("There is no player record to save");
    }
    // Outside the check above, so changes queued earlier are still flushed and `done` is still
    // handed on when there is no record.
    if (doNow) DBManager::getInstance()->doAllDBSet(std::move(done));
}

void UserDataTable::queueUpdate(const RowMap& columns) const {
    DBManager::getInstance()->queueUpdate(TableName::User, columns, {{"userID", UserID_}});
}

}  // namespace zeko
