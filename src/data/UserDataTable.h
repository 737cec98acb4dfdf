#pragma once

#include "data/DataTable.h"

namespace zeko {

/// The player's record: money, progress and account counters. The table has exactly one row.
class UserDataTable : public DataTable<UserDataTable> {
public:
    /// The one row. Null only until start-up has read the save.
    static UserDataTable* player() { return getRow(0); }

    /// Queues the flagged values, and always the main task. With `doNow` it flushes too.
    static void setDBUpdateSql(bool ingot, bool gold, bool stage, bool doNow = false, DBCallback done = {});
    /// Queues gold and ingots, the usual case.
    static void queueMoney() { setDBUpdateSql(true, true, false); }
    /// Queues other columns of the record, as in `{{"vipDay", days}}`.
    void queueUpdate(const RowMap& columns) const;

    int getGoldValue() const { return goldValue_; }
    /// Also raises the achievement that counts the gold held.
    void setGoldValue(int value);
    /// Negative to spend. In memory only, like the setters.
    void addGold(int amount);
    void addIngots(int amount);

    PROPERTY(int, UserID);
    PROPERTY(std::string, UserName);
    PROPERTY(std::string, PassWord);
    PROPERTY(std::string, SystemUserID);
    PROPERTY(std::string, NickName);
    SCRAMBLED_PROPERTY(IngotValue);
    SCRAMBLED_PROPERTY(PhysicalValue);
    SCRAMBLED_PROPERTY(KeyValue);
    SCRAMBLED_PROPERTY(StageID);  ///< The furthest stage open, from 0.
    SCRAMBLED_PROPERTY(MainTaskID);
    SCRAMBLED_PROPERTY(VipDay);  ///< Days left on the month card.
    SCRAMBLED_PROPERTY(SignDayCount);
    SCRAMBLED_PROPERTY(WebDay);
    SCRAMBLED_PROPERTY(NowRegistrationDay);
    SCRAMBLED_PROPERTY(RegistrationDayCount);

private:
    friend DataTable;
    void read(const RowMap& row);

    EncryptInteger goldValue_;
};

}  // namespace zeko
