/*
 * Fills a dialog with a title, a message and a list of item icons. The constructor lays out the
 * texts and empties the list; the opener then calls the reward methods, which append one cell for
 * each row they are given. Equipment, gems and props may be mixed, and they stand in the order of
 * the calls.
 */
#include "shop/RewardGoodsTipDialog.h"

#include "engine/ui/Widgets.h"
#include "hero/ItemButtons.h"

namespace zeko {

RewardGoodsTipDialog::RewardGoodsTipDialog(const std::string& title, const std::string& message)
    : KZDialogBase(tags::kRewardGoodsTipDialog) {
    dismissOthers();
    setIsCallBackFun(true);
    Node* root = loadContent("scene/rewardTipDialogLayer.csb");
    ui::child<ui::TextBMFont>(root, "titleBitmapFontLabel")->setString(title);
    ui::child<ui::TextBMFont>(root, "msgBitmapFontLabel")->setString(message);
    ui::child<ui::Button>(root, "btDo")->loadTextureNormal("ui/taskScene/btUI_receive.png");
    onTap(root, "btDo", [this] { dismiss(); });
    rewardListView_ = ui::child<ui::ListView>(root, "rewardListView");
    rewardListView_->removeAllItems();
}

Node* RewardGoodsTipDialog::addCell() {
    constexpr float kCellSide = 80;
    // Hidden with the first cell, so a dialog that is given no rows leaves the label as the layout
    // has it.
    ui::child(rewardListView_->getParent(), "emptyLabel")->setVisible(false);
    Node* cell = createItemBox(kCellSide);
    rewardListView_->pushBackCustomItem(cell);
    return cell;
}

void RewardGoodsTipDialog::rewardEquipment(const RowList<UserEquipmentDataTable>& pieces) {
    for (const auto& piece : pieces) addItemIcon(addCell(), piece, this);
}

void RewardGoodsTipDialog::rewardGem(const RowList<UserGemDataTable>& gems) {
    for (const auto& gem : gems) addItemIcon(addCell(), gem, this);
}

void RewardGoodsTipDialog::rewardProps(const RowList<UserPropsDataTable>& items) {
    for (const auto& item : items) addItemIcon(addCell(), item, this, showsCount(item->getPropsID()));
}

}  // namespace zeko
