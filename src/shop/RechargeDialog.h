#pragma once

#include "shop/OfferDialog.h"

namespace zeko {

/// The ingot packs. It stays open for more until it is closed.
class RechargeDialog : public OfferDialog {
public:
    static RechargeDialog* createDialog();
    RechargeDialog() : OfferDialog(tags::kRechargeDialog) {}

    /// Gives the player the pack's ingots, queues them and answers how many they were.
    static int addIngotPack(int propsID);
    static void showIngotsAdded(int count);

private:
    void initDialog();
    void grantIngotPack(int propsID);
};

}  // namespace zeko
