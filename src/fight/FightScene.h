#pragma once

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "Prelude.h"
#include "actors/Facing.h"
#include "engine/scene/Scene.h"
#include "fight/ActorRoster.h"
#include "fight/FightTypes.h"

namespace engine {
class Sprite;
}

namespace engine::ui {
class Button;
class Layout;
class LoadingBar;
class TextBMFont;
class Widget;
enum class TouchEventType;
}  // namespace engine::ui

namespace zeko {

class ActorBase;
class ActorSkillDataTable;
class AttackPad;
class BossMsgLayout;
class BuffBar;
class ClearSkill;
class ComboDisplay;
class ConveyEnterArmature;
class EquipmentBaseDataTable;
class FightScript;
class HeroArmature;
class HeroMsgBox;
class KZObjectTMXLayer;
class NextStageEnterArmature;
class NpcArmature;
class SkillButton;
class StageDataTable;
class StageEvents;
class TeachHeroArmature;
class VirtualStick;
class WaveSpawner;

/// One map of one fight, in any of the seven modes. It owns the stage map, both heroes, the waves and the HUD, and is
/// the object through which every actor reaches the rest of the fight.
///
/// Each topic below names the source file that defines it.
class FightScene : public Scene {
public:
    using GameMode = zeko::GameMode;
    using GameStatus = zeko::GameStatus;
    using enum zeko::GameMode;
    using enum zeko::GameStatus;

    static constexpr float kTickInterval = 0.01f;
    /// `EndTime` counts down from here once the map is cleared.
    static constexpr float kEndCountdown = 5.0f;

    // ---- Creation and life cycle (FightScene.cpp, FightSceneSetup.cpp) ----

    /// `sceneID` is the map within the stage, or the floor. A fight whose map is unusable logs the reason and, as
    /// soon as it is entered, leaves for the world map.
    static FightScene* createScene(GameMode mode, int stageID, int sceneID, int waveID);

    FightScene();
    ~FightScene() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    /// Both also reach the map's layers, whose actions are the delayed spawns and coin showers.
    void pause() override;
    void resume() override;

    PROPERTY(GameMode, GameMode, GameModeNormal);
    PROPERTY(int, StageID, 0);
    PROPERTY(int, SceneID, 0);
    PROPERTY(int, WaveID, 0);
    /// Null outside normal stages.
    PROPERTY(StageDataTable*, StageData, nullptr);
    /// Fights lost on this stage so far.
    PROPERTY(int, LoseCount, 0);
    PROPERTY(bool, IsUnLockHeroTwo, false);
    PROPERTY(bool, IsFinishUseSkillTeach, false);
    PROPERTY(bool, IsFinishDropClothes, false);
    PROPERTY(bool, IsFinishDropHelmet, false);
    PROPERTY(bool, IsThreeStageChangeHero, false);

    // ---- Status and the ways out of a map (FightSceneStatus.cpp, FightSceneClear.cpp) ----

    GameStatus getGameStatus() const { return gameStatus_; }
    void setGameStatus(GameStatus status);
    /// Plays a story talk and then runs `done`: at once when there is no such talk, so that nothing waits for ever.
    void playTalk(int talkID, int eventID, const std::function<void()>& done = {});

    /// A tip or dialog lies over the fight: nothing ticks.
    PROPERTY(bool, IsShowTip, false);
    PROPERTY(bool, IsCanControl, true);
    /// Set during the leap of a hero switch: the heroes do not tick and a pause opens no dialog.
    PROPERTY(bool, IsPauseWithoutDialog, false);
    /// Seconds fought, carried from map to map.
    PROPERTY(float, GameTime, 0.0f);
    PROPERTY(float, EndTime, kEndCountdown);
    /// The exit portal, which stands on the actor layer from the map's clearing on; null until then.
    PROPERTY(NextStageEnterArmature*, NextStageEnterArmature, nullptr);

    // ---- Map, layers and camera (FightSceneMap.cpp) ----

