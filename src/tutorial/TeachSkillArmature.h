#pragma once

#include "effects/SkillStrike.h"

namespace zeko {

/// One strike of a scripted hero's skill. Its damage is fixed, and it tosses even a raging foe.
class TeachSkillArmature : public SkillStrike {
public:
    enum class SkillType : int {
        Wave = 0,   ///< slides along, through anything
        Blast = 3,  ///< drops to the ground and shakes it
        Bolt = 15,  ///< strikes where it is put
    };

    /// Stands `pointTypeX` steps ahead of `heroPoint` and `pointTypeY` steps above it. The caller adds it to the effect
    /// layer.
    static TeachSkillArmature* createSkill(FightScene* scene, SkillType type, int dir, int pointTypeX, int pointTypeY,
                                           Vec2 heroPoint);
    void checkStatus(float dt) override;

    PROPERTY(SkillType, SkillType, SkillType::Wave);

private:
    void onAttackEvent(bool isFirstOfPass) override;
    void checkAttack();
};

}  // namespace zeko
