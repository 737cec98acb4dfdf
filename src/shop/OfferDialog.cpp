/*
 * Shared behaviour of dialogs that give something out: who hears the keys, and when buttons may
 * act. openOver and releasedDialog form a pair that takes the keys from the world map or fight and
 * gives them back. Button handlers pass through listen, which drops actions while saveGrantThen
 * has a save pending.
 */
#include "shop/OfferDialog.h"

#include "app/MusicManager.h"
#include "fight/FightScene.h"
#include "menus/MainScene.h"

namespace zeko {

// An opener of another type is only remembered, as both casts then give null.
void OfferDialog::openOver(Node* opener) {
    setFromScene(opener);
    if (auto* worldMap = dynamic_cast<MainScene*>(opener)) worldMap->removeKeyEventListener();
    if (auto* fight = dynamic_cast<FightScene*>(opener)) fight->removeKeyEventListener();
}

void OfferDialog::releasedDialog() {
    if (auto* worldMap = getOpener<MainScene>()) worldMap->onScreenAboveClosed();
    if (auto* fight = getOpener<FightScene>()) fight->resetKeyEventListener();
}

void OfferDialog::onPress(ui::Widget* widget, std::function<void()> action) {
    listen(widget, ui::TouchEventType::Began, std::move(action));
}

void OfferDialog::onRelease(ui::Widget* widget, std::function<void()> action) {
    listen(widget, ui::TouchEventType::Ended, std::move(action));
}

void OfferDialog::listen(ui::Widget* widget, ui::TouchEventType moment, std::function<void()> action) {
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([this, moment, action = std::move(action)](ui::Widget*, ui::TouchEventType type) {
        // Touches of the other phases end here silently, and so do those on a dialog already
        // dismissed.
        if (type != moment || isDismissed()) return;
        playEffect(sounds::kButton);
        if (!isGranting_) action();
    });
}

void OfferDialog::saveGrantThen(std::function<void()> done) {
    // Raised before the flush starts, so a second press during the save cannot start another
    // grant.
    isGranting_ = true;
    flushThen([this, done = std::move(done)] {
        done();
        isGranting_ = false;
    });
}

}  // namespace zeko
