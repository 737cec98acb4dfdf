#pragma once

#include <vector>

#include "Prelude.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace zeko {

class FightScene;
class HeroArmature;

/// One hero's panel in the HUD: in full for the steered hero, a small portrait for the other. A tap switches heroes.
class HeroMsgBox : public Layer {
public:
    static HeroMsgBox* createMsgBox(FightScene* scene, HeroArmature* hero);
    /// Where a panel stands.
    static Vec2 slot(bool isSteered);

    void updateMsg();
    /// Slides to the other slot. Call it before the steered hero changes.
    void changePoint();

    ui::ImageView* getPortraitFrame() const { return portraitFrame_; }
    ui::Widget* getTouchPanel() const { return touchPanel_; }

    PROPERTY(FightScene*, FightScene, nullptr);
    PROPERTY(HeroArmature*, Hero, nullptr);

private:
    struct Gauge {
        ui::LoadingBar* bar = nullptr;
        ui::TextBMFont* label = nullptr;

        void show(int value, int maximum) const;
    };

    void initMsgBox();
    bool isSteered() const;
    void showDetails(bool show);
    void onTap();

    /// What only the steered hero's panel shows.
    std::vector<Node*> details_;
    ui::ImageView* portraitFrame_ = nullptr;
    ui::Widget* touchPanel_ = nullptr;
    ui::TextBMFont* levelLabel_ = nullptr;
    ui::LoadingBar* slayBar_ = nullptr;
    Gauge hp_;
    Gauge mp_;
};

}  // namespace zeko