    /// Each is null while there is no map.
    Node* getActorLayer();
    Node* getGoodsLayer();
    Node* getRoadBgLayer();
    Node* getCollisionLayer();
    Node* getEffectLayer() const { return effectLayer_; }

    /// The children of the actor layer that are a `T`, last child first: the order of every search in a fight.
    template <class T>
    std::vector<T*> findActors();
    /// The actors among them on the player's side who can be hurt, which leaves out the pets, in the same order. Kept
    /// from one search to the next while the actor layer has the same children in the same order.
    const std::vector<ActorBase*>& findHeroSideActors();

    Vec2 getOffsetPoint() const { return offsetPoint_; }
    /// Moves the camera: every map layer follows by its own parallax factors.
    void setOffsetPoint(Vec2 offset);
    /// Lets the camera follow a hero's step.
    void checkScrollLayer(Vec2 before, Vec2 after);

    /// Dims the map's tiles for at least `seconds`; a longer darkness is not shortened.
    void darkenMap(float seconds, Color3 tint = {85, 85, 85});

    /// The portals made from the map's convey points, in the map's order.
    PROPERTY(std::vector<RefPtr<ConveyEnterArmature>>, ConveyEnterArmatureVector);
    const std::vector<RefPtr<NpcArmature>>& getNpcVector() const { return villagers_; }

    PROPERTY(KZObjectTMXLayer*, MapLayer, nullptr);
    PROPERTY(float, MapShowScale, 1.0f);
    /// The zoom is on its way to its target; meanwhile the camera centres the hero.
    PROPERTY(bool, IsMapScaleChanged, false);
    PROPERTY(float, BlackBgTime, 0.0f);

    // ---- Foes (FightSceneFoes.cpp, WaveSpawner.cpp) ----

    int getEnemyCount();
    bool isNotEnemy() { return getEnemyCount() == 0; }
    /// A new enemy that is not on the map yet.
    ActorBase* createEnemy(int enemyID, int level, Vec2 position, bool isElite);
    /// The boss that the boss bar shows; it stays set after its death.
    ActorBase* getNowBossArmature() const { return nowBoss_.get(); }
    /// Makes `boss`, a `BossArmature`, the current boss and gives it the boss bar.
    void showBossBar(ActorBase* boss);
    bool hasLivingBoss() const;
    /// False once a task or endless floor has been beaten.
    bool isFloorContested() const;
    /// With true, the wave list counts as spent.
    void setEnemyVectorIsNull(bool spent);
    bool getEnemyVectorIsNull() const;

    PROPERTY(BossMsgLayout*, BossMsgLayout, nullptr);
    PROPERTY(int, TaskStageDanValueLevel, 0);
    PROPERTY(int, EndlessStageDanValueLevel, 0);
    /// What is still to be killed on this floor; dying foes count these down.
    PROPERTY(float, TaskStageMainEnemyCount, 0.0f);
    PROPERTY(float, EndlessStageBossCount, 0.0f);
    PROPERTY(float, MokuStageBossCount, 0.0f);

    // ---- Heroes (FightSceneHeroes.cpp) ----

    /// Hero one, then hero two. Only the steered one (`getHero`) is on the map.
    const std::vector<RefPtr<HeroArmature>>& getHeroVector() const { return heroes_; }
    PROPERTY(HeroArmature*, HeroOne, nullptr);
    PROPERTY(HeroArmature*, HeroTwo, nullptr);
    /// Places the first hero, swaps the two, hands over after a death, offers a revival or loses the fight, whichever
    /// applies. True when a hero was placed or a switch began.
    bool changeHero();
    /// Re-applies both heroes' stats after a screen over the fight changed them.
    void actorStatusResetMsg();

    PROPERTY(HeroArmature*, Hero, nullptr);
    /// Both heroes wear the divine outfit of the stage-3 rescue.
    PROPERTY(bool, IsUseEq6Skin, false);

    // ---- Potions (FightSceneHud.cpp) ----

