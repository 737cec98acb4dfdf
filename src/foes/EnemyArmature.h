#pragma once

#include "actors/ActorBase.h"
#include "data/EnemyDataTable.h"

namespace engine {
class RigNode;
}

namespace zeko {

class EnemyBars;
class HeroArmature;

// An ordinary foe, elite or not. Its row says how it approaches a target; its id, the actor type, how it strikes.
class EnemyArmature : public ActorBase {
public:
    enum class RunStatus {
        RunPatrol,    // cooling down with nobody near: walks up and down
        RunKeepAway,  // cooling down: backs away
        RunEngage,    // ready: goes for its target
    };
    using enum RunStatus;

    EnemyArmature() : ActorBase(ActorKind::Enemy) {}

    // ---- Creation and attributes (EnemyArmature.cpp)

    // Not yet added to a parent; it starts hidden, behind its entrance effect. `isBoss` makes an elite. Null, with an
    // error logged, for an unknown id.
    static EnemyArmature* createEnemy(FightScene* scene, int enemyID, int level, Vec2 position, bool isBoss,
                                      bool isForced);
    void setDir(int dir) override;
    void setHPValue(int hp) override;

    // The enemy's own copy, scaled to its level and rank.
    EnemyDataTable* getEnemyData() const { return EnemyData_.get(); }
    ui::TextBMFont* getNameTextBMFont() const;
    // One of the main enemies of the towers.
    bool isSpecial() const;
    bool isMelee() const { return EnemyData_->getAttackType() == EnemyDataTable::kMelee; }

    PROPERTY(bool, IsBoss, false);
    PROPERTY(RunStatus, RunStatus, RunPatrol);

    // ---- Statuses and death (EnemyStatus.cpp)

    void setStatus(ActorStatusEnum status) override;

    // ---- Moving (EnemyTick.cpp)

    void checkStatus(float dt) override;
    void setPosition(Vec2 position) override;
    Vec2 checkReachBorder(Vec2 position) override;

    // ---- Attacking (EnemyAttacks.cpp) and being hit (EnemyDamage.cpp)

    void checkAttackActor(float dt);
    void doAttack();
    bool showHurtLife(Hit hit) override;

private:
    bool isRanged() const { return EnemyData_->getAttackType() == EnemyDataTable::kRanged; }
    bool isRusher() const { return EnemyData_->getAttackType() == EnemyDataTable::kRush; }
    float getLifePercent() const;
    void initEnemyData();
    void easeAfterLosses();
    void initBody();
    void initOverlays();
    void initEventListener();

    bool admits(ActorStatusEnum status) const;
    void playPose();
    void enter();
    bool isTargetGone() const;
    void onAnimationEnd();
    void onAnimationEvent(const std::string& event);
    void die();
    void reward();
    void showDeath();

    void regenerate(float dt);
    void walk(float step);
    void fly(float dt);
    void charge(float dt, float step);

    void reconsiderAttack();
    void engage(ActorBase& target);
    bool takeAim(const ActorBase& target);
    void keepAwayFrom(const ActorBase& target);
    void setPace(float pace);
    void startCoolDown();
    void finishAttack();
    void hitInMelee(ActorBase& target);

    bool rollSpecialEffect(const HeroArmature& hero) const;
    void defendAgainst(const HeroArmature& hero, Hit& hit);
    void flinch();
    void strikeBack(HeroArmature& hero, const Hit& hit, int lost);

    RefPtr<EnemyDataTable> EnemyData_;
    RigNode* body_ = nullptr;  // the armature or the skeleton
    EnemyBars* bars_ = nullptr;
    Armature* enterEffect_ = nullptr;
    // Each enemy reaches a little differently, so that a crowd does not stop on one spot.
    float extraCollisionWidth_ = 0;
    float moveSpeedFactor_ = 1;
    float movedDistance_ = 0;  // since the last patrol turn, or in this rush
    float restoreTime_ = 0;
    float hurtTime_ = 0;
};

}  // namespace zeko
