/*
 * Creates a fight and carries it through entering, pausing, resuming and leaving. createScene sets
 * the mode, runs the set-up and keeps its result in isUsable_, which the entry steps check. A
 * usable fight starts its music and zoom in onEnter; an unusable one does neither and goes back to
 * the world map once the transition is over.
 */
#include "fight/FightScene.h"

#include "app/CommonUtil.h"
#include "app/LoadingScene.h"
#include "app/MusicManager.h"
#include "data/DefaultsKeys.h"
#include "data/ItemIds.h"
#include "engine/io/UserDefault.h"
#include "fight/AttackPad.h"
#include "fight/BuffBar.h"
#include "fight/ClearSkill.h"
#include "fight/ComboDisplay.h"
#include "fight/FightRules.h"
#include "fight/StageEvents.h"
#include "fight/StageMaps.h"
#include "fight/VirtualStick.h"
#include "fight/WaveSpawner.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "tutorial/FightScript.h"

namespace zeko {

FightScene* FightScene::createScene(GameMode mode, int stageID, int sceneID, int waveID) {
    auto* scene = make<FightScene>();
    scene->setGameMode(mode);
    scene->isUsable_ = scene->initFightScene(stageID, sceneID, waveID);
    return scene;
}

// Both helpers receive the scene while it is still being built: members declared after them are
// not initialised yet and the settings below are not read, so their constructors cannot rely on
// either.
FightScene::FightScene() : waves_(std::make_unique<WaveSpawner>(*this)), events_(std::make_unique<StageEvents>(*this)) {
    const auto* defaults = UserDefault::getInstance();
    AutoUseDrugPercent_ = defaults->getInt(keys::kAutoUseDrugPercent);
    IsFinishUseSkillTeach_ = defaults->getBool(keys::kIsFinishUseSkillTeach);
    IsFinishDropClothes_ = defaults->getBool(keys::kIsFinishDropClothes);
    IsFinishDropHelmet_ = defaults->getBool(keys::kIsFinishDropHelmet);
    IsThreeStageChangeHero_ = defaults->getBool(keys::kIsThreeStageChangeHero);
}

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// deleting them needs the full types.
FightScene::~FightScene() = default;

void FightScene::onEnter() {
    Scene::onEnter();
    if (!isUsable_) return;
    playMusic();
    // Depends on the view and this map alone: a view 960 wide gives 0.75 on a map of 1720 and 0.96
    // on one of 1000.
    scaleMinValue_ = fight::zoomedOutScale(CommonUtil::getVisibleSize().width, MapLayer_->getMapSize().width);
    MapShowScale_ = 1;
    setZoomedOut(UserDefault::getInstance()->getBool(keys::kIsScaleMinMap));
}

void FightScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    if (!isUsable_) LoadingScene::returnToWorldMap();
}

void FightScene::onExit() {
    if (GameMode_ == GameModeTeach) UserDefault::getInstance()->setInt(keys::kNowSelHeroID, kHeroOne);
    Scene::onExit();
}

void FightScene::pause() {
    logDebug("FightScene-------->pause()");
    Scene::pause();
    if (!MapLayer_) return;
    for (Node* layer : MapLayer_->getChildren()) layer->pause();
}

void FightScene::resume() {
    logDebug("FightScene-------->resume()");
    Scene::resume();
    if (!MapLayer_) return;
    for (Node* layer : MapLayer_->getChildren()) layer->resume();
}

void FightScene::playMusic() {
    bool meetsBoss = GameMode_ != GameModeTeach;
    if (GameMode_ == GameModeNormal) meetsBoss = stage_maps::isLastMap(StageID_, SceneID_);
    if (isTaskMode(GameMode_)) meetsBoss = stage_maps::isBossFloor(SceneID_);

    auto* music = MusicManager::getInstance();
    // A middle map of a normal stage lets the music run on from the map before; the first map and
    // the boss map go on to choose a track.
    if (GameMode_ == GameModeNormal && SceneID_ > 0 && !meetsBoss) {
        music->resumeBackgroundMusic();
        return;
    }
    // The boss track is played often enough to stay loaded.
    music->stopBackgroundMusic(/*releaseData=*/!meetsBoss);
    const std::string track = meetsBoss ? sounds::kBossMusic : sounds::kFightMusic;
    // The music ignores a track it already has, so a fight entered again straight after one with the same track
    // would stay silent: resuming starts the remembered track afresh.
    if (music->getBgMusicFileName() == track) {
        music->resumeBackgroundMusic();
        return;
    }
    music->playBackgroundMusic(track);
}

}  // namespace zeko
