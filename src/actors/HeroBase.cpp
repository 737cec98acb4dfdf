/*
 * Supplies the moves and counters from which the hero subclasses build their own status machines.
 * The enter functions choose an animation segment and start a flight, the tick steps move the hero
 * and run the timers, and the strike steps place hit areas, bolts and screen shakes. Skeleton
 * events feed back into this: an "attack" event leads to the subclass's onAttackEvent(), and a
 * finished segment to onAnimationComplete(), which requests the next status. The jump, dive and
 * combo counters are shared by these steps, so entering a status has to reset the ones its move
 * relies on.
 */
#include "actors/HeroBase.h"

#include <utility>

#include "actors/DamageRules.h"
#include "actors/HitEffects.h"
#include "data/ActorDataTable.h"
#include "effects/HeroBullet.h"
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

constexpr Size kBodySize{60, 140};
constexpr float kMixTime = 0.2f;
constexpr int kAfterImageOpacity = 180;

constexpr float kFirstJumpSpeed = 280;
constexpr float kSecondJumpSpeed = 380;
constexpr Vec2 kLungeSpeed{120, 100};
constexpr Vec2 kLeapPerTick{12, 2.5f};

constexpr int kMaxDiveBounces = 3;
constexpr float kGroundBounceLift = 20;
constexpr float kGroundBounceSpeed = 280;
constexpr float kFoeBounceSpeed = 180;
constexpr float kMaxHoverTime = 2;
constexpr float kComboWindow = 1;

constexpr int kRainBolts = 20;
constexpr float kRainInterval = 0.08f;
constexpr float kMuzzleDrop = 32;

}  // namespace

ActorDataTable* HeroBase::getActorData() const {
    return ActorDataTable::hero(getActorType());
}

bool HeroBase::initHero(FightScene* scene, int heroIndex) {
    // Tested before anything is built, because getActorData() is dereferenced below without a
    // check.
    if (!ActorDataTable::hero(heroIndex)) {
        logError("The save has no row for hero {}", heroIndex);
        return false;
    }
    initBody(scene, heroIndex, kBodySize);
    setMoveSpanValue(static_cast<float>(getActorData()->getMoveSpeedValue()));
    setHurtType(isMage() ? kSpecial : kPhysical);
    return true;
}

// The suffix goes on both names of a pair, so each mix stays within one set of animations. Only
// the last mix, from "land" to "waiting", is added without it.
void HeroBase::addMovementMixes(const std::string& suffix) {
    constexpr std::pair<const char*, const char*> kMixes[] = {
        {"waiting", "jumpOne"}, {"running", "jumpOne"}, {"waiting", "running"},
        {"running", "waiting"}, {"land", "jumpOne"},    {"land", "jumpTwo"},
        {"jumpOne", "jumpTwo"}, {"jumpOne", "land"},    {"jumpTwo", "land"}};
    for (const auto& [from, to] : kMixes) addMix(from + suffix, to + suffix);
    addMix("land", "waiting");
}

void HeroBase::addMix(const std::string& from, const std::string& to) {
    getActorSpine()->setMix(from, to, kMixTime);
}

void HeroBase::listenToSkeleton() {
    getActorSpine()->setCompleteListener([this](const std::string&) { onAnimationComplete(); });
    getActorSpine()->setEventListener([this](const std::string& event) {
        // The pause is tested when the event fires, isRunning() only when the posted task runs,
        // since the hero may have left the scene in between.
        if (event != "attack" || getFightScene()->isPaused()) return;
        Scheduler::post(keepAlive(this, [this] {
            if (isRunning()) onAttackEvent();
        }));
    });
}

// By segment, not by animation: a costume plays the same segments under other names.
void HeroBase::onAnimationComplete() {
    const std::string& segment = getCurrentSegmentName();
    // The prefix matches "attackOne" to "attackThree" but not "upAttack" or "downAttack", which
    // are handled below. "jumpDownAttack" matches neither branch: a dive does not end with its
    // animation.
    if (segment.starts_with("attack") || segment == "leap") {
        if (getIsLineIntersect()) {
            waitOrRun();
        } else {
            setStatus(StatusLand);
        }
    } else if (segment == "upAttack" || segment == "downAttack" || segment == "skillShow") {
        waitOrRun();
    }
}

void HeroBase::setPosition(Vec2 position) {
    if (isIn(StatusDead)) return;
    // Read before the base class overwrites it, as the scroll check needs both the old and the new
    // position.
    const Vec2 before = getPosition();
    ActorBase::setPosition(position);
    if (getIsLockMapScroll() && getIsCheckScrollLayer() && !getFightScene()->getIsPauseWithoutDialog()) {
        getFightScene()->checkScrollLayer(before, getPosition());
    }
}

