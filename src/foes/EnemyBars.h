#pragma once

#include <string>

#include "Prelude.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class LoadingBar;
class TextBMFont;
}  // namespace engine::ui

namespace zeko {

class OverheadBar;

// What an enemy shows around its body: its name and life bar overhead, and the charge of its attack at its feet. The
// charge hangs on the enemy itself, so that it stays in view while the overhead bars are hidden.
class EnemyBars : public Node {
public:
    static constexpr float kFullCharge = 100;

    EnemyBars(Node& enemy, const std::string& name, Color3 nameColor, float bodyHeight);

    // Brings the life bar up for a few seconds, with the name above it.
    void showLife(float percent);
    // Changes the life bar without bringing it up.
    void setLife(float percent);
    void tick(float dt);

    ui::TextBMFont* getNameTextBMFont() const { return NameTextBMFont_; }

    void startCharge();
    void hideCharge();
    float getCharge() const;
    void setCharge(float percent);

private:
    void fadeLifeBar();

    OverheadBar* lifeBar_;
    ui::TextBMFont* NameTextBMFont_;
    Node* chargeGauge_;
    ui::LoadingBar* chargeBar_;
    float lifeBarShowTime_;
};

}  // namespace zeko
