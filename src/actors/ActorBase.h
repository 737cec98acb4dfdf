#pragma once

#include <array>
#include <string>
#include <vector>

#include "Prelude.h"
#include "actors/Facing.h"
#include "actors/Hit.h"
#include "engine/scene/Node.h"

namespace engine {
class Armature;
class SkeletonAnimation;
class Sprite;
namespace ui {
class ImageView;
class TextBMFont;
}  // namespace ui
}  // namespace engine

namespace zeko {

class FightScene;
class KZMapLine;
class KZObjectTMXLayer;

// What the combat rules need to know about an actor's class. Each subclass hands its kind to the constructor.
enum class ActorKind { Other, Hero, TeachHero, Pet, Beast, Enemy, Boss, TeachBoss, Skill };

// In the order their timers run each tick.
enum class Buff { Stun, Poison, Weakness, Freeze, SpeedUp, Slow, Entangle, AttackSpeedUp, Hidden, Count };

// Everything that lives on the fight map: its body, attributes, buffs, flight, map collision and damage intake.
class ActorBase : public Node {
public:
    enum class ActorStatusEnum {
        StatusNone,
        StatusReset,
        StatusWaiting,
        StatusRunning,
        StatusRunStop,
        StatusJump,
        StatusLand,
        StatusAttack,
        StatusUpAttack,
        StatusDownAttack,
        StatusJumpDownAttack,
        StatusLeap,
        StatusDefense,
        StatusByAttack,
        StatusDead,
        StatusBlow,
        StatusSkillShow,
        StatusClearEffects,
        StatusStunned,
        StatusFollow,
        StatusFallDown,
    };
    using enum ActorStatusEnum;

    struct BuffStatus {
        float remainTime = 0;  // active while above 0
        float tickTime = 0;
    };

    static constexpr float kBorderMargin = 50;  // actors keep this far from the map's left and right edges
    static constexpr float kRestingSpeed = 60;  // a slower rebound stays on the ground
    static constexpr float kDefaultSpanX = 1.5f;
    static constexpr float kDefaultSpanY = 2;

    explicit ActorBase(ActorKind kind = ActorKind::Other);
    ~ActorBase() override;

    // ---- Identity, status and facing (ActorBase.cpp)

    ActorKind getKind() const { return kind_; }
    bool isHero() const { return kind_ == ActorKind::Hero; }
    bool isEnemy() const { return kind_ == ActorKind::Enemy; }
    bool isFoe() const { return isEnemy() || kind_ == ActorKind::Boss; }
    bool isFriendly() const;

    PROPERTY(FightScene*, FightScene, nullptr);
    PROPERTY(int, ActorType, 0);  // hero index, enemy id, boss type, pet id, trap kind

    ActorStatusEnum getStatus() const { return Status_; }
    // Subclasses play the status's animation and may refuse it; read getStatus() to know.
    virtual void setStatus(ActorStatusEnum status) { Status_ = status; }
    // Stores a status without its gates and entry actions.
    void storeStatus(ActorStatusEnum status) { Status_ = status; }
    template <typename... Statuses>
    bool isIn(Statuses... statuses) const {
        return ((Status_ == statuses) || ...);
    }

    int getDir() const { return Dir_; }
    virtual void setDir(int dir);  // ignored while stunned

    // The per-tick update. The base counts invincibility and the buffs down.
    virtual void checkStatus(float dt);
    virtual bool checkFindActor() { return false; }

    // The enemies and bosses on the map that are neither dead nor still entering, newest first.
    std::vector<ActorBase*> livingFoes() const;
    bool touches(const ActorBase& other) const;

    ActorBase* getAttackActor() const { return AttackActor_.get(); }
    // The target is held until it is replaced or this actor leaves the scene.
    void setAttackActor(ActorBase* target);
    void onExit() override;
    // Leaves the map after this tick, so that the fight's actor loop never sees its list shrink.
    void postRemoval();

    // ---- Attributes

