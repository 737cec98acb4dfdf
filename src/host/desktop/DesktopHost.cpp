/*
 * Performs a single host action, the about box, whose text carries the program's version, and
 * answers false to every other action.
 */
#include "host/desktop/DesktopHost.h"

#include "app/CommonUtil.h"
#include "ui/TipDialog.h"

namespace zeko::desktop {

bool DesktopHost::perform(HostAction action) {
    if (action != HostAction::ShowAboutDialog) return false;
    TipDialog::createDialog(CommonUtil::GetTextValue("aboutTitle"), CommonUtil::formatText("aboutMsg", ZEKO_VERSION))
        ->show();
    return true;
}

}  // namespace zeko::desktop
