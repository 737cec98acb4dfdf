#pragma once

#include <vector>

#include "foes/Trap.h"

namespace zeko {

// A stage trap. It shows a warning sign for a few seconds, and then throws, afflicts and hurts whoever of the player's
// side it touches. The actor type is its kind: the first rolls after the hero, the others strike where they stand.
class ZEKO2_XJ : public Trap {
public:
    enum class XJ_Type { XJStatic, XJMoving };
    static constexpr int kKindCount = 5;

    // The caller adds it to the actor layer. Null, with an error logged, for an unknown kind.
    static ZEKO2_XJ* createZEKO2_XJ(FightScene* scene, int kind, Vec2 position, int hurtValue, int hurtPercent);
    void setStatus(ActorStatusEnum status) override;
    void checkStatus(float dt) override;

    PROPERTY(float, MoveTimes, 5);  // seconds that it may still roll
    PROPERTY(XJ_Type, XJType, XJ_Type::XJStatic);
    PROPERTY(bool, IsCollisionToAttack, true);  // the steered hero's step sets it off early

private:
    void initEventListener();
    void showWarning();
    void spring();
    void countDown(float dt);
    bool roll(float dt);
    void strikeVictims();
    void doAttack(ActorBase& victim);

    float armDelay_ = 0;
    // Struck but not thrown clear. They are spared until they have let go of the trap.
    std::vector<RefPtr<ActorBase>> unmoved_;
};

}  // namespace zeko
