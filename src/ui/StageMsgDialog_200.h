#pragma once

#include "ui/StageEntryDialog.h"

namespace zeko {

/// Leads into one of the six fights of the boss rush, whose chapter has the number 200.
class StageMsgDialog_200 : public StageEntryDialog {
public:
    /// The stage's number is also its boss's id.
    static StageMsgDialog_200* createDialog(int stageID) { return make<StageMsgDialog_200>(stageID); }
    explicit StageMsgDialog_200(int stageID);

    /// What one of the heroes must have reached.
    static int getRequiredLevel(int stageID) { return (stageID + 2) * 10; }

private:
    void initBoss();
    void initDropEqListView();
    void enter();

    int stageID_;
};

}  // namespace zeko
