#pragma once

#include <functional>

#include "menus/MapScreen.h"

namespace engine::ui {
class Button;
}

namespace zeko {

class KZDialogBase;
class MainScene;

/// The map of one chapter, on which the player picks a stage.
class SelStageScene : public MapScreen {
public:
    /// The world map adds the result as its child.
    static SelStageScene* createScene(MainScene* worldMap, int chapter);
    SelStageScene(MainScene* worldMap, int chapter);

    /// Also renews the gift badges, the running boosts and the guidance.
    void resetTopPanel() override;
    void releasedScene() override;

    MainScene* getMainScene() const { return mainScene_; }
    int getBigStageID() const { return bigStageID_; }
    ui::Button* getLevelRewardButton() const { return levelRewardButton_; }

private:
    ui::Button* wireButton(const char* name, Edge edge, std::function<void()> action);
    void initSideButtons();
    ui::Button* getStageButton(int index) const;
    void initStages();
    void showAsCurrent(ui::Button* button, int stageID);
    void initBossRush();
    void wireEntry(ui::Button* button, std::function<KZDialogBase*()> createDialog);
    void openGift(int giftID);

    // SelStageSceneTips.cpp
    void initTimeReward();
    void initLevelReward();
    bool isTimeGiftReady() const;
    void checkButtonTip();
    void checkShowFirstTimeRewardTip();
    /// Introduces the button, unless `onceKey` says that this has been done.
    void showGiftSpotlight(ui::Button* button, int tipID, const char* onceKey);
    void showBoosts();
    void checkStageTip();
    void showStageSpotlight(ui::Button* button, int tipID);
    void showTowerSpotlight(ui::Button* tower);
    /// The spotlight's point is measured from the button's middle.
    void guideTo(ui::Button* button, const Spotlight& spotlight);

    MainScene* mainScene_;
    int bigStageID_;
    Node* root_ = nullptr;
    ui::Button* timeRewardButton_ = nullptr;
    ui::Button* levelRewardButton_ = nullptr;
    // A visit teaches either a stage or a gift, never both.
    bool isShowStageTip_ = false;
    bool isShowRewardTip_ = false;
};

}  // namespace zeko
