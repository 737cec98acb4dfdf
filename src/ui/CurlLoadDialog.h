#pragma once

#include "ui/KZDialogBase.h"

namespace engine::ui {
class TextBMFont;
}

namespace zeko {

/// The please-wait bar. It is opened and closed through `DBManager::showCurlLoadDialog` and `dismissCurlLoadDialog`.
class CurlLoadDialog : public KZDialogBase {
public:
    static CurlLoadDialog* createDialog(const std::string& message) { return make<CurlLoadDialog>(message); }
    explicit CurlLoadDialog(std::string message);

    /// Lets touches through at once and fades the bar out.
    void fadeAway();

private:
    void changeUpdate();

    std::string loadingMsg_;
    ui::Layout* contentNode_;
    ui::TextBMFont* msgLabel_;
    size_t dotStep_ = 0;
};

}  // namespace zeko
