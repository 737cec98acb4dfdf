#pragma once

#include "Prelude.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/Button.h"

namespace zeko {

class FightScene;

/// The button of the screen-clearing skill: for a few ingots it stuns every foe and drops a meteor on each.
class ClearSkill {
public:
    ClearSkill(FightScene& scene, ui::Button* button);

    bool isCooling() const { return coolTime_ > 0; }
    void coolDown(float dt);
    ui::Button* getButton() const { return button_; }

private:
    void onClick();
    void strikeEveryFoe();

    FightScene& scene_;
    ui::Button* button_;
    ProgressTimer* sweep_;
    float coolTime_ = 0;
};

}  // namespace zeko
