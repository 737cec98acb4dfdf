#pragma once

#include "foes/BossBase.h"

namespace zeko {

/// The sword demon as the father meets him in the tutorial. He cannot be beaten, and rages only when the script says.
class TeachBossArmature : public BossBase {
public:
    TeachBossArmature() : BossBase(ActorKind::TeachBoss) {}

    /// Not yet on the map. Null, with an error logged, without his row.
    static TeachBossArmature* createBoss(FightScene* scene, Vec2 position);
    void checkStatus(float dt) override;
    void enrage();

private:
    std::vector<ActorBase*> prey() const override { return {targetHero_.get()}; }
    void onAttackEvent() override;
    void die() override;

    RefPtr<ActorBase> targetHero_;
    /// The first rage outlasts the tutorial.
    float forcedStatusTime_ = 999;
};

}  // namespace zeko
