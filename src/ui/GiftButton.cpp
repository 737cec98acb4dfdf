/*
 * Wires up a gift button that its layout already holds and returns it for further use by the
 * caller.
 */
#include "ui/GiftButton.h"

#include "app/Channel.h"
#include "app/MusicManager.h"
#include "engine/ui/Widgets.h"
#include "hero/ItemEffectBox.h"
#include "shop/GiftDialog.h"
#include "ui/KZBaseLayer.h"

namespace zeko {

ui::Widget* initGiftButton(Node* root, int giftID, Node* dialog) {
    constexpr float kSparkRadius = 60;
    ui::Widget* button = ui::child<ui::Button>(root, fmt::format("btGift_{}", giftID));
    // The handler keeps `dialog` as a plain pointer, so that node must live for as long as the
    // button can be tapped.
    button->onClick([giftID, dialog] {
        playEffect(sounds::kButton);
        GiftDialog::createDialog(dialog, giftID)->show(dialog);
    });
    ItemRoundEffectBox::addTo(button, kSparkRadius);
    KZBaseLayer::addTipIcon(button);
    // The dot is a child of the button and is hidden along with it.
    if (!channel::hasGifts()) button->setVisible(false);
    return button;
}

}  // namespace zeko
