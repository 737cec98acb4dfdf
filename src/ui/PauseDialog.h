#pragma once

#include "ui/SoundSetDialog.h"

namespace zeko {

class FightScene;

/// Stands over a paused fight: go on, give up, or switch the sound.
class PauseDialog : public SoundSwitchDialog {
public:
    static PauseDialog* createDialog(FightScene* scene) { return make<PauseDialog>(scene); }
    explicit PauseDialog(FightScene* scene);

private:
    bool acceptsTaps() const override { return !leaving_ && SoundSwitchDialog::acceptsTaps(); }
    void giveUp();

    FightScene* fightScene_;  ///< The parent.
    bool leaving_ = false;
};

}  // namespace zeko