    int getHPValue() const { return HPValue_; }
    virtual void setHPValue(int hp) { HPValue_ = hp; }
    // Stores HP without clamping, bars or death.
    void storeHPValue(int hp) { HPValue_ = hp; }
    int getMPValue() const { return MPValue_; }
    virtual void setMPValue(int mp) { MPValue_ = mp; }

    PROPERTY(int, TempHPValue, 0);      // maximum HP
    PROPERTY(int, TempMPValue, 0);      // maximum MP
    PROPERTY(float, MoveSpanValue, 0);  // points a second
    PROPERTY(float, AttackSpeedValue, 0);
    PROPERTY(int, HurtType, 0);     // 0 physical, otherwise special
    PROPERTY(float, HitValue, 0);   // critical chance, per mille
    PROPERTY(float, MissValue, 0);  // dodge chance, per mille
    PROPERTY(int, AttackValue, 0);
    PROPERTY(int, PDefenseValue, 0);
    PROPERTY(int, SDefenseValue, 0);
    PROPERTY(int, SpecialEffectsType, 0);
    PROPERTY(int, SpecialEffectsProbability, 0);  // percent
    PROPERTY(std::string, BulletName);
    PROPERTY(bool, IsStealth, false);
    PROPERTY(bool, IsCanCheckActor, true);
    PROPERTY(bool, IsBySkillHurt, false);
    PROPERTY(bool, IsForcedStatus, false);  // armoured: knocks are ignored
    PROPERTY(float, ForcedTime, 0);
    PROPERTY(float, InvincibleTime, 0);

    // ---- Damage (ActorDamage.cpp)

    // True only when the hit landed and the actor lives.
    virtual bool showHurtLife(Hit hit);

    // ---- Buffs (ActorBuffs.cpp). Starting a running buff replaces its time.

    void addXuanYunBuff(float seconds) { addBuff(Buff::Stun, seconds); }
    void addFuShiBuff(float seconds) { addBuff(Buff::Poison, seconds); }
    void addShuaiRuoBuff(float seconds) { addBuff(Buff::Weakness, seconds); }
    void addBingFenBuff(float seconds) { addBuff(Buff::Freeze, seconds); }
    void addUpMoveBuff(float seconds) { addBuff(Buff::SpeedUp, seconds); }
    void addDownMoveBuff(float seconds) { addBuff(Buff::Slow, seconds); }
    void addChanRaoBuff(float seconds) { addBuff(Buff::Entangle, seconds); }
    void addHiddenBuff(float seconds) { addBuff(Buff::Hidden, seconds); }
    void addBuff(Buff buff, float seconds);
    // Ends a buff and removes its effect, without the status or colour change of running out.
    void cancelBuff(Buff buff);
    const BuffStatus& getBuff(Buff buff) const { return BuffStatusList_[static_cast<size_t>(buff)]; }
    bool hasBuff(Buff buff) const { return getBuff(buff).remainTime > 0; }
    bool isHeldByBuff() const { return hasBuff(Buff::Stun) || hasBuff(Buff::Freeze) || hasBuff(Buff::Entangle); }

    // ---- Flight (ActorFlight.cpp): x = StartX + Vx tx, y = StartY + StartVY ty - Weight ty^2 / 2, where tx and ty
    // are the time in flight scaled by BlowSpanX and BlowSpanY.

    virtual void setBlow(int dir, int speedX, int speedY, float blowSpanX = kDefaultSpanX,
                         float blowSpanY = kDefaultSpanY);
    virtual void setFallDown(int dir, int speedX, int speedY, float blowSpanX, float blowSpanY);
    // Starts a flight from the current position: clock and Vy 0.
    void restartFlight(float startVY, float vx = 0);
    // The same, but the current vertical speed carries over until the first tick recomputes it.
    void startFlightSegment(float startVY, float vx);
    void setFlightSpans(float spanX, float spanY);
    // One tick along the path, through setPosition.
    void advanceFlight(float dt) { advanceFlight(dt, BlowSpanX_, BlowSpanY_); }
    void advanceFlight(float dt, float spanX, float spanY);
    // Rising, and within 30 of standing still either way. A tick of the longest frame (0.05 s) at the steepest
    // span (3) changes Vy by 45, so no tick steps over that window.
    bool hasReachedApex() const;
    // Rebounds from the ground with the impact factors; false when too slow to leave it again.
    bool bounce();

