#pragma once

#include <vector>

#include "actors/ActorBase.h"
#include "data/BossDataTable.h"

namespace zeko {

// What the stage bosses and the tutorial's boss have in common: they never rest, but walk up to their prey and strike
// it, from further away and with their second attack while they rage. The forced flag is the rage flag.
class BossBase : public ActorBase {
public:
    void setStatus(ActorStatusEnum status) override;
    bool showHurtLife(Hit hit) override;
    // Turns towards prey that is close by.
    bool checkFindActor() override;
    // True when prey is within reach. With dt above 0 that also starts the attack on it.
    bool checkAttackActor(float dt);

    bool isRaging() const { return getIsForcedStatus(); }
    BossDataTable* getBossData() const { return BossData_.get(); }

protected:
    static constexpr float kRageScale = 1.25f;
    static constexpr float kResizeTime = 0.3f;
    static constexpr float kFadeOutTime = 0.5f;

    explicit BossBase(ActorKind kind) : ActorBase(kind) {}

    // The place, the row, the armature, the body's size and the first status. False, with an error logged, for an
    // unknown type or level.
    bool initBoss(FightScene* scene, int bossType, int level, Vec2 position);
    // HP (and its maximum), MP, speed, the body's anchor, hit and miss from the row. Then come attack and defence, and
    // last the ground shadow.
    void initVitals(int hp);
    void addGroundShadow();
    // One tick of walking, flying or attacking, by status.
    void move(float dt);
    // Counts `rageTime` down; at its end the boss calms down and shrinks back to `calmScale`. True on that tick.
    bool tickRage(float& rageTime, float dt, float calmScale);
    void hitDirectly(ActorBase& target);
    void shakeGround();

    // Whom the boss hunts, first choice first.
    virtual std::vector<ActorBase*> prey() const = 0;
    virtual bool mayAttack(const ActorBase& target) const { return !target.isIn(StatusDead); }
    // The blow of either attack animation.
    virtual void onAttackEvent() = 0;
    // Runs once, on entering StatusDead.
    virtual void die() = 0;

private:
    struct Reach {
        float calm = 0;
        float raging = 0;
    };

    void initEventListener();
    void run(float dt);

    RefPtr<BossDataTable> BossData_;
    Reach AttackRange_;
};

}  // namespace zeko
