/*
 * Builds notices that share one tag, so a new one replaces one already open.
 */
#include "ui/NoticeDialog.h"

#include "engine/ui/Layout.h"

namespace zeko {

NoticeDialog::NoticeDialog(const std::string& layout) : KZDialogBase(tags::kNoticeDialog) {
    dismissOthers();
    // Set here so that an opener has only to assign `callBackFun`.
    setIsCallBackFun(true);
    onTap(loadContent(layout), "btClose", [this] { dismiss(); });
}

}  // namespace zeko
