#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/TableName.h"
#include "menus/MapScreen.h"

namespace engine::ui {
class Button;
class ListView;
class Widget;
enum class TouchEventType;
}  // namespace engine::ui

namespace zeko {

/// The world map: the one scene of the menus. Every other screen is a layer on it.
///
/// Its guidance reads the "isFinish..." user defaults at every check, so a screen that ends a guide only sets the key.
class MainScene : public MapScreen {
public:
    static Scene* createScene();
    MainScene();

    void onEnter() override;
    /// Back to the title. A spotlight holds the back key while it is up.
    void releasedScene() override;
    /// Refreshes the top panel, takes the back key again and runs `checkAllTip`.
    void onScreenAboveClosed() override;

    /// What every menu and offer button does: it opens the screen, dialog or view behind the button.
    void touchButton(ui::Widget* sender, ui::TouchEventType type);
    /// Renews the badges and chooses the next spotlight, which comes up once nothing covers the map.
    void checkMenuTip();
    /// The map itself has no dialog to bring up when a screen over it closes.
    void checkTipDialog() {}
    /// What a closing screen or talk asks of the map.
    void checkAllTip();

    /// Seconds until the online-time gift may be claimed.
    float getTimeRewardTime() const { return timeRewardTime_; }
    /// Starts a new countdown from this moment, and stores it.
    void setTimeRewardTime(float seconds);

    /// Null when the week of sign-ins had been completed before this map was built.
    ui::Button* getSignButton() const { return signButton_; }

private:
    /// A button to point at and what to say about it.
    struct Guide {
        ui::Button* button = nullptr;
        int tipID = 0;
        const char* onceKey = nullptr;  ///< Set when the guide is chosen, so that it is given once.
    };

    void initMenuRow(Node* root);
    void initOfferColumn(Node* root);
    void initChapters();
    void initChapter(int chapter);
    static bool isUnlocked(int chapter);
    static int getReachedChapter();
    void startStoryOrGuidance();

    // MainSceneTime.cpp
    void checkMonthCard();
    void initTimeReward();
    void updateGameTime(float dt);

    // MainSceneRouting.cpp
    struct Route {
        ui::Widget* button;
        void (MainScene::*open)();
    };

    ui::Button* wireButton(ui::ListView* list, const char* name, void (MainScene::*open)());
    /// `reachedChapter` is the one that burned when the map was built.
    void openChapter(int chapter, int reachedChapter);
    void openRecharge();
    void openGifts();
    void openMonthCard();
    void openSignIn();
    void openActivities();
    void openTasks();
    void openHeroes();
    void openSkills();
    void openPotions();
    void openBlackStore();
    void openCommunity();
    void openLeaderboard();
    void openGiftPacks();
    void beginOpening();
    void finishOpening(Node* screen);
    /// Saves, reads the tables back in that order, and runs `done`.
    void reloadThen(std::vector<TableName> tables, std::function<void()> done);

    // MainSceneGuidance.cpp
    std::optional<Guide> chooseGuide();
    std::optional<Guide> checkEquipment();
    std::optional<Guide> checkTasks();
    std::optional<Guide> checkSkills();
    std::optional<Guide> checkFirstVisits();
    std::optional<Guide> checkLaterLessons();
    std::optional<Guide> guideToStage(int stageID, int tipID) const;
    void showGuideWhenUncovered(const Guide& guide);
    void showGuide(const Guide& guide);

    ui::Button* firstChapterButton_ = nullptr;
    ui::Button* actorButton_ = nullptr;
    ui::Button* taskButton_ = nullptr;
    ui::Button* storeButton_ = nullptr;
    ui::Button* activityButton_ = nullptr;
    // Null while the player has not come far enough.
    ui::Button* skillButton_ = nullptr;
    ui::Button* drugButton_ = nullptr;
    ui::Button* blackStoreButton_ = nullptr;
    ui::Button* signButton_ = nullptr;

    std::vector<Route> routes_;
    /// Counts the checks and taps, so that a menu spotlight still to be built knows when it is out of date.
    int guideRound_ = 0;
    /// The hero that the skill screen opens with.
    int skillTipHeroIndex_;
    float timeRewardTime_ = 0;
};

}  // namespace zeko
