/*
 * Runs a stage trap from its warning sign to its removal. It waits while countDown runs, springs
 * into the attack, strikes those it touches and fades out when its animation completes. The
 * rolling kind also moves, can fall from a ledge and attacks anew on landing, and ends early if
 * its rolling time runs out. All changes of state pass through setStatus, and checkStatus must be
 * called with the time step to drive them.
 */
#include "foes/ZEKO2_XJ.h"

#include <algorithm>
#include <array>

#include "actors/HeroArmature.h"
#include "actors/Targeting.h"
#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Armature.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

using enum ZEKO2_XJ::XJ_Type;

struct Kind {
    const char* armature;
    ZEKO2_XJ::XJ_Type type;
    int knockSpeedY;
    Buff debuff;
    float debuffSeconds;
};

// The row number is the actor type, which also names the sound file, so the order matters. A row
// left out would be filled with zeros and a null armature name, without a compile error.
constexpr std::array<Kind, ZEKO2_XJ::kKindCount> kKinds{{
    {"ZEKO2-XJ-000", XJMoving, 480, Buff::Stun, 3},
    {"ZEKO2-XJ-001", XJStatic, 640, Buff::Poison, 5},
    {"ZEKO2-XJ-002", XJStatic, 480, Buff::Freeze, 3},
    {"ZEKO2-XJ-003", XJStatic, 640, Buff::Poison, 5},
    {"ZEKO2-XJ-004", XJStatic, 640, Buff::Weakness, 10},
}};

constexpr Size kSize{100, 100};
constexpr int kKnockSpeedX = 60;
constexpr float kShortestArmDelay = 3;
constexpr float kSteppedOnDelay = 0.5f;
constexpr float kRollSpeed = 200;
constexpr float kReachBelow = 20;
constexpr const char* kWarnSprite = "warnSprite";

bool canBeStruck(const ActorBase& actor) {
    using enum ActorBase::ActorStatusEnum;
    // Someone already thrown or lying down is passed over, which keeps one touch from striking him
    // every tick.
    return !actor.isIn(StatusDead, StatusBlow, StatusFallDown, StatusNone) && actor.getHPValue() > 0;
}

int sideOf(const ActorBase& actor, const ActorBase& trap) {
    return actor.getPositionX() > trap.getPositionX() ? kFacingRight : kFacingLeft;
}

}  // namespace

ZEKO2_XJ* ZEKO2_XJ::createZEKO2_XJ(FightScene* scene, int kind, Vec2 position, int hurtValue, int hurtPercent) {
    if (kind < 0 || kind >= kKindCount) {
        logError("There is no trap of kind {}", kind);
        return nullptr;
    }
    auto* trap = make<ZEKO2_XJ>();
    // Between 3 and 4 seconds in steps of a tenth, so traps made together need not spring
    // together.
    trap->armDelay_ = kShortestArmDelay + 0.1f * static_cast<float>(CommonUtil::getRand(0, 10));
    trap->setActorType(kind);
    trap->setXJType(kKinds[kind].type);
    trap->setHurtValue(hurtValue);
    trap->setHurtPercent(hurtPercent);
    trap->initTrap(scene, kKinds[kind].armature, kSize, position);
    // Needs the armature that initTrap has just made.
    trap->initEventListener();
    return trap;
}

void ZEKO2_XJ::initEventListener() {
    getActorArmature()->setMovementListener([this](MovementEvent event, const std::string&) {
        // The animation may also complete during a fall. That must not end the trap, which starts
        // it again on landing.
        if (event == MovementEvent::Complete && isIn(StatusAttack)) setStatus(StatusDead);
    });
}

void ZEKO2_XJ::setStatus(ActorStatusEnum status) {
    // Death is final, so the fading below is started only once.
    if (isIn(StatusDead)) return;
    storeStatus(status);
    switch (status) {
        case StatusWaiting: return showWarning();
        case StatusAttack: return spring();
        case StatusLand: return restartFlight(0);
        case StatusDead:
            // The trap stays on the map for another half second, but as a dead one it neither
            // moves nor strikes.
            getActorArmature()->runAction(
                act::sequence(act::delay(0.25f), act::fadeOut(0.25f), act::call([this] { removeFromParent(); })));
            return;
        default: return;
    }
}

