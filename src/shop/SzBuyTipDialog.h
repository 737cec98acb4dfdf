#pragma once

#include "ui/KZDialogBase.h"

namespace zeko {

/// A hero shows off the divine outfit. The dialog grants nothing: each button runs the opener's closure and closes it.
class SzBuyTipDialog : public KZDialogBase {
public:
    using Callback = std::function<void()>;

    static SzBuyTipDialog* createDialog(int heroIndex, Callback buy, Callback close);
    SzBuyTipDialog() : KZDialogBase(tags::kSzBuyTipDialog) {}

private:
    void initDialog(int heroIndex, Callback buy, Callback close);
    void touchButton(const Callback& callBack);
};

}  // namespace zeko
