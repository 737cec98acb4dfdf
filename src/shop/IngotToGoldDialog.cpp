/*
 * Trades 40 ingots for 40000 gold and ten minutes of attack speed boost, or adds the smallest
 * ingot pack when the player has too few. createDialog remembers the opener before the content is
 * built, and that opener's money counters are refreshed after either outcome. Both outcomes also
 * dismiss the dialog, so a player who got the pack has to open it again to trade.
 */
#include "shop/IngotToGoldDialog.h"

#include "data/UserDataTable.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widgets.h"
#include "shop/GiftPacks.h"
#include "shop/RechargeDialog.h"
#include "ui/Payment.h"

namespace zeko {
namespace {

constexpr int kPriceIngots = 40;
constexpr int kGold = 40000;
constexpr int kBoostSeconds = 600;
constexpr int kSmallestPack = 0;

bool canAfford() {
    return UserDataTable::player()->getIngotValue() >= kPriceIngots;
}

}  // namespace

IngotToGoldDialog* IngotToGoldDialog::createDialog(Node* parent) {
    auto* dialog = make<IngotToGoldDialog>();
    dialog->openOver(parent);
    dialog->initDialog();
    return dialog;
}

void IngotToGoldDialog::initDialog() {
    dismissOthers();
    setIsCallBackFun(true);
    Node* root = loadContent("scene/ingotToGoldDialogLayer.csb", DialogActionType::Fade);
    onRelease(ui::child(root, "btClose"), [this] { dismiss(); });

    auto* doButton = ui::child<ui::Button>(root, "btDo");
    heartAction(doButton);
    onPress(doButton, [this] { exchangeGold(); });
    // The title is chosen once on opening, while exchangeGold checks the balance again at the
    // press.
    if (!canAfford()) doButton->setTitleText(CommonUtil::GetTextValue("takeIngotsFirst"));

    const ActionPtr nudge = act::moveBy(0.5f, {16, 0});
    ui::child(root, "imgArrow")->runAction(act::forever(act::sequence(nudge, nudge->reversed())));
}

void IngotToGoldDialog::exchangeGold() {
    using enum gift::Kind;
    if (canAfford()) {
        // The price comes off first, so the balance is already reduced when gift::grant queues the
        // money.
        UserDataTable::player()->addIngots(-kPriceIngots);
        gift::grant({{Gold, kGold}, {Props, kBoostSeconds, props::kAttackSpeedBoost}});
        CommonUtil::showToast("货币转换成功");
    } else {
        grantIngotPack(kSmallestPack);
    }
    // Every screen below shows the new money, the hero screen under an equipment dialog too: its counters would
    // otherwise read wrong until it is left.
    refreshTopPanels(getOpener<Node>());
    dismiss();
}

void IngotToGoldDialog::grantIngotPack(int propsID) {
    const int count = RechargeDialog::addIngotPack(propsID);
    // The callback holds only the count and not the dialog, because exchangeGold dismisses the
    // dialog without waiting for the save.
    flushThen([count] { RechargeDialog::showIngotsAdded(count); });
}

}  // namespace zeko
