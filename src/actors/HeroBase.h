#pragma once

#include <functional>
#include <string>

#include "actors/FriendlyArmature.h"
#include "actors/HeroSkins.h"
#include "data/ItemIds.h"

namespace zeko {

class ActorDataTable;
enum class BulletPath;

// What the player's heroes and the tutorial's scripted hero have in common: the skeleton, the counters and the moves.
// Each subclass has its own status machine and builds it from the protected steps below.
class HeroBase : public FriendlyArmature {
public:
    // Children of a hero.
    static constexpr int kSlayAuraTag = 20001;
    static constexpr int kChargeAuraTag = 20002;
    static constexpr int kChargeGaugeTag = 20003;

    explicit HeroBase(ActorKind kind) : FriendlyArmature(kind) {}

    // The dead stay put; the camera follows while IsLockMapScroll and IsCheckScrollLayer are set.
    void setPosition(Vec2 position) override;

    // Looked up on every call: a screen opened over the fight may re-read the table.
    ActorDataTable* getActorData() const;
    bool isMage() const { return getActorType() == kHeroTwo; }
    // Input sets StatusJump first and counts the jump after, so the first jump sees 0.
    int getJumpIndex() const { return JumpIndex_; }
    void addJumpIndex() { ++JumpIndex_; }
    int getNowLeapDir() const { return NowLeapDir_; }
    bool getIsUpSlayBar() const { return IsUpSlayBar_; }

    PROPERTY(bool, IsCheckScrollLayer, true);
    PROPERTY(bool, IsRunDouble, false);
    PROPERTY(bool, IsCanUseLeap, false);
    PROPERTY(bool, IsResurrectioned, false);
    PROPERTY(float, SlayValue, 0);
    PROPERTY(int, MaxComboValue, 0);
    PROPERTY(int, AddExpValue, 0);
    PROPERTY(int, KillEnemyValue, 0);

protected:
    static constexpr int kWarriorComboSteps = 3;

    // Where the hero is being steered: kFacingLeft, kFacingRight or kNoDirection.
    virtual int steering() const = 0;
    // The animation has reached an "attack" event. Runs as a posted task, never inside the skeleton's update.
    virtual void onAttackEvent() = 0;
    // Ends attacks, leaps and skill poses.
    virtual void onAnimationComplete();

    // Body, data row and walking speed. False, with an error logged, when the row is missing.
    bool initHero(FightScene* scene, int heroIndex);
    void addMovementMixes(const std::string& suffix);
    void addMix(const std::string& from, const std::string& to);
    void listenToSkeleton();

    // Steps of entering a status.
    bool isRefusedAsDead(ActorStatusEnum status) const;
    // Turns any ordinary request at 0 HP into the death; true when it did.
    bool diesInsteadOf(ActorStatusEnum status);
    void resetAirMoves();   // the hero stands: jumps and the leap are available again
    void enterJump();       // animation, cloud and flight by JumpIndex
    void enterComboStep();  // the warrior's animation by AttackIndex; the third lunges
    void enterJumpDownAttack();
    void enterLeap();
    void addChargeEffects();
    void addOverheadGlow(int zOrder, int tag);
    void removeAuras();

    // Steps of a tick. A walking step is divided by kAirDrag unless the hero is running.
    static constexpr float kAirDrag = 1.25f;
    bool canBeSteered() const;
    void walk(float step);  // turns to the steering and, unless blocking, moves
    void advanceLeap(float dt);
    bool isAttacking() const;
    bool isAttackGrounded() const;
    bool bounceOffGround();       // the warrior's dive; false once its bounces are spent
    void hover(float dt);         // the mage's dive
    bool isSecondOver(float dt);  // the regeneration timer
    void expireCombo(float dt);
    void waitOrRun();

    // Steps of a strike.
    Rect areaInFront(Size size, float reachBehind = 0) const;
    void fireBolt(BulletPath path, int attack, float arcHeight);
    // Calls makeBolt(0..19), 0.08 s apart, on the fight scene's clock.
    void scheduleBoltRain(const std::function<void(int)>& makeBolt);
    // The combo count and the jolt of a strike that connected.
    void onStrikeLanded();
    void shakeForDownAttack();

    // A frozen grey copy of the current pose that fades out: `skin`, with the hero's equipment over it.
    void leaveAfterImage(const std::string& skin, HeroSkins::Slots slots);

    int JumpIndex_ = 0;
    int NowLeapDir_ = kNoDirection;
    int AttackIndex_ = 0;
    float ComboTime_ = 0;
    float JumpDownHoverTime_ = 0;
    int JumpDownCount_ = 0;
    float RestoreTime_ = 0;
    bool IsUpSlayBar_ = false;
    HeroSkins skins_;
};

}  // namespace zeko
