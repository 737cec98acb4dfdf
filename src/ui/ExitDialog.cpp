/*
 * Asks whether to leave the game, and either saves and quits or hands the back key to the opening
 * screen again.
 */
#include "ui/ExitDialog.h"

#include "app/HostBridge.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "ui/KZBaseLayer.h"

namespace zeko {

ExitDialog::ExitDialog() : KZDialogBase(tags::kExitDialog) {
    constexpr int kExitDialogZ = 1000;
    setGlobalZOrder(kExitDialogZ);
    setLocalZOrder(kExitDialogZ);
    Node* root = loadContent("scene/exitDialogLayer.csb");
    onTap(root, "btYes", [this] { quit(); });
    onTap(root, "btNo", [this] { stay(); });
}

void ExitDialog::quit() {
    flushThen([] {
        // Ends the game only if the host call returns false; after true, nothing more happens
        // here.
        if (!HostBridge::call(HostAction::ShowSplashAD)) Director::getInstance()->end();
    });
}

void ExitDialog::stay() {
    if (auto* screen = getOpener<KZBaseLayer>()) screen->resetKeyEventListener();
    dismiss();
}

}  // namespace zeko
