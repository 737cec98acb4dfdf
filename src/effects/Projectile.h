#pragma once

#include "actors/ActorBase.h"

namespace zeko {

// A short-lived actor on the effect layer: a shot or a strike. StatusDead ends it, whoever sets it: it stops acting at
// once and leaves the layer after the tick, so the fight's actor loop never sees its list change.
class Projectile : public ActorBase {
public:
    using ActorBase::ActorBase;

    void setStatus(ActorStatusEnum status) override;

protected:
    // Called once, on entering StatusDead, before the projectile is hidden.
    virtual void onSpent() {}
    // 2 while a damage potion lasts or the steered hero has been revived, else 1.
    int heroDamageFactor() const;
};

}  // namespace zeko
