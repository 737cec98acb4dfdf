#pragma once

#include "shop/GiftPacks.h"
#include "shop/OfferDialog.h"

namespace engine::ui {
class TextWidget;
}

namespace zeko {

class GiftInfo;

/// Every gift offer: the list of packs, a pack's poster, the level gift or the online-time gift.
///
///     GiftDialog::createDialog(this, gift::kMonthCard)->show(this);
///
/// Closing refreshes the opener. A `callBackFun` that is merely assigned runs only if the pack was taken; one given to
/// `setCloseCallback` runs in any case.
class GiftDialog : public OfferDialog {
public:
    static GiftDialog* createDialog(Node* opener, int giftID);
    GiftDialog() : OfferDialog(tags::kGiftDialog) {}

    /// Makes the stones pack show and hold that grade rather than the one for the player's stage. -1 changes nothing.
    void toGiftScene_5(int tier);

    /// Whether both heroes have the level that the next level gift asks for.
    static bool hasLevelForNextGift();

    PROPERTY(int, GiftID);

protected:
    void releasedDialog() override;

private:
    void initDialog();
    void take();
    /// Closes after a grant has been saved, which may have taken longer than the opener stayed.
    void closeAfterGrant();

    void toGiftMainScene();
    void resetMainButton();

    // GiftDialogPacks.cpp
    void toPackScene();
    void showContents();
    void showTeachPointer(ui::Widget* takeButton);
    void grantGift();

    // GiftDialogSeries.cpp
    void toGiftScene_100();
    void toGiftScene_101();
    void takeLevelGift();
    void takeOnlineTimeGift();

    Node* rootNode_ = nullptr;
    std::vector<ui::Widget*> giftButtons_;
    std::vector<Vec2> buttonPositions_;
    int materialTier_ = 0;
};

}  // namespace zeko
