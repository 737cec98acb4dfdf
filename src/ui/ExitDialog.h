#pragma once

#include "ui/KZDialogBase.h"

namespace zeko {

/// Asks whether to quit the game.
class ExitDialog : public KZDialogBase {
public:
    static ExitDialog* create() { return make<ExitDialog>(); }
    ExitDialog();

    /// The screen that gets the back key again when the player stays.
    void setToResetKeyEventScene(Node* screen) { setFromScene(screen); }

private:
    void quit();
    void stay();
};

}  // namespace zeko
