/*
 * Binds two rows of a layout to the music manager's switches, and builds the settings dialog on
 * that. Each row reads its state once, when the dialog is made. From then on a tap flips the box
 * and hands the result to the manager, so the box holds the state that the next tap starts from.
 */
#include "ui/SoundSetDialog.h"

#include "app/MusicManager.h"
#include "engine/ui/Widgets.h"

namespace zeko {

void SoundSwitchDialog::initSoundSwitches(Node* root, bool resumeMusic) {
    MusicManager* music = MusicManager::getInstance();
    initSwitch(ui::child(root, "backGroundMusicPanel"), music->getIsCanPlayBackGroundMusic(),
               [music, resumeMusic](bool on) { music->setIsCanPlayBackGroundMusic(on, resumeMusic); });
    initSwitch(ui::child(root, "effectPanel"), music->getIsCanPlayEffect(),
               [music](bool on) { music->setIsCanPlayEffect(on); });
}

void SoundSwitchDialog::initSwitch(ui::Widget* panel, bool on, std::function<void(bool)> apply) {
    // The whole row is the target; the box only shows the state.
    auto* checkBox = ui::child<ui::CheckBox>(panel, "checkBox");
    checkBox->setTouchEnabled(false);
    checkBox->setSelected(on);
    onTap(panel, [checkBox, apply = std::move(apply)] {
        // The flip comes first because `apply` gets the state read back from the box: a box that
        // was on passes false.
        checkBox->setSelected(!checkBox->isSelected());
        apply(checkBox->isSelected());
    });
}

SoundSetDialog::SoundSetDialog() : SoundSwitchDialog(tags::kSoundSetDialog) {
    dismissOthers();
    Node* root = loadContent("scene/soundSetDialogLayer.csb");
    onTap(root, "btDo", [this] { dismiss(); });
    initSoundSwitches(root, true);
}

}  // namespace zeko
