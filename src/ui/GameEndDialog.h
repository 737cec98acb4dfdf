#pragma once

#include "ui/KZDialogBase.h"

namespace engine::ui {
class Button;
class TextBMFont;
}  // namespace engine::ui

namespace zeko {

class FightScene;

/// The page that closes a fight. It never dismisses itself: it goes with the fight's scene.
class GameEndDialog : public KZDialogBase {
public:
    enum EndStatus { EndStatusWin, EndStatusLose };

    /// Show it on `scene`.
    static GameEndDialog* createDialog(FightScene* scene, EndStatus status) {
        return make<GameEndDialog>(scene, status);
    }
    GameEndDialog(FightScene* scene, EndStatus status);

    /// One to three, by the seconds that the whole stage took.
    static int countStars(float seconds);
    /// "01:02:03"
    static std::string formatTime(float seconds);

private:
    bool acceptsTaps() const override { return !leaving_; }
    void initWaysOut();
    void prepareToLeave();

    // GameEndDialogWin.cpp
    void initWinPage();
    void showStars();
    void initOutfitGifts();
    void openHeroScreen();
    void checkUpdate();

    // GameEndDialogLose.cpp
    void initLosePage();
    void showHelpSpotlight(ui::Button* help);
    void revealShortcuts();
    KZDialogBase* openComfortGift();

    FightScene* fightScene_;  ///< The parent.
    ui::Layout* root_;
    bool leaving_ = false;

    ui::TextBMFont* comboLabel_ = nullptr;
    int maxComboValue_ = 0;
    int countValue_ = 0;
    int tickCount_ = 0;
};

}  // namespace zeko
