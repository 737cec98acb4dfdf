#pragma once

#include "shop/OfferDialog.h"

namespace zeko {

/// Turns ingots into gold for a player who is short of it. One who lacks the ingots too gets the smallest ingot pack.
class IngotToGoldDialog : public OfferDialog {
public:
    static IngotToGoldDialog* createDialog(Node* parent);
    IngotToGoldDialog() : OfferDialog(tags::kIngotToGoldDialog) {}

private:
    void initDialog();
    void exchangeGold();
    void grantIngotPack(int propsID);
};

}  // namespace zeko