    double getNowTime() const { return NowTime_; }
    void setNowTime(double time);
    PROPERTY(double, TimeX, 0);
    PROPERTY(double, TimeY, 0);
    PROPERTY(float, Weight, 300);
    PROPERTY(float, StartX, 0);
    PROPERTY(float, StartY, 0);
    PROPERTY(float, StartVY, 0);
    PROPERTY(float, Vx, 0);
    PROPERTY(float, Vy, 0);
    PROPERTY(float, BlowSpanX, kDefaultSpanX);
    PROPERTY(float, BlowSpanY, kDefaultSpanY);
    PROPERTY(float, ImpactFactorX, 0.15f);
    PROPERTY(float, ImpactFactorY, 0.35f);

    // ---- Moving over the map (ActorCollision.cpp)

    // Applies the map's borders, solids and lines, then refreshes the collision rectangle, z-order and shadow.
    void setPosition(Vec2 position) override;
    // A move that skips the map rules.
    void place(Vec2 position);
    void setMapChecks(bool on);  // borders, solids and lines together
    virtual Vec2 checkReachBorder(Vec2 position);
    bool IsReachBorder() const;
    bool checkLineIntersect();
    // The line rules against one (moving) line; true when the actor now stands on it.
    bool checkMoveLineIntersect(KZMapLine* line);
    Vec2 checkMapRectCollision(const Rect& oldRect, const Rect& newRect, Vec2 position);
    void resetPosition();
    float getMapWidth() const;

    // Angles are degrees, clockwise from the positive x axis.
    static Vec2 getMoveSpanByAngle(float angle, float span);
    static float getAngleByPoint(Vec2 a, Vec2 b);  // of the vector a - b

    PROPERTY(Size, ActorSize);
    PROPERTY(Vec2, CollisionAnchorPoint, Vec2(0.5f, 0.5f));
    PROPERTY(Rect, CollisionRect);  // as of the last move
    PROPERTY(int, BaseZOrder, 0);
    PROPERTY(bool, IsInitPostion, true);              // the next move is a placement
    PROPERTY(bool, IsLineIntersect, false);           // stands on a line or a solid
    PROPERTY(bool, IsLineIntersectV, false);          // was stopped by a wall
    PROPERTY(bool, IsCollisionMapRectToSize, false);  // was stopped or carried by a solid
    PROPERTY(bool, IsCheckLineIntersect, true);
    PROPERTY(bool, IsCheckLineIntersectLess20, true);  // nearly flat lines count as floors
    PROPERTY(bool, IsCheckReachBorder, true);
    PROPERTY(bool, IsCheckCollisionMapRect, true);
    PROPERTY(KZMapLine*, RecordLine, nullptr);
    PROPERTY(KZMapLine*, RecordShadowLine, nullptr);
    PROPERTY(float, RecordLineAngle, 0);
    PROPERTY(Vec2, RecordLinePoint);

    // ---- Looks (ActorLooks.cpp)

    // Armatures and skeletons are found by name. A missing one is logged and leaves the actor without a body.
    void initActorArmature(const std::string& name);
    void initActorSpine(const std::string& skeletonName, const std::string& skin, const std::string& animation,
                        bool loop);
    virtual void initSpineSlots() {}
    // Plays an animation unless it is the current one. `loop` is for skeletons; an armature's data decides for itself.
    void setCurrentSegment(const std::string& name, bool loop = false);
    void addButtonShadow(Vec2 offset = {}, float scale = 1);
    void openDialogueMsgNode();
    void showDialogueMsg(const std::string& text, Vec2 position = {});
    void showMiss(NumberStyle style);

