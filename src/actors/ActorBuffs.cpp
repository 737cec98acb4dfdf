/*
 * Starts, counts down and ends timed buffs. ruleOf says which effect a buff shows and whether it
 * stuns; addBuff attaches that effect as a named child and sets the timer. tickBuff then lowers
 * the timer each tick, tints the actor and deals poison damage, and hands over to expireBuff when
 * time runs out. The remaining time alone decides whether a buff is active.
 */
#include "actors/ActorBase.h"
#include "actors/HitEffects.h"
#include "engine/skeleton/Armature.h"

namespace zeko {
namespace {

constexpr Color3 kPoisonTint{150, 255, 150};
constexpr Color3 kWeaknessTint{255, 150, 150};
constexpr float kPoisonPeriod = 1;
constexpr float kPoisonPercent = 2;
constexpr float kOverheadInset = 16;

struct BuffRule {
    const char* childName = nullptr;  // null: the buff shows no effect
    const char* armature = nullptr;
    int movement = 0;
    int zOrder = 0;
    bool overhead = false;
    bool holds = false;  // the actor is stunned while it runs
};

constexpr BuffRule ruleOf(Buff buff) {
    switch (buff) {
        case Buff::Stun: return {"XuanYunBuff", "ZEKO-SkillBuf", 0, 100, true, true};
        case Buff::Poison: return {"FuShiBuff", "ZEKO-SkillBuf", 1, 99, true, false};
        case Buff::Weakness: return {"ShuaiRuoBuff", "ZEKO-SkillBuf", 2, 98, true, false};
        case Buff::Freeze: return {"BingFenBuff", "ZEKO-SkillBuf", 3, 97, false, true};
        case Buff::Entangle: return {"ChanRaoBuff", "ZEKO-ChanRao", 0, 999, false, true};
        default: return {};
    }
}

}  // namespace

void ActorBase::addBuff(Buff buff, float seconds) {
    const BuffRule rule = ruleOf(buff);
    // Renewing a running buff skips this block, so it adds no second effect and does not set the
    // stun status again.
    if (rule.childName && !hasBuff(buff) && !getChildByName(rule.childName)) {
        auto* effect = Armature::create(rule.armature);
        effect->setName(rule.childName);
        effect->playWithIndex(rule.movement);
        effect->setPosition({0, rule.overhead ? ActorSize_.height - kOverheadInset : 0});
        addChild(effect, rule.zOrder);
        // An actor that is being knocked about keeps its status, though the buff's timer still
        // starts.
        if (rule.holds && !isIn(StatusBlow, StatusByAttack, StatusStunned)) setStatus(StatusStunned);
    }
    // tickTime restarts at 0 as well, so renewed poison waits a full period before it hurts again.
    buffTimer(buff) = {.remainTime = seconds};
    if (buff == Buff::Hidden) setVisible(false);
}

void ActorBase::cancelBuff(Buff buff) {
    buffTimer(buff).remainTime = 0;
    if (const char* name = ruleOf(buff).childName) {
        if (Node* effect = getChildByName(name)) effect->removeFromParent();
    }
}

// False when the buff has killed the actor.
bool ActorBase::tickBuff(Buff buff, float dt) {
    if (!hasBuff(buff)) return true;
    BuffStatus& timer = buffTimer(buff);
    timer.remainTime -= dt;
    timer.tickTime += dt;

    if (timer.remainTime <= 0) {
        expireBuff(buff);
    } else if (buff == Buff::Poison || buff == Buff::Weakness) {
        setActorColor(buff == Buff::Poison ? kPoisonTint : kWeaknessTint);
    }

    // This runs after expiry, so the last tick can still hurt: 3 seconds of poison in ticks of 0.5
    // deals damage three times, the third as it ends.
    if (buff != Buff::Poison || timer.tickTime < kPoisonPeriod) return true;
    timer.tickTime = 0;
    takePoisonDamage();
    if (HPValue_ > 0) return true;
    setStatus(StatusDead);
    return false;
}

void ActorBase::expireBuff(Buff buff) {
    cancelBuff(buff);
    if (ruleOf(buff).holds) setStatus(StatusWaiting);
    // If the other tinting buff is still running, its colour takes over instead of white.
    if (buff == Buff::Poison) setActorColor(hasBuff(Buff::Weakness) ? kWeaknessTint : colors::kWhite);
    if (buff == Buff::Weakness) setActorColor(hasBuff(Buff::Poison) ? kPoisonTint : colors::kWhite);
    if (buff == Buff::Hidden) setVisible(true);
}

void ActorBase::takePoisonDamage() {
    // The fraction counts: a weak actor loses a whole point although the number reads 0.
    const float damage = static_cast<float>(TempHPValue_) * kPoisonPercent / 100;
    // The loss is a share of maximum HP. With a maximum of 120 it is 2.4, so 50 HP becomes 47.6
    // and is cut to 47, while the number shows 2.
    setHPValue(static_cast<int>(static_cast<float>(HPValue_) - damage));
    showPoisonNumber(*this, static_cast<int>(damage));
}

}  // namespace zeko
