#pragma once

#include <vector>

#include "ui/StageEntryDialog.h"

namespace zeko {

/// Leads into a climb of many floors, through a normal and a VIP entrance that are both open to everyone.
class ClimbEntryDialog : public StageEntryDialog {
protected:
    using StageEntryDialog::StageEntryDialog;

    /// `baseLevel` is the hero level advised before floor and difficulty are added.
    void showProgress(int floorIndex, int difficulty, int baseLevel);
    void initEntrances(const std::function<void(bool vip)>& enter);
    /// What drops only through the VIP entrance gets a badge in its cell.
    void initDropEqListView(const std::vector<int>& propsIDs, Vec2 badgePosition, float badgeSide);
};

/// A chapter's tower. The first opening of a day resets all five towers and the day's fights.
class TaskStageMsgDialog : public ClimbEntryDialog {
public:
    static TaskStageMsgDialog* createDialog(int taskStageID) { return make<TaskStageMsgDialog>(taskStageID); }
    explicit TaskStageMsgDialog(int taskStageID);

private:
    void initMainEnemy();
    void enter(bool vip);

    int taskStageID_;
};

/// The endless stage, which has no daily limit and is never reset.
class EndlessStageMsgDialog : public ClimbEntryDialog {
public:
    static EndlessStageMsgDialog* createDialog() { return make<EndlessStageMsgDialog>(); }
    EndlessStageMsgDialog();
};

}  // namespace zeko
