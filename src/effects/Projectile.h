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
    static constexpr int kStrikeZOrder = 99999;

    // While one lives, its foe can be knocked back even in a forced state.
    class ArmourBreak {
    public:
        explicit ArmourBreak(ActorBase& foe) : foe_(foe), wasForced_(foe.getIsForcedStatus()) {
            foe_.setIsForcedStatus(false);
        }
        ArmourBreak(const ArmourBreak&) = delete;
        ArmourBreak& operator=(const ArmourBreak&) = delete;
        ~ArmourBreak() { foe_.setIsForcedStatus(wasForced_); }

    private:
        ActorBase& foe_;
        bool wasForced_;
    };

    // Called once, on entering StatusDead, before the projectile is hidden.
    virtual void onSpent() {}
    // 2 while a damage potion lasts or the steered hero has been revived, else 1.
    float heroDamageFactor() const;
};

}  // namespace zeko
