#pragma once

#include "data/ItemIds.h"
#include "data/PropsBaseDataTable.h"

/// get<Name>(), set<Name>(count) and add<Name>(amount) on the player's stock of one item.
#define STOCK_SHORTCUT(Name, propsID)   \
    static int get##Name() {            \
        return getStock(propsID);       \
    }                                   \
    static void set##Name(int count) {  \
        setStock(propsID, count);       \
    }                                   \
    static void add##Name(int amount) { \
        addStock(propsID, amount);      \
    }                                   \
    static_assert(true)

namespace zeko {

/// The player's stock of one item. Counts change in memory; setDBUpdateSql queues the ones that did.
class UserPropsDataTable : public DataTable<UserPropsDataTable>, public PropsInfo {
public:
    /// A free-standing autoreleased row to show.
    static UserPropsDataTable* createPreview(int propsID, int count = 0);

    /// The stored row, which is created and stored with count 0 when the player has none. Null for an unknown item.
    static UserPropsDataTable* getPropsDataTableByPropID(int propsID);
    static UserPropsDataTable* getPropsDataTableBySortAndID(int sortID, int serialID);
    static RowList<UserPropsDataTable> getItemDataListByPropsSortID(int sortID);

    /// How many the player holds; 0 for an unknown item.
    static int getStock(int propsID);
    /// An unknown item is logged and ignored.
    static void setStock(int propsID, int count);
    static void addStock(int propsID, int amount);

    // Potions count points, boosts the seconds left.
    STOCK_SHORTCUT(HpDrugPropsCount, props::kHpPotion);
    STOCK_SHORTCUT(MpDrugPropsCount, props::kMpPotion);
    STOCK_SHORTCUT(ExpPropsCount, props::kExpBoost);
    STOCK_SHORTCUT(HurtPropsCount, props::kDamageBoost);
    STOCK_SHORTCUT(AttackSpeedPropsCount, props::kAttackSpeedBoost);

    /// Queues the changed counts. With `doNow` it flushes too.
    static void setDBUpdateSql(bool doNow = false, DBCallback done = {});

    /// Copies the item's definition; without one the numbers become -1 and the texts empty.
    void updateData();

    int getCount() const { return count_; }
    /// Marks the row as changed when the value differs, unless `quiet`.
    void setCount(int value, bool quiet = false);

    /// The touch handler of a PropsButton. Defined beside PropsMsgDialog.
    static void showMsgEvent(Ref* sender, ui::TouchEventType type, Node* parent, bool infoOnly);

    PROPERTY(int, UserID);
    PROPERTY(bool, IsChange);

private:
    friend DataTable;
    void read(const RowMap& row);

    static UserPropsDataTable* findStock(int propsID);

    EncryptInteger count_;
};

}  // namespace zeko

#undef STOCK_SHORTCUT
