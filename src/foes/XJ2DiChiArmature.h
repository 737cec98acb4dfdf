#pragma once

#include "foes/Trap.h"

namespace zeko {

// The tree king's thorns. They wait for the steered hero's step, or are set off at once with StatusAttack, and can hurt
// nobody else.
class XJ2DiChiArmature : public Trap {
public:
    // The caller adds it to the actor layer.
    static XJ2DiChiArmature* createXJ2DiChi(FightScene* scene, Vec2 position, int hurtValue, int hurtPercent);
    void setStatus(ActorStatusEnum status) override;
    void checkStatus(float dt) override;

    PROPERTY(bool, IsCanXuanYun, false);  // the strike also stuns

private:
    void initEventListener();
    void strike();
};

}  // namespace zeko
