#pragma once

#include <optional>

#include "actors/HeroBase.h"

namespace zeko {

/// A hero whom a script steers: the father in the tutorial, and the mage before she joins. He walks by the fight's
/// `TeachHeroMoveDir`, is all but unbeatable, and knows nothing of potions, experience or the HUD.
class TeachHeroArmature : public HeroBase {
public:
    TeachHeroArmature() : HeroBase(ActorKind::TeachHero) {}

    // ---- Life and movement (TeachHeroArmature.cpp)

    /// `heroIndex` is `kTutorialHero` or `kHeroTwo`. Not yet on the map. Null, with an error logged, without its row.
    static TeachHeroArmature* createHero(FightScene* scene, int heroIndex);

    void initSpineSlots() override;
    void setStatus(ActorStatusEnum status) override;
    void checkStatus(float dt) override;
    void setHPValue(int hp) override;
    void setMPValue(int mp) override;

    /// Leaps finished since he last stood on the ground.
    int getLeapIndex() const { return LeapIndex_; }

    /// While set, the warrior's look only takes note of a new status, and a hero of the warrior's own type stands
    /// frozen.
    PROPERTY(bool, IsUseHeroOneSkill_0, false);

private:
    int steering() const override;
    void onAnimationComplete() override;
    void createWarriorsSpine();

    bool admitStatus(ActorStatusEnum status);
    float animationSpeed() const;
    void enterStatus();
    void enterAttack();
    void stand();
    void die();

    void followWalkingOrder(float dt);
    bool move(float dt);
    bool moveInAttack(float dt);
    void fly(float dt);
    void regenerate(float dt);

    // ---- Attacks (TeachHeroAttacks.cpp)

    struct Strike;
    void onAttackEvent() override;
    void shoot();
    void rainBolts();
    void setAttack();
    std::optional<Strike> currentStrike() const;
    void deal(const Strike& strike, ActorBase& foe);
    void playHitSound() const;

    int LeapIndex_ = 0;
};

/// Whom the scripted hero and his skills can hurt: the enemies and the tutorial's boss, newest first.
std::vector<ActorBase*> findScriptedTargets(FightScene& scene);

}  // namespace zeko