// At 0 HP a dead hero accepts nothing but StatusReset. Once HP has been restored, other requests
// pass again.
bool HeroBase::isRefusedAsDead(ActorStatusEnum status) const {
    return isIn(StatusDead, StatusNone) && HPValue_ <= 0 && status != StatusReset;
}

bool HeroBase::diesInsteadOf(ActorStatusEnum status) {
    // Letting StatusDead through matters: the setStatus() call below can come back here from a
    // subclass, and would otherwise redirect itself without end.
    if (HPValue_ > 0 || status == StatusDead || status == StatusReset || status == StatusNone) return false;
    storeStatus(StatusWaiting);
    setStatus(StatusDead);
    return true;
}

void HeroBase::resetAirMoves() {
    setIsCanUseLeap(true);
    JumpIndex_ = 0;
    NowLeapDir_ = kNoDirection;
}

void HeroBase::enterJump() {
    // Index 0 jumps at 280 and index 1 at 380. A higher index keeps the current start speed and
    // animation, yet still gets the cloud and a restarted flight.
    float speed = getStartVY();
    if (JumpIndex_ == 0) {
        setCurrentSegment("jumpOne", true);
        speed = kFirstJumpSpeed;
    } else if (JumpIndex_ == 1) {
        setCurrentSegment("jumpTwo");
        speed = kSecondJumpSpeed;
    }
    setIsCanUseLeap(true);
    // The cloud is added to the parent, so it stays where the hero took off. A hero not yet in a
    // scene has no parent and gets none.
    if (getParent()) playOnce("JumpCloud", *getParent(), getPosition());
    restartFlight(speed);
}

void HeroBase::enterComboStep() {
    constexpr const char* kSteps[] = {"attackOne", "attackTwo", "attackThree"};
    // AttackIndex_ must be 0 to 2 here. The mage's shot combo counts up to 4 and would read past
    // the array.
    setCurrentSegment(kSteps[AttackIndex_]);
    if (AttackIndex_ == kWarriorComboSteps - 1) startFlightSegment(kLungeSpeed.y, signOf(getDir()) * kLungeSpeed.x);
}

void HeroBase::enterJumpDownAttack() {
    setCurrentSegment("jumpDownAttack", true);
    // The leap stays barred until enterJump(), enterLeap() or resetAirMoves() allows it again.
    // Both dive counters restart here, so each dive gets its full hover time and bounces.
    setIsCanUseLeap(false);
    JumpDownHoverTime_ = 0;
    JumpDownCount_ = 0;
    restartFlight(0);
}

void HeroBase::enterLeap() {
    setCurrentSegment("leap");
    setIsCanUseLeap(true);
    // Kept apart from the facing, so advanceLeap() holds its course even if the hero is turned on
    // the way.
    NowLeapDir_ = getDir();
    setVx(0);
    setStartVY(0);  // a hero who still counted as rising would ignore floors and dash into a hillside
}

void HeroBase::addChargeEffects() {
    constexpr int kZOrder = 9999;
    // Clears earlier auras first, so that no tag is used twice. addSlayValue() later finds the
    // gauge by kChargeGaugeTag.
    removeAuras();
    addParticles("particle/heroChargeParticle.plist", *this, {}, kZOrder, kChargeAuraTag);
    addOverheadGlow(kZOrder, kChargeGaugeTag);
}

void HeroBase::addOverheadGlow(int zOrder, int tag) {
    addParticles("particle/heroAddSpeedParticle.plist", *this, {0, getActorSize().height + 32}, zOrder, tag);
}

void HeroBase::removeAuras() {
    for (const int tag : {kSlayAuraTag, kChargeAuraTag, kChargeGaugeTag}) removeChildByTag(tag);
}

bool HeroBase::canBeSteered() const {
    // Has to come before the isAttacking() test, which includes the dive and would stop the
    // warrior from steering his.
    if (isIn(StatusJumpDownAttack)) return !isMage();
    return !isAttacking() && !isIn(StatusBlow, StatusLeap, StatusSkillShow, StatusStunned);
}

void HeroBase::walk(float step) {
    const int dir = steering();
    if (dir == kNoDirection) return;
    setDir(dir);
    if (isIn(StatusDefense)) return;
    const float shift = signOf(dir) * step;
    setPositionX(getPositionX() + shift);
    // A flight in progress is carried along.
    setStartX(getStartX() + shift);
}

void HeroBase::advanceLeap(float dt) {
    // One full tick at time scale 1 moves 12 across and 2.5 up, half a tick 6 and 1.25. Using the
    // skeleton's time scale keeps distance and animation in step.
    const Vec2 step = kLeapPerTick * getActorSpine()->getTimeScale() * (dt / FightScene::kTickInterval);
    setPosition(getPosition() + Vec2(signOf(NowLeapDir_) * step.x, step.y));
}

