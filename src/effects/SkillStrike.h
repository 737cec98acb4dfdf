#pragma once

#include "effects/Projectile.h"

namespace zeko {

// What the strikes of the player's skills and of the scripted ones share: an armature that is placed in steps around a
// point, looks for the ground, hits on its "attack" events, travels from its "move" event and ends with its animation.
class SkillStrike : public Projectile {
public:
    SkillStrike() : Projectile(ActorKind::Skill) {}

    /// Steps of 50 points ahead of `HeroPoint`, and above it.
    PROPERTY(int, PointTypeX, 0);
    PROPERTY(int, PointTypeY, 0);
    /// Where the strike was placed from.
    PROPERTY(Vec2, HeroPoint);

protected:
    // Stands the strike, which has its armature and size by now, so many steps of 50 points ahead of and above
    // `origin`.
    void launch(int dir, int pointTypeX, int pointTypeY, Vec2 origin);
    // For the first tick. A strike that does not seek the ground passes through it.
    void settle(bool seeksGround);
    void fall(float dt);
    // Skipping what is in the air keeps a travelling strike from hitting the same foe on every tick.
    bool reaches(const ActorBase& foe) const;
    // Spent and off the layer at once.
    void leave();

    // `isFirstOfPass` when no other event has come before it in this pass of the animation.
    virtual void onAttackEvent(bool isFirstOfPass) = 0;

    bool isTravelling_ = false;

private:
    void initEventListener();
    void findGround();
    bool probe(Vec2 from, float y);

    bool isPassFresh_ = true;
};

}  // namespace zeko