void ZEKO2_XJ::showWarning() {
    getActorArmature()->setVisible(false);
    // Clears an earlier sign, so that waiting twice does not leave two.
    removeChildByName(kWarnSprite);
    auto* sign = Sprite::create("ui/imgWarnSign.png");
    sign->setName(kWarnSprite);
    sign->setAnchorPoint({0.5f, 0.375f});
    sign->runAction(act::forever(act::sequence(act::scaleTo(0.5f, 0.8f), act::scaleTo(0.5f, 1))));
    addChild(sign);
}

void ZEKO2_XJ::spring() {
    getActorArmature()->setVisible(true);
    removeChildByName(kWarnSprite);
    setCurrentSegment("anim");
    // The direction is chosen here and kept: a rolling trap does not turn after the hero until it
    // springs again.
    setDir(sideOf(*getFightScene()->getHero(), *this));
    playEffect(fmt::format("audio/xjSound_{}.mp3", getActorType()));
}

void ZEKO2_XJ::checkStatus(float dt) {
    if (isIn(StatusWaiting)) return countDown(dt);
    if (isIn(StatusLand) && dropHeavily(dt)) setStatus(StatusAttack);
    // A trap that has just landed goes on to strike in the same tick. A rolling one moves first,
    // and strikes while falling too.
    if (isIn(StatusLand, StatusAttack) && (XJType_ == XJStatic || roll(dt))) strikeVictims();
}

// Anyone of the heroes' side who steps on it sets it off, the summoned beast as well as the hero, each by his own
// feet: were the steered hero's touch to count for all, his step would spring it on a beast across the map.
void ZEKO2_XJ::countDown(float dt) {
    const auto stepsOnIt = [this](const ActorBase* actor) {
        return canBeStruck(*actor) && actor->getIsLineIntersect() && touches(*actor);
    };
    if (IsCollisionToAttack_ && std::ranges::any_of(heroSideActors(*getFightScene()), stepsOnIt)) {
        // With 3.4 seconds left a step cuts the wait to 0.5; with 0.2 left it changes nothing.
        // Standing on it does not start the half second again.
        armDelay_ = std::min(armDelay_, kSteppedOnDelay);
    }
    armDelay_ -= dt;
    if (armDelay_ <= 0) setStatus(StatusAttack);
}

// False when the trap has just stopped or gone over a ledge.
bool ZEKO2_XJ::roll(float dt) {
    setPositionX(getPositionX() + signOf(getDir()) * kRollSpeed * dt);
    // Five seconds at a speed of 200 let it roll 1000 units at most. Time spent falling counts as
    // well.
    MoveTimes_ -= dt;
    if (MoveTimes_ <= 0) {
        setStatus(StatusDead);
    } else if (!getIsLineIntersect() && !isIn(StatusLand)) {
        setStatus(StatusLand);
    } else {
        return true;
    }
    return false;
}

// Only those on it are struck. One that its blow cannot throw clear is struck once while he stays on it: struck every
// tick, a hero holding his ground would lose his life in a moment.
void ZEKO2_XJ::strikeVictims() {
    // Done before the strikes, so whoever has left the trap and come back can be struck again.
    std::erase_if(unmoved_, [this](const auto& actor) { return !touches(*actor); });
    for (ActorBase* actor : heroSideActors(*getFightScene())) {
        // With the trap at height 100, an actor at 81 is caught and one at 80 is not.
        const bool isCaught = touches(*actor) && actor->getPositionY() > getPositionY() - kReachBelow;
        const bool isSpared = std::ranges::any_of(unmoved_, [actor](const auto& held) { return held.get() == actor; });
        if (isCaught && !isSpared && canBeStruck(*actor)) doAttack(*actor);
    }
}

void ZEKO2_XJ::doAttack(ActorBase& victim) {
    const Kind& kind = kKinds[getActorType()];
    victim.setBlow(sideOf(victim, *this), kKnockSpeedX, kind.knockSpeedY);
    // Must follow setBlow, whose outcome it reads: whoever is not in the blow state now has held
    // his ground. The list holds a reference, so the actor stays valid while he is on it.
    if (!victim.isIn(StatusBlow)) unmoved_.emplace_back(&victim);
    victim.addBuff(kind.debuff, kind.debuffSeconds);
    hurt(victim);
}

}  // namespace zeko
