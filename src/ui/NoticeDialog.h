#pragma once

#include "ui/KZDialogBase.h"

namespace zeko {

/// A fixed notice with a close button; its words and pictures are all in its layout. Closing runs `callBackFun`.
class NoticeDialog : public KZDialogBase {
protected:
    explicit NoticeDialog(const std::string& layout);
};

class AnnouncementDialog : public NoticeDialog {
public:
    static AnnouncementDialog* createDialog() { return make<AnnouncementDialog>(); }
    AnnouncementDialog() : NoticeDialog("scene/announcementScene.csb") {}
};

class NewYearTipDialog : public NoticeDialog {
public:
    static NewYearTipDialog* createDialog() { return make<NewYearTipDialog>(); }
    NewYearTipDialog() : NoticeDialog("scene/newYearDialogLayer.csb") {}
};

}  // namespace zeko
