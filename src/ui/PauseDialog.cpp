/*
 * Pauses the music and offers the ways out of a paused fight. Going on sets the status back to
 * running and closes the dialog; giving up first stores the fight's data and then leaves for the
 * world map.
 */
#include "ui/PauseDialog.h"

#include "app/HostBridge.h"
#include "app/LoadingScene.h"
#include "app/MusicManager.h"
#include "engine/ui/Widgets.h"
#include "fight/FightScene.h"

namespace zeko {

PauseDialog::PauseDialog(FightScene* scene) : SoundSwitchDialog(tags::kPauseDialog), fightScene_(scene) {
    MusicManager::getInstance()->pauseBackgroundMusic();
    dismissOthers();
    constexpr int kControlsZ = 9999;
    Node* root = loadContent("scene/pauseGameDialogLayer.csb");
    onTap(root, "btBackVillage", [this] { giveUp(); });
    onTap(root, "btContinue", [this] {
        fightScene_->setGameStatus(GameStatusRunning);
        dismiss();
    });
    initSoundSwitches(root, false);
    for (const char* control : {"btContinue", "btBackVillage", "backGroundMusicPanel", "effectPanel"})
        ui::child(root, control)->setLocalZOrder(kControlsZ);
    HostBridge::call(HostAction::ShowInterstitialAD);
}

void PauseDialog::giveUp() {
    // Refuses taps from here on, so the player can neither go on nor give up twice while the data
    // is being stored.
    leaving_ = true;
    // The callback holds the fight by reference count and does not touch this dialog, which may be
    // gone by then.
    fightScene_->updateDBData([scene = RefPtr(fightScene_)] {
        MusicManager::getInstance()->stopBackgroundMusic();
        scene->getDropEquipmentVector().clear();
        LoadingScene::returnToWorldMap();
    });
}

}  // namespace zeko