    /// HP or MP percentage below which a potion is drunk unasked; 0 and 100 switch that off.
    PROPERTY(int, AutoUseDrugPercent, 0);
    PROPERTY(float, HpPropsCoolTimes, 0.0f);
    PROPERTY(float, MpPropsCoolTimes, 0.0f);
    /// Seconds of unlimited potions left.
    PROPERTY(float, HpPropsUseTime, 0.0f);
    PROPERTY(float, MpPropsUseTime, 0.0f);
    /// The part of a second of the boosts that has not been spent yet.
    PROPERTY(float, BuffPropsUsedTime, 0.0f);

    // ---- Combo, skills and loot (FightSceneCombat.cpp, FightSceneSave.cpp) ----

    void AddCombo();
    /// After `delay`, creates one strike of `skill` around the steered hero. Offsets are in steps of 50 points.
    void AddSkill(int facing, float delay, ActorSkillDataTable* skill, int pointTypeX, int pointTypeY,
                  float hurtPercent);
    /// Showers at most seven coins worth `gold` in all.
    void dropGold(int gold, Vec2 position);
    /// True when no coin or equipment is left on the map; otherwise sends them all flying to the hero.
    bool checkWinDropGoods();
    /// Hook for a piece of equipment being picked up.
    void checkGetEquipmentTip() {}

    /// Loot picked up and not saved yet.
    std::vector<RefPtr<EquipmentBaseDataTable>>& getDropEquipmentVector() { return dropEquipment_; }
    std::vector<int>& getDropGemVector() { return dropGems_; }
    /// Saves all that the fight has changed so far, then calls `done`. Nothing is counted twice by a second call.
    void updateDBData(std::function<void()> done);

    PROPERTY(int, ComboNum, 0);
    PROPERTY(float, ComboPower, 100.0f);
    PROPERTY(int, HeroKillEnemyCount, 0);
    PROPERTY(int, HeroDeadCount, 0);
    PROPERTY(int, HeroUsedHPValue, 0);
    PROPERTY(int, HeroUsedMPValue, 0);

    // ---- HUD (FightSceneHud.cpp) ----

    void setShowUI(bool show);
    void updateHeroMsgBox();
    /// Refreshes the gold label.
    void resetTopPanel();
    /// Refreshes the potion labels.
    void resetGoodsListView();
    /// Refreshes all that a purchase can change.
    void buyResetMsg();
    /// Rebuilds both heroes' skill buttons, keeping running cool-downs, and shows the steered hero's.
    void resetSkillLayer();
    /// Greys out the shown skill buttons that `mp` cannot pay for and restores the others; cooling ones are left alone.
    void refreshSkillButtons(int mp);

    HeroMsgBox* getHeroMsgBox(int heroIndex) const { return heroBoxes_[heroIndex]; }
    ui::Button* getScaleButton() const { return scaleButton_; }
    /// Holds the fight while the player looks at the ingot packs, and says why with the text of `toastKey`.
    void offerIngots(const char* toastKey);

    PROPERTY(Node*, FightUINode, nullptr);
    PROPERTY(Node*, HeroSkillLayer, nullptr);
    PROPERTY(ui::TextBMFont*, GoldTextBMFont, nullptr);
    PROPERTY(ui::Button*, HpPropButton, nullptr);
    PROPERTY(ui::TextBMFont*, HpPropTextBMFont, nullptr);
    PROPERTY(ui::Button*, MpPropButton, nullptr);
    PROPERTY(ui::TextBMFont*, MpPropTextBMFont, nullptr);
    PROPERTY(ui::LoadingBar*, ExpLoadingBar, nullptr);
    PROPERTY(ui::TextBMFont*, NowHeightTextBMFont, nullptr);

    // ---- Controls (FightSceneTouch.cpp, FightSceneKeys.cpp) ----

    void leftTouchControl(ui::Widget* sender, ui::TouchEventType type);
    void rightTouchControl(ui::Widget* sender, ui::TouchEventType type);
    void touchControl(ui::Widget* sender, ui::TouchEventType type);
    void onKeyPressed(Key key);
    void onKeyReleased(Key key);
    /// A screen or dialog over the fight takes the keys with `removeKeyEventListener` and hands them back with this.
    void resetKeyEventListener();
    void removeKeyEventListener();