    PROPERTY(Armature*, ActorArmature, nullptr);
    PROPERTY(SkeletonAnimation*, ActorSpine, nullptr);
    PROPERTY(std::string, CurrentSegmentName);
    PROPERTY(Node*, DialogueMsgNode, nullptr);
    PROPERTY(Sprite*, BottomShadowSprite, nullptr);
    PROPERTY(float, BottomShadowSpriteInitScale, 0);
    PROPERTY(int, UsedSZID, -1);  // costume, -1 for none
    PROPERTY(bool, IsShowSZ, true);
    PROPERTY(bool, IsOpenWarriorsStatus, false);  // leaves after-images

    // ---- Hit feedback (ActorFeedback.cpp)

    void setActorColor(Color3 color);
    void byAttackChangeActorColor(float duration, int red, int green, int blue);
    void doHorizontalVibratingScreen(float amplitude, int times);
    void doVerticalVibratingScreen(float amplitude, int times);
    void doScaleMapScreen(float scale, int times);
    void addSpecialHurtTip(ActorBase* actor, int number);

    PROPERTY(bool, IsChangeColor, false);
    PROPERTY(bool, IsCanChangeActorColor, true);

protected:
    // The skeleton animation that shows a segment; a hero in a costume plays a variant.
    virtual std::string animationFor(const std::string& segment) const { return segment; }
    // A living actor has dropped out of the bottom of the map.
    virtual void onFellOffMap() { resetPosition(); }
    // The first tick of a flight only starts its clock.
    void advanceFlightClock(float dt);
    // One tick of a fall straight down, twice as heavy as a body's. True once it has landed.
    bool dropHeavily(float dt);
    // Advances the after-image timer; true each time one is due.
    bool isAfterImageDue(float dt);

    ActorStatusEnum Status_ = StatusReset;
    int Dir_ = kFacingRight;
    int HPValue_ = 1;
    int MPValue_ = 0;
    double NowTime_ = 0;
    int LandedHitCount_ = 0;
    float FallDownTime_ = 0;

private:
    struct LineContact;

    BuffStatus& buffTimer(Buff buff) { return BuffStatusList_[static_cast<size_t>(buff)]; }
    bool tickBuff(Buff buff, float dt);
    void expireBuff(Buff buff);
    void takePoisonDamage();

    bool startKnock(ActorStatusEnum status, int dir, int speedX, int speedY, float spanX, float spanY);

    KZObjectTMXLayer* map() const;
    Rect bodyRectAt(Vec2 position) const;
    Rect probeRectAt(Vec2 position) const;
    void updateShadow();
    LineContact startLineScan() const;
    void testLine(KZMapLine& line, LineContact& contact);
    void testWall(KZMapLine& line, LineContact& contact);
    void testFloor(KZMapLine& line, LineContact& contact) const;
    void standOnFloor(LineContact& contact);
    void settleAt(Vec2 position);
    void stopAtCeiling(Vec2& position);
    void pushOutOfSolid(const Rect& solid, const Rect& oldRect, const Rect& newRect, Vec2& position);
    void pushOutOfObstacle(const Rect& obstacle, const Rect& oldRect, const Rect& newRect, Vec2& position);

    bool isBlocking(const Hit& hit) const { return Status_ == StatusDefense && Dir_ == hit.dir; }
    struct Damage;
    bool rollDamage(Hit& hit, Damage& damage);
    bool rollDodge(const Hit& hit);
    int damageBeforeRolls(const Hit& hit) const;
    bool rollCounter(const Hit& hit, int damage);
    bool applyDamage(const Hit& hit, const Damage& damage);
    void flashHurt();

    ActorKind kind_;
    RefPtr<ActorBase> AttackActor_;
    std::array<BuffStatus, static_cast<size_t>(Buff::Count)> BuffStatusList_{};
    float WarriorsSpineTime_ = 0;
    Vec2 PreviousPosition_;
    Vec2 CurrentPosition_;
    ui::ImageView* DialogueMsgBox_ = nullptr;
    ui::TextBMFont* DialogueMsgLabel_ = nullptr;
};

}  // namespace zeko
