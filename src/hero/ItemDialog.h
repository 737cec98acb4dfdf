#pragma once

#include "hero/ItemKeeper.h"
#include "ui/KZDialogBase.h"

namespace zeko {

/// What the dialogs about one item share. Paths name widgets below the layout's root.
class ItemDialog : public KZDialogBase {
protected:
    ItemDialog(int tag, Node* opener);

    /// Loads the layout and makes its "btClose", if it has one, close the dialog.
    void loadItemLayout(const std::string& layout, DialogActionType type = DialogActionType::Pop);
    Node* getRoot() const { return root_; }
    using KZDialogBase::onTap;
    ui::Widget* onTap(std::string_view path, std::function<void()> action);
    void setText(std::string_view path, const std::string& text) const;
    void setShown(std::string_view path, bool shown) const;
    /// Puts the dialog's own copy of an icon into its box, where it sparkles but takes no touches.
    static void exhibit(ItemButton* icon);

    /// The hero screen, if that is the opener; else null.
    ItemKeeper* getKeeper() const { return getOpener<ItemKeeper>(); }
    /// `flushThen`, deaf to taps meanwhile. The screens below show the new money before `done` runs.
    void saveThen(std::function<void()> done);
    /// Closes without the opener's callback, when the screen below has already rebuilt the lit icon's box.
    void dismissQuietly();
    enum class Closing { WithCallback, Quietly };
    /// Pays for an item that has been removed, and closes. The next flush stores the sale.
    void finishSale(int gold, Closing closing);

    bool acceptsTaps() const override { return !saving_ && KZDialogBase::acceptsTaps(); }

private:
    Node* root_ = nullptr;
    bool saving_ = false;
};

}  // namespace zeko