bool HeroBase::isAttacking() const {
    return isIn(StatusAttack, StatusUpAttack, StatusDownAttack, StatusJumpDownAttack);
}

// The third step lunges through the air, so it does not count as grounded even while the hero
// touches a floor.
bool HeroBase::isAttackGrounded() const {
    return getIsLineIntersect() && getCurrentSegmentName() != "attackThree";
}

bool HeroBase::bounceOffGround() {
    // Bounces off foes in onStrikeLanded() raise the same counter, so one dive gets three bounces
    // in total, whatever it hits.
    if (JumpDownCount_ >= kMaxDiveBounces) return false;
    place(getPosition() + Vec2(0, kGroundBounceLift));
    restartFlight(kGroundBounceSpeed);
    ++JumpDownCount_;
    doScaleMapScreen(1.01f, 2);
    return true;
}

void HeroBase::hover(float dt) {
    JumpDownHoverTime_ += dt;
    if (JumpDownHoverTime_ > kMaxHoverTime) setStatus(StatusLand);
}

bool HeroBase::isSecondOver(float dt) {
    // The remainder is dropped: 0.95 + 0.1 reports one second and restarts from 0, not from 0.05.
    // A long tick also reports only one.
    RestoreTime_ += dt;
    if (RestoreTime_ < 1) return false;
    RestoreTime_ = 0;
    return true;
}

void HeroBase::expireCombo(float dt) {
    // Once the window has passed, ComboTime_ stays at or above it and this returns early until a
    // new attack event sets it to 0.
    if (ComboTime_ >= kComboWindow) return;
    ComboTime_ += dt;
    if (ComboTime_ >= kComboWindow) AttackIndex_ = 0;
}

void HeroBase::waitOrRun() {
    setStatus(steering() == kNoDirection ? StatusWaiting : StatusRunning);
}

Rect HeroBase::areaInFront(Size size, float reachBehind) const {
    // With a width of 360 and 50 behind, the area spans -50 to 310 when facing right and -310 to
    // 50 when facing left.
    const float left = getDir() == kFacingRight ? -reachBehind : reachBehind - size.width;
    return {getPosition() + Vec2(left, 0), size};
}

void HeroBase::fireBolt(BulletPath path, int attack, float arcHeight) {
    const Size body = getActorSize();
    // For a body of 60 by 140 the bolt starts 60 ahead of the hero and 140 / 2 - 32 = 38 up.
    const Vec2 muzzle = getPosition() + Vec2(signOf(getDir()) * body.width, body.height / 2 - kMuzzleDrop);
    getFightScene()->getEffectLayer()->addChild(HeroBullet::createHeroBullet(
        path,
        {.shooter = this, .attack = attack, .position = muzzle, .angle = angleOf(getDir()), .arcHeight = arcHeight}));
}

void HeroBase::scheduleBoltRain(const std::function<void(int)>& makeBolt) {
    for (int index = 0; index < kRainBolts; ++index) {
        // The first bolt is due at once, the last after 19 * 0.08 = 1.52 s. Each action holds its
        // own copy of makeBolt, because the caller's function may be gone by then.
        getFightScene()->runAction(act::after(static_cast<float>(index) * kRainInterval,
                                              keepAlive(this, [makeBolt, index] { makeBolt(index); })));
    }
}

void HeroBase::onStrikeLanded() {
    getFightScene()->AddCombo();
    if (getCurrentSegmentName() == "attackThree") doVerticalVibratingScreen(16, 2);
    if (getCurrentSegmentName() != "jumpDownAttack") return;
    doScaleMapScreen(1.01f, 2);
    // The zoom above comes with each dive hit, but only a warrior with bounces left is thrown up
    // again.
    if (isMage() || JumpDownCount_ >= kMaxDiveBounces) return;
    restartFlight(kFoeBounceSpeed);
    ++JumpDownCount_;
}

void HeroBase::shakeForDownAttack() {
    if (isMage()) {
        doVerticalVibratingScreen(16, 2);
    } else {
        doScaleMapScreen(1.025f, 1);
    }
}

void HeroBase::leaveAfterImage(const std::string& skin, HeroSkins::Slots slots) {
    const SkeletonAnimation& body = *getActorSpine();
    if (body.getAnimationName().empty()) return;
    auto* copy = SkeletonAnimation::create(body.getData());
    copy->setSkin(skin);
    // Goes over the skin set above, so the order matters. The track time is likewise set after the
    // animation it applies to, and time scale 0 then holds that pose.
    skins_.dress(*copy, slots);
    copy->setAnimation(getCurrentSegmentName(), body.isLooping());
    copy->setTrackTime(body.getTrackTime());
    copy->setTimeScale(0);
    fadeAsAfterImage(*copy, body, *this, kAfterImageOpacity);
}

}  // namespace zeko
