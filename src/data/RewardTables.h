#pragma once

#include "data/DataTable.h"
#include "data/RewardList.h"

// The read-only tables of what the game hands out outside fights.

namespace zeko {

/// One step of a series of gifts: money and props.
class GiftInfo {
public:
    using RewardPropsData = zeko::RewardPropsData;

    PROPERTY(int, ID);
    PROPERTY(std::string, Msg);
    PROPERTY(int, RewardIngotValue);
    PROPERTY(int, RewardGoldValue);
    PROPERTY(std::vector<RewardPropsData>, RewardPropsDataVector);

    /// Adds the props of a reward list behind those already there.
    void initRewardPropsDataVector(std::string_view text);

protected:
    /// The id, the text and the money.
    void readGift(const RowMap& row);
    /// The same, then the props, whose text is not kept.
    void readGiftWithProps(const RowMap& row);
};

/// A day of the sign-in calendar, by position.
class SignDataTable : public DataTable<SignDataTable>, public GiftInfo {
public:
    using RewardEqData = zeko::RewardEqData;
    static constexpr int kNoPet = -1;

    PROPERTY(std::string, RewardEqID);  ///< The pieces as a reward list of ids and levels.
    PROPERTY(int, RewardPetID);
    PROPERTY(std::string, RewardPropsID);  ///< The props as a reward list of ids and counts.
    PROPERTY(std::vector<RewardEqData>, RewardEqDataVector);

private:
    friend DataTable;
    void read(const RowMap& row);
};

/// A step of the online-time gift, by position.
class TimeRewardDataTable : public DataTable<TimeRewardDataTable>, public GiftInfo {
    friend DataTable;
    void read(const RowMap& row) { readGiftWithProps(row); }
};

/// A step of the level gift, by position.
class LevelRewardDataTable : public DataTable<LevelRewardDataTable>, public GiftInfo {
    friend DataTable;
    void read(const RowMap& row) { readGiftWithProps(row); }
};

/// One item of a gift pack.
class RechargeDataTable : public DataTable<RechargeDataTable> {
public:
    PROPERTY(int, GiftID);
    PROPERTY(int, GiftType);
    PROPERTY(int, SortID);
    PROPERTY(int, ID);
    PROPERTY(int, Level);
    PROPERTY(int, Count);
    PROPERTY(std::string, Msg);

private:
    friend DataTable;
    void read(const RowMap& row);
};

/// One thing that a chest may hold.
class ChestDataTable : public DataTable<ChestDataTable> {
public:
    PROPERTY(int, ID);
    PROPERTY(int, Type);
    PROPERTY(int, GoodsSortID);
    PROPERTY(int, GoodsID);
    PROPERTY(int, Count);
    PROPERTY(int, Level);
    PROPERTY(int, ProbabilityValue);

private:
    friend DataTable;
    void read(const RowMap& row);
};

/// One card of an end-of-stage lottery.
class GameEndLotteryDataTable : public DataTable<GameEndLotteryDataTable> {
public:
    PROPERTY(int, LotterySortID);
    PROPERTY(int, LotteryID);
    PROPERTY(int, GoodsSortID);
    PROPERTY(int, ItemSortID);
    PROPERTY(int, ItemID);
    PROPERTY(std::string, Name);
    PROPERTY(int, Level);
    PROPERTY(int, Count);
    PROPERTY(bool, IsBest);

private:
    friend DataTable;
    void read(const RowMap& row);
};

}  // namespace zeko
