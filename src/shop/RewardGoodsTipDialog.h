#pragma once

#include "data/Tables.h"
#include "ui/KZDialogBase.h"

namespace engine::ui {
class ListView;
}

namespace zeko {

/// Lists what has just been put into the backpack; it grants nothing itself. Closing it runs `callBackFun`.
class RewardGoodsTipDialog : public KZDialogBase {
public:
    static RewardGoodsTipDialog* createDialog(const std::string& title, const std::string& message) {
        return make<RewardGoodsTipDialog>(title, message);
    }
    RewardGoodsTipDialog(const std::string& title, const std::string& message);

    void rewardEquipment(const RowList<UserEquipmentDataTable>& pieces);
    void rewardGem(const RowList<UserGemDataTable>& gems);
    void rewardProps(const RowList<UserPropsDataTable>& items);

    /// Potions are counted in points, too many to write on an icon.
    static bool showsCount(int propsID) { return propsID != props::kHpPotion && propsID != props::kMpPotion; }

private:
    Node* addCell();

    ui::ListView* rewardListView_;
};

}  // namespace zeko
