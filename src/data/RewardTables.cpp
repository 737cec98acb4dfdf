/*
 * Copies the columns of a query row into the members of the reward tables. The gift tables share
 * the readers of GiftInfo and differ in whether they also take equipment, a pet and the reward
 * texts. Reward lists are parsed while the row is read, so users of a row find finished vectors.
 */
#include "data/RewardTables.h"

#include <algorithm>
#include <iterator>

namespace zeko {

// GiftInfo does not derive from a table class itself, so it names the class whose column readers
// it borrows.
void GiftInfo::readGift(const RowMap& row) {
    ID_ = DBDataBaseTable::getIntValue(row, "id");
    Msg_ = DBDataBaseTable::getStringValue(row, "msg");
    RewardIngotValue_ = DBDataBaseTable::getIntValue(row, "rewardIngotValue");
    RewardGoldValue_ = DBDataBaseTable::getIntValue(row, "rewardGoldValue");
}

void GiftInfo::readGiftWithProps(const RowMap& row) {
    readGift(row);
    initRewardPropsDataVector(DBDataBaseTable::getStringValue(row, "rewardPropsID"));
}

void GiftInfo::initRewardPropsDataVector(std::string_view text) {
    // This appends, so a second call with the same text on one object doubles its props.
    std::ranges::copy(parseRewardProps(text), std::back_inserter(RewardPropsDataVector_));
}

// Keeps both texts beside the parsed vectors, unlike readGiftWithProps. A rewardEqID of
// "12-3#15-1" gives piece 12 at level 3 and piece 15 at level 1.
void SignDataTable::read(const RowMap& row) {
    readGift(row);
    RewardEqID_ = getStringValue(row, "rewardEqID");
    RewardPetID_ = getIntValue(row, "rewardPetID");
    RewardPropsID_ = getStringValue(row, "rewardPropsID");
    std::ranges::copy(parseRewardEquipment(RewardEqID_), std::back_inserter(RewardEqDataVector_));
    initRewardPropsDataVector(RewardPropsID_);
}

// Columns are found by name, so their order in the query does not matter.
void RechargeDataTable::read(const RowMap& row) {
    GiftID_ = getIntValue(row, "giftID");
    GiftType_ = getIntValue(row, "giftType");
    SortID_ = getIntValue(row, "sortID");
    ID_ = getIntValue(row, "id");
    Level_ = getIntValue(row, "level");
    Count_ = getIntValue(row, "count");
    Msg_ = getStringValue(row, "msg");
}

void ChestDataTable::read(const RowMap& row) {
    ID_ = getIntValue(row, "id");
    Type_ = getIntValue(row, "type");
    GoodsSortID_ = getIntValue(row, "goodsSortID");
    GoodsID_ = getIntValue(row, "goodsID");
    Count_ = getIntValue(row, "count");
    Level_ = getIntValue(row, "level");
    ProbabilityValue_ = getIntValue(row, "probabilityValue");
}

void GameEndLotteryDataTable::read(const RowMap& row) {
    LotterySortID_ = getIntValue(row, "lotterySortID");
    LotteryID_ = getIntValue(row, "lotteryID");
    GoodsSortID_ = getIntValue(row, "goodsSortID");
    ItemSortID_ = getIntValue(row, "itemSortID");
    ItemID_ = getIntValue(row, "itemID");
    Name_ = getStringValue(row, "name");
    Level_ = getIntValue(row, "level");
    Count_ = getIntValue(row, "count");
    IsBest_ = getBoolValue(row, "isBest");
}

}  // namespace zeko
