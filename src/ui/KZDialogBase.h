#pragma once

#include <functional>
#include <string>

#include "ui/DialogTags.h"
#include "ui/MenuLayer.h"

namespace zeko {

/// How a dialog's content comes in.
enum class DialogActionType { Pop, Stretch, None, Fade };

/// A layer over its opener that darkens what is below and takes every touch.
///
///     SomeDialog* SomeDialog::createDialog() {
///         auto* dialog = make<SomeDialog>();   // SomeDialog() : KZDialogBase(tags::kSomeDialog) {}
///         dialog->dismissOthers();
///         Node* root = dialog->loadContent("scene/someDialogLayer.csb");
///         dialog->onTap(root, "btClose", [dialog] { dialog->dismiss(); });
///         return dialog;                       // the opener calls show()
///     }
class KZDialogBase : public MenuLayer {
public:
    static constexpr int kDialogZ = 999;
    static constexpr uint8_t kDefaultBgOpacity = 180;

    /// Adds the dialog to `parent`, or to the running scene, centred on a wide screen.
    void show(Node* parent = nullptr);
    /// Runs the close callback and `releasedDialog`, and removes this dialog. It closes only once.
    virtual void dismiss();
    bool isDismissed() const { return dismissed_; }

    /// Runs on closing, if `IsCallBackFun` is set.
    std::function<void()> callBackFun;
    PROPERTY(bool, IsCallBackFun);
    /// Sets both of the above.
    void setCloseCallback(std::function<void()> callback);

protected:
    explicit KZDialogBase(int tag, uint8_t bgOpacity = kDefaultBgOpacity);

    /// For a dialog being built: takes an open dialog of the same tag off the running scene, without its callback.
    void dismissOthers();
    /// Centres and adds the content, whose opening animation starts late in the frame. The content is scaled from then
    /// on, so work out positions from its layout rather than through world coordinates.
    void addActionChild(Node* content, DialogActionType type);
    /// Loads a layout, adds it with `addActionChild` and answers its root.
    ui::Layout* loadContent(const std::string& layout, DialogActionType type = DialogActionType::Pop);

    /// Called just before the dialog is removed.
    virtual void releasedDialog() {}
    bool acceptsTaps() const override { return !dismissed_; }

private:
    static void startOpening(Node* content, DialogActionType type);

    bool dismissed_ = false;
};

}  // namespace zeko
