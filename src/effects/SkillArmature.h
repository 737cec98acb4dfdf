#pragma once

#include "effects/SkillStrike.h"

namespace zeko {

class ActorSkillDataTable;
class HeroArmature;

// One strike of a hero's skill. It hits on its armature's "attack" events and, while travelling, on every tick.
class SkillArmature : public SkillStrike {
public:
    // Stands pointTypeX steps ahead of heroPoint and pointTypeY steps above it, 50 points a step; hurtPercent 1 is full
    // damage. The caller adds it to the effect layer. Null for a skill that has no strike.
    static SkillArmature* createSkill(FightScene* scene, HeroArmature* hero, ActorSkillDataTable* skillData, int dir,
                                      int pointTypeX, int pointTypeY, Vec2 heroPoint, float hurtPercent);
    void checkStatus(float dt) override;
    void checkAttack();

    /// The skill's row, and the hero who cast it: every hit is his.
    PROPERTY(RefPtr<ActorSkillDataTable>, SkillData);
    PROPERTY(RefPtr<HeroArmature>, ParentHero);
    PROPERTY(float, HurtPercent, 1);

    struct Traits;

private:
    void onAttackEvent(bool isFirstOfPass) override;
    bool canHit(const ActorBase& foe) const;
    void explodeAt(const ActorBase& foe);
    void strike(ActorBase& foe);

    const Traits* traits_ = nullptr;
};

}  // namespace zeko
