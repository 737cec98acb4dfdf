#pragma once

#include "ui/KZDialogBase.h"

namespace zeko {

/// A dialog whose layout has the two sound switches, "backGroundMusicPanel" and "effectPanel".
class SoundSwitchDialog : public KZDialogBase {
protected:
    using KZDialogBase::KZDialogBase;

    /// `resumeMusic`: whether switching the music on starts it at once.
    void initSoundSwitches(Node* root, bool resumeMusic);

private:
    void initSwitch(ui::Widget* panel, bool on, std::function<void(bool)> apply);
};

/// The title screen's settings.
class SoundSetDialog : public SoundSwitchDialog {
public:
    static SoundSetDialog* createDialog() { return make<SoundSetDialog>(); }
    SoundSetDialog();
};

}  // namespace zeko
