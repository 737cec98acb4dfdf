#pragma once

#include <vector>

#include "ui/KZBaseLayer.h"

namespace engine::ui {
class Button;
}

namespace zeko {

/// The title screen. Nothing is logged in to: its start button applies the daily reset and opens the world map.
class LoginScene : public KZBaseLayer {
public:
    static Scene* createScene();
    LoginScene();
    /// Lets go of the title's pictures once the world map has taken over, keeping what was loaded for it.
    ~LoginScene() override;

    void onEnter() override;
    /// Asks whether to quit, unless the host does that itself.
    void releasedScene() override;

private:
    bool acceptsTaps() const override { return !isStartGame_; }

    void initSettingsFan(Node* root);
    void initSideButtons(Node* root);
    void checkOpenSetButton();
    void grantVersionReward();
    void startGame();

    ui::Button* btSet_ = nullptr;
    std::vector<ui::Widget*> fanButtons_;
    bool isSetOpen_ = true;
    bool isStartGame_ = false;
    bool isUseSdkExitGame_ = false;
};

}  // namespace zeko
