#pragma once

#include <functional>
#include <string>

#include "Prelude.h"
#include "app/CommonUtil.h"
#include "data/ItemIds.h"

// Spending gold and ingots. `host` is the screen or dialog that asks for the money.
//
//     if (!payIngots(kHoleIngots, this)) return;
//     ...change and queue what was bought...
//     flushThen([this] { refresh(); });
namespace zeko {

/// What a player who is short is shown: a toast, and on the host the ingot packs or the exchange of ingots for gold.
struct Shortage {
    /// By default "goldNotEnoughToBuy" or "ingotNotEnoughToBuy".
    std::string toastKey{};
    float toastSeconds = CommonUtil::kToastSeconds;
    /// False shows the toast alone.
    bool offerMore = true;
    /// True puts up the toast before the offer instead of after it.
    bool toastFirst = false;
    /// Runs when the ingot packs close, after the top panels of the screens around the host have been refreshed.
    std::function<void()> onOfferClosed{};
};

/// Whether the player holds the price; shows the shortage when not. `payType` is kPayGold or kPayIngots, and anything
/// else is free.
bool checkFunds(int payType, double price, Node* host, const Shortage& shortage = {});
/// `checkFunds`, then takes the price and queues the money for the next flush. A fraction left over is dropped.
bool pay(int payType, double price, Node* host, const Shortage& shortage = {});

inline bool payGold(int price, Node* host, const Shortage& shortage = {}) {
    return pay(kPayGold, price, host, shortage);
}
inline bool payIngots(int price, Node* host, const Shortage& shortage = {}) {
    return pay(kPayIngots, price, host, shortage);
}

/// Shows the present money on the node, if it is a screen, and on every screen that it lies in.
void refreshTopPanels(Node* node);

}  // namespace zeko
