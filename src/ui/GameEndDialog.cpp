#include "ui/GameEndDialog.h"

#include "app/CommonUtil.h"
#include "app/LoadingScene.h"
#include "app/MusicManager.h"
#include "data/UserDataTable.h"
#include "engine/action/Actions.h"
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
    // A plain child that fades in at once, under the screens that open from here.
    root_ = ui::loadLayout(won ? "scene/winScene.csb" : "scene/loseScene.csb");
    addChild(root_);
    root_->setOpacity(0);
    root_->runAction(act::fadeIn(0.25f));
    ui::child(root_, "imgBg")->setScaleX(CommonUtil::getlongScreenScaleValue());
    initWaysOut();
    won ? initWinPage() : initLosePage();

    if (UserDataTable::player()->getStageID() > kLastGuidedProgress) return;
    ui::child(root_, "btAgain")->setVisible(false);
    if (!won) return;
    ui::child(root_, "btActor")->setVisible(false);
    Spotlight::fromBelowRight(ui::child<ui::Button>(root_, "btBack"), true).showPointer(this);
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
