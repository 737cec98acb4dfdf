#pragma once

#include "ui/KZDialogBase.h"

namespace engine::ui {
class ListView;
}

namespace zeko {

/// The seven days of signing in. They are signed in order, one for each day that the web service reports.
class SignDialog : public KZDialogBase {
public:
    static constexpr int kDayCount = 7;
    static constexpr int kNoWebDay = -1;

    /// With `kNoWebDay` it offers to ask the service again in place of the calendar. The opener has no back key until
    /// the dialog closes.
    static SignDialog* createDialog(Node* opener, int webDay);
    SignDialog() : KZDialogBase(tags::kSignDialog) {}

private:
    void initDialog(int webDay);
    void initSignListView(int webDay);
    void addDay(int day);
    /// Stores the service's answer and, unless the request failed, runs `then`.
    void queryWebDay(std::function<void()> then);
    bool hasSignedToday() const;
    void onDayTapped(int day);
    void sign(int day);
    void releasedDialog() override;

    ui::ListView* itemListView_ = nullptr;
    int webDay_ = kNoWebDay;
};

}  // namespace zeko
