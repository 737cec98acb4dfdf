#pragma once

#include "ui/KZDialogBase.h"

namespace engine::ui {
class Button;
}

namespace zeko {

/// A title, a message and two buttons. Either button runs its callback and then closes the dialog.
class MessageDialog : public KZDialogBase {
public:
    using Callback = std::function<void()>;

    /// Replaces the picture of the button that agrees.
    void setButtonImgPath(const std::string& path);

protected:
    using KZDialogBase::KZDialogBase;

    void fill(Node* root, const std::string& title, const std::string& message, Size messageArea, Callback onDo,
              Callback onClose);

private:
    ui::Button* doButton_ = nullptr;
};

/// A new one replaces the one that is open on the running scene.
class TipDialog : public MessageDialog {
public:
    static TipDialog* createDialog(const std::string& title, const std::string& message, Callback onDo = {},
                                   Callback onClose = {});
    TipDialog() : MessageDialog(tags::kTipDialog) {}
};

/// Shows an item's picture too. A new one is stacked on an open one.
class IconTipDialog : public MessageDialog {
public:
    static IconTipDialog* createDialog(const std::string& title, const std::string& message,
                                       const std::string& iconPath, const std::string& doButtonPath, Callback onDo = {},
                                       Callback onClose = {});
    IconTipDialog() : MessageDialog(tags::kIconTipDialog) {}
};

}  // namespace zeko
