/*
 * Checks and takes a price in gold or ingots. `pay` goes through `checkFunds` first, so a balance
 * is reduced only if it covers the price; other pay types pass the check and leave both balances
 * alone. On a shortage the player sees a toast and, if the caller wants it, an offer to get more.
 */
#include "ui/Payment.h"

#include "data/UserDataTable.h"
#include "shop/IngotToGoldDialog.h"
#include "shop/RechargeDialog.h"
#include "ui/KZBaseLayer.h"

namespace zeko {
namespace {

void offerIngots(Node* host, std::function<void()> onClosed) {
    auto* packs = RechargeDialog::createDialog();
    // `host` is kept as a plain pointer and must still exist when the packs are closed.
    packs->setCloseCallback([host, onClosed = std::move(onClosed)] {
        refreshTopPanels(host);
        if (onClosed) onClosed();
    });
    packs->show(host);
}

void offerGold(Node* host) {
    IngotToGoldDialog::createDialog(host)->show(host);
}

void offerMore(bool ofGold, Node* host, const Shortage& shortage) {
    // `onOfferClosed` is passed on for ingots only; the gold offer does not run it.
    if (shortage.offerMore) ofGold ? offerGold(host) : offerIngots(host, shortage.onOfferClosed);
}

void showShortage(bool ofGold, Node* host, const Shortage& shortage) {
    // This test and the one after the toast are opposites, so the offer opens at most once, before
    // or after the toast.
    if (!shortage.toastFirst) offerMore(ofGold, host, shortage);
    const char* usualKey = ofGold ? "goldNotEnoughToBuy" : "ingotNotEnoughToBuy";
    CommonUtil::showToast(CommonUtil::GetTextValue(shortage.toastKey.empty() ? usualKey : shortage.toastKey),
                          shortage.toastSeconds);
    if (shortage.toastFirst) offerMore(ofGold, host, shortage);
}

}  // namespace

bool checkFunds(int payType, double price, Node* host, const Shortage& shortage) {
    if (payType != kPayGold && payType != kPayIngots) return true;
    const UserDataTable* player = UserDataTable::player();
    const bool inGold = payType == kPayGold;
    // An exact match is enough: 100 gold pays a price of 100 and leaves 0.
    if ((inGold ? player->getGoldValue() : player->getIngotValue()) >= price) return true;
    showShortage(inGold, host, shortage);
    return false;
}

bool pay(int payType, double price, Node* host, const Shortage& shortage) {
    if (!checkFunds(payType, price, host, shortage)) return false;
    UserDataTable* player = UserDataTable::player();
    // The difference is worked out as a double and cut to a whole number: 100 gold less 9.5 is
    // 90.5 and becomes 90.
    if (payType == kPayGold) player->setGoldValue(static_cast<int>(player->getGoldValue() - price));
    if (payType == kPayIngots) player->setIngotValue(static_cast<int>(player->getIngotValue() - price));
    UserDataTable::queueMoney();
    return true;
}

void refreshTopPanels(Node* node) {
    // Goes on past the first screen found, because a store is added as a child of the screen below
    // it and both may show the money. A null node ends the loop at once.
    for (; node; node = node->getParent()) {
        if (auto* screen = dynamic_cast<KZBaseLayer*>(node)) screen->resetTopPanel();
    }
}

}  // namespace zeko