    /// False while the fight is not running, a script holds the controls or the heroes are changing places.
    bool acceptsTouches() const;
    /// Lets go of every finger and key, for a script that takes over.
    void releaseControls();

    VirtualStick& getStick() { return *stick_; }
    AttackPad& getAttackPad() { return *attackPad_; }

    /// Where the player wants the hero to walk: a facing, or `kNoDirection`.
    PROPERTY(int, LeftContorlDir, kNoDirection);
    PROPERTY(bool, IsTouchLeft, false);
    PROPERTY(float, TouchLeftTime, 0.0f);
    PROPERTY(int, TouchLeftCount, 0);
    PROPERTY(bool, IsTouchRight, false);
    PROPERTY(float, TouchRightTime, 0.0f);

    // ---- Tutorial and scripted stage talks ----

    /// The step of the running script, -1 when there is none.
    PROPERTY(int, TeachID, -1);
    /// A script holds the controls.
    PROPERTY(bool, IsTeaching, false);
    /// Where the scripted hero is to walk: a facing, or `kNoDirection`.
    PROPERTY(int, TeachHeroMoveDir, kNoDirection);
    /// Null in a fight that has none.
    FightScript* getScript() const { return script_.get(); }
    /// The scripted hero, null in a fight that has none. Held here, as the mage leaves the map before the fight ends.
    PROPERTY(RefPtr<TeachHeroArmature>, TeachHero);

private:
    using SkillButtons = std::vector<RefPtr<SkillButton>>;

    /// Off the map, where the found-enemy sign waits while it has nothing to point at.
    static constexpr Vec2 kSignParking{-200, -200};

    // FightScene.cpp
    void playMusic();

    // FightSceneSetup.cpp
    bool initFightScene(int stageID, int sceneID, int waveID);
    bool loadMap();
    void addPortals();
    void addEffectLayer();
    void addMapParticles(const char* file, const char* layerName);
    bool addHeroes();
    bool addScriptedHero();
    void addVillagers();
    void addFoundEnemySign();
    void startScript();
    void showStoreTip();
    void addFloorLabels(int difficulty);

    // FightSceneTick.cpp
    void checkUpdate(float dt);
    void checkActorStatus(float dt);
    void tickActorLayer(float dt);
    void updateGameTime(float dt);
    void updateVoiceLines(float dt);
    void updateTraps(float dt);
    void checkStartDialogue();

    // FightSceneClear.cpp. The checks answer false when the rest of the tick is to be skipped.
    bool checkMode(float dt);
    bool checkNormalStage(float dt);
    bool checkFloor(float dt);
    void checkBossRush(float dt);
    void playEndAnimation();
    void recordClearedFloor();
    void sweepFoes();
    void openExit();
    void finishAllFloors();

    // FightSceneStatus.cpp
    void recordWin();
    void showWinDialog();
    void showLossDialog();
    void endFightWith(const char* sound);
    void goToNextMap();

    // FightSceneMap.cpp
    Node* cachedLayer(Node*& cache, const char* name);
    std::vector<Sprite*> getMapTiles() const;
    void updateDarkness(float dt);
    void updateZoom(float dt);
    void setZoomedOut(bool zoomedOut);

    // FightSceneFoes.cpp
    ActorBase* addBoss(int bossID, int level);
    void addStageBoss();
    void addRushBosses();
    void startTaskFloor();
    void startEndlessFloor();

    // FightSceneHeroes.cpp
    HeroArmature* getPartner() const;
    void placeFirstHero();
    void steer(HeroArmature* hero);
    void handOver();
    void leapOut();
    void leapIn(Vec2 spot);
    void offerRevival(HeroArmature* fallen);
    void revive(HeroArmature* fallen);
    void rescueHeroes();

    // FightSceneCombat.cpp, FightSceneSave.cpp
    void updateCombo(float dt);
    void saveLoot(bool isVeryFirstMap);

