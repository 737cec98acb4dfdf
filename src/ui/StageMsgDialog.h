#pragma once

#include "ui/StageEntryDialog.h"

namespace zeko {

class StageDataTable;
struct SweepRewards;

/// Describes a normal stage, starts it, and sweeps one that has been passed.
class StageMsgDialog : public StageEntryDialog {
public:
    /// Null, with an error logged, for a stage that does not exist.
    static StageMsgDialog* createDialog(int stageID);
    explicit StageMsgDialog(StageDataTable* stage);

    int getStageID() const;
    /// From the stage's strongest foe.
    static int getRecommendedPower(const StageDataTable& stage);

private:
    void initMainFoe();
    void initDropEqListView();
    void initButtons();
    /// Whether the guidance insists on this fight.
    bool isFirstStart() const;

    void checkClearStage();
    void clearStage();
    void showSweepRewards(const SweepRewards& rewards);

    RefPtr<StageDataTable> stageData_;
};

}  // namespace zeko
