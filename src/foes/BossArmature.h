#pragma once

#include <optional>

#include "foes/BossBase.h"

namespace zeko {

class Trap;

// A boss of the stages, the floors or the boss rush. It rages from time to time, drives the fight's boss bar and, once
// dead, stays on the map hidden.
class BossArmature : public BossBase {
public:
    // The values of ActorType.
    enum Type { Bear, TreeKing, CorpseKing, Colossus, SwordDemon, Witch };

    BossArmature() : BossBase(ActorKind::Boss) {}

    // ---- Life (BossArmature.cpp)

    // Not yet added to a parent. Null, with an error logged, for an unknown type.
    static BossArmature* createBoss(FightScene* scene, int bossType, int level, Vec2 position);
    void setStatus(ActorStatusEnum status) override;
    void checkStatus(float dt) override;
    void setHPValue(int hp) override;
    bool showHurtLife(Hit hit) override;

    // How many times the boss has split in a boss rush.
    PROPERTY(int, NowSplitIndex, 0);

private:
    static constexpr float kCalmTime = 20;

    std::vector<ActorBase*> prey() const override;
    bool mayAttack(const ActorBase& target) const override;
    // `scale`, less what each split has taken off.
    float shrunk(float scale) const;
    void updateRage(float dt);
    void showRageOnBar();
    void die() override;
    void clearField();
    void split();

    // ---- Attacks (BossAttacks.cpp)

    void onAttackEvent() override;
    void landFirstAttack(ActorBase& target);
    void landSecondAttack(ActorBase& target);
    void throwBoulder();
    void castVolley();
    void moNvNormalAttack();
    // Puts the trap on the map, on the floor nearest to it. False when there is none.
    void layTrap(Trap& trap, std::optional<ActorStatusEnum> status = std::nullopt);

    float RageCoolTime_ = kCalmTime;
    float RageTime_ = 5;
};

}  // namespace zeko
