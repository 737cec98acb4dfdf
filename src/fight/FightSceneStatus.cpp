/*
 * Carries a fight from one state to the next. setGameStatus is the entrance: it pauses or resumes
 * the scene, then opens a dialog or starts a save through updateDBData, whose callback shows the
 * result or moves on to the next map. A win first goes through recordWin, which books progress and
 * achievements before the save is started. A map change within a stage creates a new scene, so the
 * heroes' condition and the clock are copied across.
 */
#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "app/HostBridge.h"
#include "app/LoadingScene.h"
#include "app/MusicManager.h"
#include "data/DBManager.h"
#include "data/DefaultsKeys.h"
#include "data/SqliteUtil.h"
#include "data/StageDataTable.h"
#include "data/TaskDataTable.h"
#include "data/UserDataTable.h"
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "fight/FightAnalytics.h"
#include "fight/FightScene.h"
#include "fight/StageEvents.h"
#include "fight/StageMaps.h"
#include "ui/GameEndDialog.h"
#include "ui/PauseDialog.h"

namespace zeko {
namespace {

constexpr int kLastStage = kStageCount - 1;
constexpr int kFlawlessFinaleAchievement = 9;
constexpr int kFinaleAchievement = 11;
constexpr float kNextMapSeconds = 1;

void countUp(const std::string& key) {
    auto* defaults = UserDefault::getInstance();
    defaults->setInt(key, defaults->getInt(key) + 1);
}

// The next map has hero objects of its own, so whatever is not copied here starts from their
// initial values.
void carryOver(const HeroArmature& from, HeroArmature& to) {
    if (from.getHPValue() > 0) {
        to.setHPValue(from.getHPValue());
    } else {
        // Through the setters he would die, and be counted, once more.
        to.storeHPValue(0);
        to.storeStatus(ActorBase::StatusDead);
    }
    to.setMPValue(from.getMPValue());
    to.setSlayValue(from.getSlayValue());
    to.setIsUpSlayBar(from.getIsUpSlayBar());
    to.setMaxComboValue(from.getMaxComboValue());
    // Added rather than overwritten, so kills already booked on the new hero stay: 3 there and 12
    // brought along make 15.
    to.setKillEnemyValue(to.getKillEnemyValue() + from.getKillEnemyValue());
}

}  // namespace

void FightScene::setGameStatus(GameStatus status) {
    // A second win would otherwise post recordWin again, and the stage would be counted twice.
    if (gameStatus_ == GameStatusWin) return;
    gameStatus_ = status;
    if (status == GameStatusWin || status == GameStatusLose) analytics::reportHeroUse(*this, heroFightTimes_);

    if (status != GameStatusRunning) pause();
    switch (status) {
        case GameStatusRunning:
            resume();
            // The flag is read and cleared in one go, so a pause without dialog leaves the music
            // alone for one resume only.
            if (!std::exchange(IsPauseWithoutDialog_, false)) MusicManager::getInstance()->resumeBackgroundMusic();
            break;
        case GameStatusPause:
            if (IsPauseWithoutDialog_) break;
            PauseDialog::createDialog(this)->show();
            HostBridge::call(HostAction::ShowPauseAD);
            break;
        case GameStatusWin:
            DBManager::getInstance()->showCurlLoadDialog(CommonUtil::GetTextValue("pleasewaiting"));
            Scheduler::post(keepAlive(this, [this] { recordWin(); }));
            break;
        case GameStatusLose: updateDBData(keepAlive(this, [this] { showLossDialog(); })); break;
        case GameStatusNextMap: updateDBData(keepAlive(this, [this] { goToNextMap(); })); break;
    }
}

void FightScene::playTalk(int talkID, int eventID, const std::function<void()>& done) {
    // A true answer leaves `done` to the dialogue, which was handed it. Otherwise it runs here, so
    // the caller's next step does not depend on there being a dialogue.
    if (SqliteUtil::getInstance()->checkShowDialogue(talkID, eventID, this, done)) return;
    if (done) done();
}

void FightScene::recordWin() {
    bool opensNextStage = false;
    if (GameMode_ == GameModeNormal) {
        countUp(keys::thisStageWinCount(StageID_));
        auto* player = UserDataTable::player();
        // Only a win on the furthest stage moves the player on: at 4, winning stage 4 leads to 5,
        // while a replay of stage 2 changes nothing. The last stage moves him too, to one past the
        // end, so its replays no longer match.
        opensNextStage = player->getStageID() == StageID_ && StageID_ <= kLastStage;
        if (opensNextStage) {
            player->setStageID(StageID_ + 1);
            UserDefault::getInstance()->setBool(keys::kIsFinishDialogue2, false);
        }
        const bool isUnhurt =
            std::ranges::none_of(heroes_, [](const HeroArmature* hero) { return hero->getIsHurted(); });
        if (StageID_ == kLastStage && isUnhurt)
            DBManager::setTaskPercent(task::kAchievement, kFlawlessFinaleAchievement, 1);
        if (StageID_ >= kLastStage) DBManager::setTaskPercent(task::kAchievement, kFinaleAchievement, 1);
    }
    UserDataTable::setDBUpdateSql(true, true, opensNextStage);
    updateDBData(keepAlive(this, [this] { showWinDialog(); }));
}

void FightScene::endFightWith(const char* sound) {
    MusicManager::getInstance()->pauseBackgroundMusic();
    playEffect(sound);
    HeroSkillLayer_->runAction(
        act::moveTo(0.5f, {CommonUtil::getVisibleSize().width + 50, HeroSkillLayer_->getPositionY()}));
}

void FightScene::showWinDialog() {
    endFightWith("audio/win.mp3");
    GameEndDialog::createDialog(this, GameEndDialog::EndStatusWin)->show(this);
    analytics::reportWin(*this);
}

void FightScene::showLossDialog() {
    endFightWith("audio/lose.mp3");
    auto* result = GameEndDialog::createDialog(this, GameEndDialog::EndStatusLose);
    result->show(this);
    analytics::reportLoss(*this);
    events_->offerConsolationGift(result);
    // Counted last, so anything that reads the count while the gift is offered sees the earlier
    // losses only.
    countUp(keys::loseCount(StageID_));
}

void FightScene::goToNextMap() {
    // Each endless floor has its own foes to load, and starts afresh.
    if (isEndlessMode(GameMode_)) return LoadingScene::enterFight(SceneID_ + 1, GameMode_);
    if (isTaskMode(GameMode_)) stage_maps::drawTowerMap(GameMode_, StageID_);

    FightScene* next = createScene(GameMode_, StageID_, SceneID_ + 1, 0);
    if (next->isUsable_) {
        next->setGameTime(GameTime_);
        // Heroes are paired by index, so both scenes must list them in the same order, and the new
        // one at least as many.
        for (size_t i = 0; i < heroes_.size(); ++i) carryOver(*heroes_[i], *next->heroes_[i]);
        // The panels read the heroes' values, so they are refreshed after the copying.
        next->updateHeroMsgBox();
    }
    Director::getInstance()->replaceScene(next, kNextMapSeconds, Transition::Tiles);
}

}  // namespace zeko
