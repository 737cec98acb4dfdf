/*
 * Fills message dialogs with texts and two callbacks. Both factories make a dialog, load its
 * layout and hand the root to `fill`, which also keeps the do button; `setButtonImgPath` uses that
 * button and so has to come after `fill`. The factories return the dialog without showing it,
 * which is left to the caller.
 */
#include "ui/TipDialog.h"

#include "engine/ui/Widgets.h"
#include "hero/ItemEffectBox.h"

namespace zeko {

void MessageDialog::fill(Node* root, const std::string& title, const std::string& message, Size messageArea,
                         Callback onDo, Callback onClose) {
    ui::child<ui::TextBMFont>(root, "titleBitmapFontLabel")->setString(title);
    auto* messageLabel = ui::child<ui::TextBMFont>(root, "msgBitmapFontLabel");
    messageLabel->setTextAreaSize(messageArea);
    messageLabel->setString(message);

    const auto thenDismiss = [this](Callback callback) {
        return [this, callback = std::move(callback)] {
            // The callback runs while the dialog is still open, so it can put up another dialog or
            // start a save first. An empty callback just leaves a button that closes.
            if (callback) callback();
            dismiss();
        };
    };
    doButton_ = ui::child<ui::Button>(root, "btDo");
    onTap(doButton_, thenDismiss(std::move(onDo)));
    onTap(root, "btClose", thenDismiss(std::move(onClose)));
}

void MessageDialog::setButtonImgPath(const std::string& path) {
    // Such a picture carries its own caption.
    doButton_->loadTextures(path, {});
    doButton_->setTitleText({});
}

TipDialog* TipDialog::createDialog(const std::string& title, const std::string& message, Callback onDo,
                                   Callback onClose) {
    constexpr Size kMessageArea{460, 180};
    auto* dialog = make<TipDialog>();
    // The icon dialog makes no such call.
    dialog->dismissOthers();
    dialog->fill(dialog->loadContent("scene/tipDialogLayer.csb"), title, message, kMessageArea, std::move(onDo),
                 std::move(onClose));
    return dialog;
}

IconTipDialog* IconTipDialog::createDialog(const std::string& title, const std::string& message,
                                           const std::string& iconPath, const std::string& doButtonPath, Callback onDo,
                                           Callback onClose) {
    constexpr Size kMessageArea{460, 92};
    constexpr Size kIconSize{80, 80};
    auto* dialog = make<IconTipDialog>();
    dialog->setIsCallBackFun(true);
    Node* root = dialog->loadContent("scene/iconTipDialogLayer.csb");
    root->setName("mainPanel");
    dialog->fill(root, title, message, kMessageArea, std::move(onDo), std::move(onClose));
    dialog->setButtonImgPath(doButtonPath);

    auto* icon = ui::ImageView::create(iconPath);
    // Brings an icon picture of any size to 80 by 80, the size that the effect box is made for.
    icon->setFixedSize(kIconSize);
    // Relative to the icon box that becomes its parent below: (40, 40) is the middle if that box
    // is 80 by 80 too.
    icon->setPosition(kIconSize.center());
    icon->addChild(ItemEffectBox::createItemEffectBox(kIconSize));
    ui::child<ui::ImageView>(root, "imgIconBox")->addChild(icon, 0, "iconImageView");
    return dialog;
}

}  // namespace zeko
