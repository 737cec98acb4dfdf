/*
 * Builds a fight from the stage, map and wave it is given. initFightScene fixes the order: the map
 * comes first because portals, actors and effects hang on its layers, the HUD comes before the
 * heroes because their boxes are added to its root, and the script comes after both. A map, stage
 * or hero that cannot be made ends the setup with false, before any tick is scheduled. Which
 * script runs, if any, depends on the game mode and on events_.
 */
#include "actors/ConveyEnterArmature.h"
#include "actors/HeroArmature.h"
#include "actors/PetArmature.h"
#include "app/CommonUtil.h"
#include "data/ActorDataTable.h"
#include "data/DefaultsKeys.h"
#include "data/StageDataTable.h"
#include "engine/action/Actions.h"
#include "engine/io/UserDefault.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/Widgets.h"
#include "fight/Difficulty.h"
#include "fight/FightScene.h"
#include "fight/HeroMsgBox.h"
#include "fight/HudMetrics.h"
#include "fight/StageEvents.h"
#include "fight/StageMaps.h"
#include "fight/WaveSpawner.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "foes/NpcArmature.h"
#include "tutorial/MageScript.h"
#include "tutorial/StoryScripts.h"
#include "tutorial/TeachHeroArmature.h"
#include "tutorial/TutorialScript.h"
#include "ui/KZBaseLayer.h"

