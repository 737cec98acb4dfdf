/*
 * Gives the dialogs about one item their shared steps: loading a layout, reaching widgets by path,
 * showing the icon, saving and closing. loadItemLayout() has to come first, because the path
 * helpers look below the root_ that it sets. saveThen() flushes and leaves what follows to its
 * callback, while finishSale() only queues the money and closes.
 */
#include "hero/ItemDialog.h"

#include "data/UserDataTable.h"
#include "engine/ui/Widgets.h"
#include "hero/ItemButtons.h"
#include "hero/ItemEffectBox.h"
#include "ui/Payment.h"

namespace zeko {

ItemDialog::ItemDialog(int tag, Node* opener) : KZDialogBase(tag) {
    setFromScene(opener);
}

void ItemDialog::loadItemLayout(const std::string& layout, DialogActionType type) {
    root_ = loadContent(layout, type);
    root_->setName("mainPanel");
    if (auto* close = ui::find(root_, "btClose")) onTap(close, [this] { dismiss(); });
}

ui::Widget* ItemDialog::onTap(std::string_view path, std::function<void()> action) {
    return onTap(root_, path, std::move(action));
}

void ItemDialog::setText(std::string_view path, const std::string& text) const {
    ui::child<ui::TextWidget>(root_, path)->setString(text);
}

void ItemDialog::setShown(std::string_view path, bool shown) const {
    ui::child(root_, path)->setVisible(shown);
}

void ItemDialog::exhibit(ItemButton* icon) {
    icon->setTouchEnabled(false);
    icon->addToBox();
    // Sized for the box but centred on the icon, whose own middle replaces the position that the
    // constructor worked out from the box.
    auto* sparks = ItemEffectBox::createItemEffectBox(icon->getBoxSize());
    sparks->setPosition(icon->getContentSize().center());
    icon->addChild(sparks);
}

void ItemDialog::saveThen(std::function<void()> done) {
    saving_ = true;
    flushThen([this, done = std::move(done)] {
        // Cleared before done(), so that the dialog can take taps again whatever done() goes on to
        // do.
        saving_ = false;
        refreshTopPanels(this);
        done();
    });
}

void ItemDialog::dismissQuietly() {
    setIsCallBackFun(false);
    dismiss();
}

void ItemDialog::finishSale(int gold, Closing closing) {
    UserDataTable::player()->addGold(gold);
    UserDataTable::queueMoney();
    refreshTopPanels(this);
    if (ItemKeeper* keeper = getKeeper()) {
        keeper->showSellGold(gold);
        keeper->resetBackPagePanel();
    }
    closing == Closing::Quietly ? dismissQuietly() : dismiss();
}

}  // namespace zeko
