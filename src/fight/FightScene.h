#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Prelude.h"
#include "engine/scene/Scene.h"
#include "fight/FightTypes.h"

namespace engine::ui {
class Button;
class ImageView;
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
class BossArmature;
class BossMsgLayout;
class BuffBar;
class ClearSkill;
class ComboDisplay;
class ConveyEnterArmature;
class EquipmentBaseDataTable;
class HeroArmature;
class HeroMsgBox;
class KZObjectTMXLayer;
class KZTMXLayer;
class NextStageEnterArmature;
class NpcArmature;
class SkillButton;
class StageDataTable;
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
    /// Values of `LeftContorlDir`; left and right equal an actor's facing.
    static constexpr int kWalkNone = -1;
    static constexpr int kWalkLeft = 0;
    static constexpr int kWalkRight = 1;

    // ---- Creation and life cycle (FightScene.cpp, FightSceneSetup.cpp) ----

    /// `sceneID` is the map within the stage, or the floor. A fight whose map is unusable logs the reason and, as
    /// soon as it is entered, leaves for the world map.
    static FightScene* createScene(GameMode mode, int stageID, int sceneID, int waveID);

    FightScene();
    ~FightScene() override;

    void onEnter() override;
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
    /// The exit portal; null until the map is cleared.
    NextStageEnterArmature* getNextStageEnterArmature() const { return exitPortal_.get(); }

    /// A tip or dialog lies over the fight: nothing ticks.
    PROPERTY(bool, IsShowTip, false);
    PROPERTY(bool, IsCanControl, true);
    /// Set during the leap of a hero switch: the heroes do not tick and a pause opens no dialog.
    PROPERTY(bool, IsPauseWithoutDialog, false);
    /// Seconds fought, carried from map to map.
    PROPERTY(float, GameTime, 0.0f);
    PROPERTY(float, EndTime, kEndCountdown);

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

    Vec2 getOffsetPoint() const { return offsetPoint_; }
    /// Moves the camera: every map layer follows by its own parallax factors.
    void setOffsetPoint(Vec2 offset);
    /// Lets the camera follow a hero's step.
    void checkScrollLayer(Vec2 before, Vec2 after);

    /// Dims the map's tiles for at least `seconds`; a longer darkness is not shortened.
    void darkenMap(float seconds);

    const std::vector<RefPtr<ConveyEnterArmature>>& getConveyEnterArmatureVector() const { return portals_; }
    const std::vector<RefPtr<NpcArmature>>& getNpcVector() const { return villagers_; }

    PROPERTY(KZObjectTMXLayer*, MapLayer, nullptr);
    PROPERTY(float, MapShowScale, 1.0f);
    /// The zoom is on its way to its target; meanwhile the camera centres the hero.
    PROPERTY(bool, IsMapScaleChanged, false);
    PROPERTY(float, BlackBgTime, 0.0f);

    // ---- Foes (FightSceneFoes.cpp, WaveSpawner.cpp) ----

    int getEnemyCount();
    bool isNotEnemy();
    /// The boss that the boss bar shows; it stays set after its death.
    BossArmature* getNowBossArmature() const { return nowBoss_.get(); }
    /// Makes `boss` the current boss and gives it the boss bar.
    void showBossBar(BossArmature* boss);
    bool hasLivingBoss() const;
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
    HeroArmature* getHeroOne() const { return heroes_[0].get(); }
    HeroArmature* getHeroTwo() const { return heroes_[1].get(); }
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

    PROPERTY(Node*, FightUINode, nullptr);
    PROPERTY(Node*, HeroSkillLayer, nullptr);
    PROPERTY(ui::Button*, HpPropButton, nullptr);
    PROPERTY(ui::Button*, MpPropButton, nullptr);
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

    VirtualStick& getStick() { return *stick_; }
    AttackPad& getAttackPad() { return *attackPad_; }

    /// Where the player wants the hero to walk.
    PROPERTY(int, LeftContorlDir, kWalkNone);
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

private:
    using SkillButtons = std::vector<RefPtr<SkillButton>>;

    GameStatus gameStatus_ = GameStatusRunning;
    Vec2 offsetPoint_;
    Node* effectLayer_ = nullptr;
    RefPtr<NextStageEnterArmature> exitPortal_;
    RefPtr<BossArmature> nowBoss_;
    std::vector<RefPtr<ConveyEnterArmature>> portals_;
    std::vector<RefPtr<NpcArmature>> villagers_;
    std::vector<RefPtr<HeroArmature>> heroes_;
    std::vector<RefPtr<EquipmentBaseDataTable>> dropEquipment_;
    std::vector<int> dropGems_;
    std::unique_ptr<VirtualStick> stick_;
    std::unique_ptr<AttackPad> attackPad_;
};

template <class T>
std::vector<T*> FightScene::findActors() {
    std::vector<T*> found;
    const auto& children = getActorLayer()->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (auto* actor = dynamic_cast<T*>(&**child)) found.push_back(actor);
    }
    return found;
}

}  // namespace zeko