    // FightSceneHud.cpp
    void initHud();
    void initTopPanel(Node* root);
    void initPotionButtons();
    void onScaleButton();
    void updatePotionTimers(float dt);
    SkillButtons createSkillButtons(int heroIndex);

    // FightSceneTouch.cpp, FightSceneKeys.cpp
    void addTouchAreas();
    bool acceptsInput() const;
    void grabStick(ui::Widget* sender);
    void checkControlTouch(Vec2 touch);
    void releaseStick();
    void startWalking();
    void stopWalking();
    void beginAttackTouch(Vec2 touch);
    void checkSwipe(Vec2 touch);
    void swipeDown();
    void endAttackTouch(bool mayAttack);
    bool releaseAttack();
    bool jump();
    void castSkill(SkillButton* button);
    void onTopBar(ui::Widget* bar);
    void offerSupplies();
    void openStore(int tab);
    void updateTouchTimers(float dt);
    void addKeyboard();
    void releaseWalkKey();
    void actOnKey(Key key);
    void onBackKey();

    GameStatus gameStatus_ = GameStatusRunning;
    bool isUsable_ = false;
    bool isShowStartDialogue_ = true;
    bool isEndDialogueShown_ = false;
    std::array<float, 2> heroFightTimes_{};
    /// 0 when a foe may speak; otherwise it counts the rest between two voice lines.
    float saySoundTime_ = 0;

    Vec2 offsetPoint_;
    bool isScaleMinMap_ = false;
    float scaleMinValue_ = 1;
    Node* actorLayer_ = nullptr;
    /// What each layer has of actors.
    struct {
        ActorRoster actors, roadBg, collision, goods, effect;
    } rosters_;
    struct HeroSideCache {
        const Node* layer = nullptr;
        uint64_t childrenVersion = 0;
        std::vector<ActorBase*> actors;
    } heroSide_;
    Node* goodsLayer_ = nullptr;
    Node* roadBgLayer_ = nullptr;
    Node* collisionLayer_ = nullptr;
    Node* effectLayer_ = nullptr;

    std::vector<RefPtr<HeroArmature>> heroes_;
    std::vector<RefPtr<NpcArmature>> villagers_;
    RefPtr<ActorBase> nowBoss_;
    std::unique_ptr<WaveSpawner> waves_;
    std::unique_ptr<StageEvents> events_;
    std::unique_ptr<FightScript> script_;

    std::vector<RefPtr<EquipmentBaseDataTable>> dropEquipment_;
    std::vector<int> dropGems_;
    bool hasGivenFirstPiece_ = false;

    std::array<HeroMsgBox*, 2> heroBoxes_{};
    std::array<SkillButtons, 2> skillButtons_;
    std::unique_ptr<BuffBar> buffBar_;
    std::unique_ptr<ClearSkill> clearSkill_;
    std::unique_ptr<ComboDisplay> comboDisplay_;
    ui::Layout* topPanel_ = nullptr;
    ui::Layout* expPanel_ = nullptr;
    ui::Button* backButton_ = nullptr;
    ui::Button* scaleButton_ = nullptr;
    Node* foundEnemySign_ = nullptr;

    std::unique_ptr<VirtualStick> stick_;
    std::unique_ptr<AttackPad> attackPad_;
    /// The widget under the finger that holds the stick.
    const ui::Widget* stickHolder_ = nullptr;
    bool hasKeys_ = false;
    /// Only keys whose press was accepted.
    std::set<Key> heldKeys_;
};

template <class T>
std::vector<T*> FightScene::findActors() {
    const std::vector<ActorBase*>& actors = rosters_.actors.of(getActorLayer());
    if constexpr (std::is_same_v<T, ActorBase>) {
        return actors;
    } else {
        std::vector<T*> found;
        for (ActorBase* each : actors) {
            if (auto* actor = dynamic_cast<T*>(each)) found.push_back(actor);
        }
        return found;
    }
}

}  // namespace zeko
