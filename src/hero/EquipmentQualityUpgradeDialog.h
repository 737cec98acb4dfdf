#pragma once

#include "hero/ItemButtons.h"
#include "hero/ItemDialog.h"

namespace zeko {

/// Gives a piece one more star for star stones. It hides the dialog that it is shown on for as long as it is open.
class EquipmentQualityUpgradeDialog : public ItemDialog {
public:
    /// `done` runs once an upgrade has been saved.
    static EquipmentQualityUpgradeDialog* createDialog(EquipmentButton* source, std::function<void()> done);
    EquipmentQualityUpgradeDialog(UserEquipmentDataTable* piece, std::function<void()> done);

    void onEnter() override;

    PROPERTY(int, NeedQualityPropsID);

private:
    void initDialog(const EquipmentButton& source);
    /// `age` is "old" or "new", the start of the names of that column's widgets.
    void showValues(std::string_view age, const UserEquipmentDataTable& piece);
    void showStones();
    void upgrade();
    void showOpener(bool shown);
    void releasedDialog() override;

    RefPtr<UserEquipmentDataTable> piece_;
    std::function<void()> doneCallback_;
};

}  // namespace zeko
