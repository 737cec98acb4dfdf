#pragma once

#include "tutorial/FightScript.h"

namespace zeko {

/// The mage shows what she can do before she joins. The player keeps the controls throughout.
class MageScript : public FightScript {
public:
    explicit MageScript(FightScene& scene) : FightScript(scene) {}

private:
    void enterStep(int /*step*/) override {}
    void watchStep(int step, float dt) override;
    void callStorm();
    void strike(Vec2 point);
    void strikeSomewhere();
    void strikeSomeFoe();
};

}  // namespace zeko
