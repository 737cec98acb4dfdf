#pragma once

#include "effects/Projectile.h"

namespace zeko {

// One strike of the screen-clearing skill: waits hidden, drops from a screen above its target and takes a share of the
// maximum HP of every foe it lands on.
class ClearEnemySkillArmature : public Projectile {
public:
    // The caller adds it to the effect layer.
    static ClearEnemySkillArmature* createSkill(FightScene* scene, ActorBase* target, Vec2 landing, float delay);
    void checkStatus(float dt) override;

private:
    void initEventListener();
    void strike(ActorBase& foe);

    Vec2 landingPoint_;
    float delayTime_ = 0;
};

}  // namespace zeko