namespace zeko {
namespace {

/// By convey id; any other portal keeps its own colours.
constexpr Color3 kPortalTints[] = {{152, 255, 154}, {255, 244, 152}, {255, 200, 152}, {255, 152, 164}};

/// The weather of a map covers all of its width and reaches far above any stage.
constexpr float kMapParticlesHeight = 999999;
// Added to the x of the map's start point, to place the scripted hero apart from it.
constexpr float kFatherHeadStart = 100;
constexpr float kMageHeadStart = 500;

constexpr int kStoreTipStage = 2;
constexpr int kSignZOrder = 9999;

// Stage 0 has its own script and any other stage gets the mill's, so the caller must first make
// sure that the stage opens with a villager's talk.
std::unique_ptr<FightScript> createVillagerScript(FightScene& scene) {
    if (scene.getStageID() == 0) return std::make_unique<VillageScript>(scene);
    return std::make_unique<MillScript>(scene);
}

// The anchor is at the left edge, so a longer text grows to the right from x 140. The label hangs
// on the scene and not on the HUD's root, so hiding that root leaves it visible.
void addFloorLabel(Node* scene, const std::string& name, const std::string& text, Color3 color, float y) {
    auto* label = ui::TextBMFont::create(text, hud::kTitleFont);
    label->setColor(color);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(Vec2(140, y) + hud::lift());
    scene->addChild(label, 0, name);
}

}  // namespace

bool FightScene::initFightScene(int stageID, int sceneID, int waveID) {
    const auto* defaults = UserDefault::getInstance();
    StageID_ = stageID;
    SceneID_ = sceneID;
    WaveID_ = waveID;
    // Past the mage's stage the second hero counts as unlocked even if the stored flag was never
    // set.
    IsUnLockHeroTwo_ = defaults->getBool(keys::kIsUnLockHeroTwo) || stageID > story::kMageStage;
    LoseCount_ = defaults->getInt(keys::loseCount(stageID));
    IsTeaching_ = GameMode_ == GameModeTeach;

    if (!loadMap()) return false;
    addPortals();
    // loadMap fetches the stage's data in the normal mode only, so this and the stage boss below
    // are skipped when there is none.
    if (StageData_) waves_->fillFromStage(*StageData_);
    addEffectLayer();
    initHud();
    addMapParticles("particle/mapFgParticle.plist", KZObjectTMXLayer::kFgLayer);
    addMapParticles("particle/mapBgParticle.plist", "bgLayer2");

    if (!addHeroes() || !addScriptedHero()) return false;
    HpPropsUseTime_ = defaults->getFloat(keys::kHpPropsUseTime);
    MpPropsUseTime_ = defaults->getFloat(keys::kMpPropsUseTime);
    changeHero();
    if (GameMode_ == GameModeNormal) addVillagers();
    addFoundEnemySign();
    if (StageData_) addStageBoss();
    if (GameMode_ == GameModeMoku) addRushBosses();

    Hero_->updateFightSceneMsg();
    startScript();
    buyResetMsg();
    // Keys stay off in the tutorial: onKeyPressed ignores them until hasKeys_ is set.
    if (GameMode_ != GameModeTeach) resetKeyEventListener();
    showStoreTip();
    // Comes after the heroes, the HUD and the script, all of which exist by the first tick.
    schedule("checkUpdate", kTickInterval, [this](float dt) { checkUpdate(dt); });
    if (isTaskMode(GameMode_)) startTaskFloor();
    if (isEndlessMode(GameMode_)) startEndlessFloor();
    return true;
}

bool FightScene::loadMap() {
    if (GameMode_ == GameModeNormal) {
        // Only the normal mode needs a row in the stage table; the other modes go on to the map
        // without one.
        StageData_ = StageDataTable::getStageData(StageID_);
        if (!StageData_) {
            logError("The stage table has no stage {}", StageID_);
            return false;
        }
    }
    MapLayer_ = KZObjectTMXLayer::create(StageID_, stage_maps::choose(GameMode_, StageID_, SceneID_), true, this);
    if (MapLayer_) addChild(MapLayer_);
    return MapLayer_ != nullptr;
}

void FightScene::addPortals() {
    for (KZMapConvey* convey : MapLayer_->getMapConveyVector()) {
        auto* portal = ConveyEnterArmature::createConveyEnter(this, convey);
        getActorLayer()->addChild(portal);
        ConveyEnterArmatureVector_.emplace_back(portal);
        const int id = convey->getConveyID();
        // Ids 0 to 3 have a tint. The lower bound matters as much as the upper one, since a
        // negative id would index before the array.
        if (id >= 0 && id < std::ssize(kPortalTints)) portal->getActorArmature()->setColor(kPortalTints[id]);
    }
}

void FightScene::addEffectLayer() {
    // A KZTMXLayer rather than a plain node, so that forEachLayer finds it and effects scroll and
    // zoom with the map.
    auto* layer = KZTMXLayer::create();
    layer->setLayerName("effectLayer");
    layer->setAnchorPoint({0, 0});
    // The number of children so far serves as the z order, which places the effects above layers
    // numbered from 0.
    MapLayer_->addChild(layer, MapLayer_->getChildrenCount(), layer->getLayerName());
    effectLayer_ = layer;
}

void FightScene::addMapParticles(const char* file, const char* layerName) {
    Node* layer = MapLayer_->getChildByName(layerName);
    // Weather is optional: if the map lacks the layer or the particles cannot be made, the method
    // leaves without an error.
    auto* particles = layer ? ParticleSystem::create(file) : nullptr;
    if (!particles) return;
    const float mapWidth = MapLayer_->getMapSize().width;
    particles->setPosition({0, 0});
    particles->setPosVar({mapWidth, 0});
    particles->setAnchorPoint({0, 0});
    particles->setContentSize({mapWidth, kMapParticlesHeight});
    particles->setPositionType(ParticleSystem::PositionType::Grouped);
    layer->addChild(ParticleBatchNode::create(particles));
}

bool FightScene::addHeroes() {
    for (const int index : {kHeroOne, kHeroTwo}) {
        auto* hero = HeroArmature::createHero(this, index);
        if (!hero) return false;
        // heroes_ is indexed by hero elsewhere, as in createSkillButtons, so the loop must add
        // hero one first and hero two second.
        heroes_.emplace_back(hero);
        if (index == kHeroOne) {
            setHeroOne(hero);
        } else {
            setHeroTwo(hero);
        }

        auto* box = HeroMsgBox::createMsgBox(this, hero);
        box->setPosition(HeroMsgBox::slot(index == kHeroOne));
        // The second box is made even while its hero is locked, and only hidden, because setShowUI
        // uses both.
        box->setVisible(index == kHeroOne || IsUnLockHeroTwo_);
        FightUINode_->addChild(box);
        heroBoxes_[index] = box;

        if (const auto* pet = hero->getActorData()->getPetData()) {
            getActorLayer()->addChild(PetArmature::createPet(this, hero, pet->getPetID()));
        }
    }
    return true;
}

bool FightScene::addScriptedHero() {
    const bool isFather = GameMode_ == GameModeTeach;
    // True here means that nothing was needed. False is kept for a hero who was needed and could
    // not be made, which ends the setup.
    if (!isFather && !events_->isMeetingMage()) return true;
    TeachHero_ = TeachHeroArmature::createHero(this, isFather ? kTutorialHero : kHeroTwo);
    if (!TeachHero_) return false;
    TeachHero_->place(MapLayer_->getStartPoint() + Vec2(isFather ? kFatherHeadStart : kMageHeadStart, 0));
    getActorLayer()->addChild(TeachHero_);
    if (isFather) getActorLayer()->addChild(PetArmature::createPet(this, TeachHero_, pet::kTutorial));
    return true;
}

void FightScene::addVillagers() {
    for (const KZMapNpc* point : MapLayer_->getNPCVector()) {
        auto* villager = NpcArmature::createNPC(this, point->getNpcType(), point->getStartPoint(), point->getMsgStart(),
                                                point->getMsgEnd());
        villager->setDir(point->getNpcDir());
        getActorLayer()->addChild(villager);
        // Kept here as well as on the layer, so villagers can be reached without searching among
        // the actors.
        villagers_.emplace_back(villager);
    }
}

void FightScene::addFoundEnemySign() {
    foundEnemySign_ = ui::ImageView::create("ui/imgFoundEnemySign.png");
    foundEnemySign_->setAnchorPoint({0, 0.5f});
    // Waits at its parking place from the start, already pulsing between 0.8 and full size once a
    // second.
    foundEnemySign_->setPosition(kSignParking);
    foundEnemySign_->runAction(act::forever(act::sequence(act::scaleTo(0.5f, 0.8f), act::scaleTo(0.5f, 1))));
    getActorLayer()->addChild(foundEnemySign_, kSignZOrder);
}

void FightScene::startScript() {
    auto* defaults = UserDefault::getInstance();
    const auto clearScreenForStory = [&] {
        defaults->setBool(keys::kIsScaleMinMap, false);
        // Needed besides hiding the root below: the skill layer hangs on the scene itself and
        // would otherwise stay on the screen.
        setShowUI(false);
        FightUINode_->setVisible(false);
    };
    if (GameMode_ == GameModeTeach) {
        setShowUI(false);
        defaults->setInt("statusTeachTipID", 0);
        script_ = std::make_unique<TutorialScript>(*this);
    } else if (events_->isMeetingMage()) {
        script_ = std::make_unique<MageScript>(*this);
    } else if (events_->isRescueMap()) {
        clearScreenForStory();
        // initFightScene set this for the tutorial mode only; the rescue map is taught as well,
        // though its mode is another.
        IsTeaching_ = true;
        script_ = std::make_unique<BearScript>(*this);
    } else if (events_->opensWithVillagerTalk()) {
        clearScreenForStory();
        script_ = createVillagerScript(*this);
        return;  // it starts after the stage's opening talk
    }
    // Stays null when no branch applied, and the fight then runs without a script.
    if (script_) script_->start();
}

void FightScene::showStoreTip() {
    auto* defaults = UserDefault::getInstance();
    // The tip appears only while the stored id is -1. Writing 0 before showing it keeps it from
    // coming back when the stage is played again.
    if (StageID_ != kStoreTipStage || defaults->getInt(keys::kFightStoreTeachTipID) != -1) return;
    defaults->setInt(keys::kFightStoreTeachTipID, 0);
    auto* bar = ui::child(topPanel_, "imgTopBar");
    // Clears a tip left on the bar under the same tag, so that two never overlap.
    bar->removeChildByTag(tags::kTeachTip);
    KZBaseLayer::setTeachTip(bar, {bar->getContentSize().width / 2, 0}, KZBaseLayer::TipSide::Below,
                             CommonUtil::GetTextValue("clickMaterialSupply"));
}

void FightScene::addFloorLabels(int difficulty) {
    const char* caption = getFloorCaption(difficulty);
    // SceneID_ counts from 0 and the label from 1, so scene 0 reads as floor 1.
    addFloorLabel(this, "taskDanTextBMFont", fmt::format("{}  {}", caption, SceneID_ + 1), {233, 186, 99}, 452);
    // Stands 52 below the caption, and only in the VIP modes.
    if (isVipMode(GameMode_)) addFloorLabel(this, "vipTextBMFont", "【月卡专区】", {233, 106, 99}, 400);
}

}  // namespace zeko
