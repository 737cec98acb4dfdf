#include "ui/GameEndDialog.h"

#include "app/CommonUtil.h"
#include "app/LoadingScene.h"
#include "app/MusicManager.h"
#include "data/UserDataTable.h"
#include "engine/ui/Widgets.h"
#include "fight/FightScene.h"
#include "ui/Spotlight.h"

namespace zeko {
namespace {

/// Up to here the guidance leads the player from stage to stage, and the result page offers no detour.
constexpr int kLastGuidedProgress = 4;

}  // namespace

GameEndDialog::GameEndDialog(FightScene* scene, EndStatus status)
    : KZDialogBase(tags::kGameEndDialog), fightScene_(scene) {
    dismissOthers();
    const bool won = status == EndStatusWin;
    root_ = loadContent(won ? "scene/winScene.csb" : "scene/loseScene.csb", DialogActionType::Fade);
    root_->setLocalZOrder(0);  // the screens that open from here come on top
    ui::child(root_, "imgBg")->setScaleX(CommonUtil::getlongScreenScaleValue());
    initWaysOut();
    won ? initWinPage() : initLosePage();

    if (UserDataTable::player()->getStageID() > kLastGuidedProgress) return;
    auto* back = ui::child<ui::Button>(root_, "btBack");
    ui::child(root_, "btAgain")->setVisible(false);
    if (won) {
        ui::child(root_, "btActor")->setVisible(false);
        Spotlight::fromBelowRight(back, true).showPointer(this);
    } else {
        back->setPositionX(kDesignCenter.x);
    }
}

void GameEndDialog::initWaysOut() {
    onTap(root_, "btAgain", [this] {
        prepareToLeave();
        flushThen([stage = fightScene_->getStageID(), mode = fightScene_->getGameMode()] {
            LoadingScene::enterFight(stage, mode);
        });
    });
    onTap(root_, "btBack", [this] {
        prepareToLeave();
        LoadingScene::returnToWorldMap();
    });
}

void GameEndDialog::prepareToLeave() {
    leaving_ = true;
    fightScene_->getDropEquipmentVector().clear();
    MusicManager::getInstance()->stopBackgroundMusic();
    MusicManager::getInstance()->pauseAllEffects();
}

}  // namespace zeko
