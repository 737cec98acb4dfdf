// What all the pages share, and the list of packs.
#include "shop/GiftDialog.h"

#include "app/MusicManager.h"
#include "engine/ui/Widgets.h"
#include "fight/FightScene.h"
#include "hero/ItemEffectBox.h"
#include "tutorial/SpeechPanel.h"
#include "ui/KZBaseLayer.h"

namespace zeko {

// The id must be set before initDialog, which chooses the layout and the page by it.
GiftDialog* GiftDialog::createDialog(Node* opener, int giftID) {
    auto* dialog = make<GiftDialog>();
    dialog->openOver(opener);
    dialog->setGiftID(giftID);
    dialog->initDialog();
    return dialog;
}

void GiftDialog::initDialog() {
    const bool isList = GiftID_ == gift::kListPage;
    // Each page has its own layout: id 5 loads scene/giftScene_5.csb.
    rootNode_ = loadContent(isList ? "scene/giftMainScene.csb" : fmt::format("scene/giftScene_{}.csb", GiftID_),
                            DialogActionType::Fade);
    onRelease(ui::child(rootNode_, "btClose"), [this] { dismiss(); });
    switch (GiftID_) {
        // The list returns here because the code below needs a take button, which belongs to the
        // single offers.
        case gift::kListPage: return toGiftMainScene();
        case gift::kLevelPage: toGiftScene_100(); break;
        case gift::kOnlineTimePage: toGiftScene_101(); break;
        default: toPackScene();
    }

    ui::Widget* takeButton = ui::child(rootNode_, "btBuy");
    showTeachPointer(takeButton);
    heartAction(takeButton);
    onPress(takeButton, [this] { take(); });
}

void GiftDialog::take() {
    rootNode_->removeChildByName(speech::kTipName);
    switch (GiftID_) {
        case gift::kLevelPage: return takeLevelGift();
        case gift::kOnlineTimePage: return takeOnlineTimeGift();
        default: return grantGift();
    }
}

// Without an opener the callback is switched off before closing, as it may refer to a screen that
// is gone.
void GiftDialog::closeAfterGrant() {
    if (!getOpener<Node>()) setIsCallBackFun(false);
    dismiss();
}

// The kind of opener decides what is refreshed. A fight also gets its controls back here, and a
// list of packs hides the one just taken.
void GiftDialog::releasedDialog() {
    OfferDialog::releasedDialog();
    if (auto* screen = getOpener<KZBaseLayer>()) {
        screen->resetTopPanel();
    } else if (auto* fight = getOpener<FightScene>()) {
        fight->buyResetMsg();
        fight->setIsShowTip(false);
        fight->setIsCanControl(true);
    } else if (auto* list = getOpener<GiftDialog>()) {
        list->resetMainButton();
    }
}

void GiftDialog::toGiftMainScene() {
    constexpr float kSparkRadius = 50;
    for (int pack = 0; pack < gift::kListedPackCount; ++pack) {
        ui::Widget* button = ui::child(rootNode_, fmt::format("btGift_{}", pack));
        onRelease(button, [this, pack] { createDialog(this, pack)->show(this); });
        if (pack >= gift::kFirstOutfit) ItemRoundEffectBox::addTo(button, kSparkRadius, 0);
        giftButtons_.push_back(button);
        // The positions are recorded before resetMainButton moves anything, and serve as the fixed
        // places for every later layout.
        buttonPositions_.push_back(button->getPosition());
    }
    resetMainButton();
}

void GiftDialog::resetMainButton() {
    // A pack opened from the list refreshes that list alone, so the list passes the refresh on to
    // the screen beneath it.
    if (auto* screen = getOpener<KZBaseLayer>()) screen->resetTopPanel();
    int pack = 0;
    auto place = buttonPositions_.begin();
    for (ui::Widget* button : giftButtons_) {
        // The number advances for hidden buttons too, so it stays in step with giftButtons_.
        // Places are used up by visible ones alone: if packs 0 and 2 are offered but 1 is not,
        // pack 2 moves to the second place.
        button->setVisible(gift::isOffered(pack++));
        if (button->isVisible()) button->setPosition(*place++);
    }
}

}  // namespace zeko
