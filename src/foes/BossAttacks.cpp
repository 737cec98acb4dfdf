/*
 * Turns the attack event of a boss's animation into blows, shots and traps. onAttackEvent first
 * launches the bear's boulder or the witch's spells, whether or not prey is still in reach, and
 * then lets the first or the second attack, chosen by status, fall on the remembered target. Shots
 * join the effect layer through addShot and traps the actor layer through layTrap.
 */
#include "actors/HeroArmature.h"
#include "actors/Targeting.h"
#include "app/CommonUtil.h"
#include "effects/BossBullet.h"
#include "engine/action/Actions.h"
#include "fight/FightScene.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "foes/BossArmature.h"
#include "foes/XJ2DiChiArmature.h"
#include "foes/ZEKO2_XJ.h"

namespace zeko {
namespace {

constexpr const char* kShotEffect = "0016";
constexpr float kBoulderHeight = 170;
constexpr float kVolleyLift = 160;  // above the witch's middle
constexpr float kVolleyScale = 0.5f;
constexpr float kVolleyArcHeight = 160;
constexpr float kVolleyPercent = 100;

constexpr int kSlamKnockSpeed = 160;
constexpr Vec2 kSlamJolt{0, -20};
constexpr float kSlamJoltTime = 0.05f;
constexpr float kPoisonSeconds = 5;

constexpr int kThornScatter = 400;
constexpr int kThornPercent = 10;
constexpr int kWitchTraps = 3;
constexpr int kWitchTrapSpacing = 100;
constexpr int kWitchTrapSteps = 4;

void addShot(ActorBase* shot, float scale) {
    shot->setScale(signOf(shot->getDir()) * scale);
    shot->getFightScene()->getEffectLayer()->addChild(shot);
}

}  // namespace

void BossArmature::onAttackEvent() {
    const bool isFirstAttack = isIn(StatusAttack);
    if (getActorType() == Bear && isFirstAttack) throwBoulder();
    if (getActorType() == Witch) isFirstAttack ? moNvNormalAttack() : castVolley();

    // Anyone within reach lets the blow fall, but it falls on the target that the attack began with.
    if (!checkAttackActor(0)) return;
    // checkAttackActor(0) has left the target as the attack set it. The reference holds the target
    // for the whole blow, and a missing parent means it has already left the map.
    const RefPtr<ActorBase> target = getAttackActor();
    if (!target || !target->getParent() || target->isIn(StatusDead) || target->getHPValue() <= 0) {
        return setAttackActor(nullptr);
    }
    isFirstAttack ? landFirstAttack(*target) : landSecondAttack(*target);
}

void BossArmature::landFirstAttack(ActorBase& target) {
    switch (getActorType()) {
        case Bear:
        // Their first attack went out in onAttackEvent, so neither a direct hit nor the shake
        // follows.
        case Witch: return;
        case TreeKing: {
            // The trap gets the boss's attack value and a percentage of 0; the second attack
            // passes 0 and 10 instead.
            auto* thorns = XJ2DiChiArmature::createXJ2DiChi(getFightScene(), target.getPosition(), getAttackValue(), 0);
            layTrap(*thorns, StatusAttack);
            break;
        }
        default: hitDirectly(target);
    }
    shakeGround();
}

void BossArmature::landSecondAttack(ActorBase& target) {
    switch (getActorType()) {
        case Witch: return;
        case Bear:
            target.setBlow(getDir(), 0, kSlamKnockSpeed);
            // Down 20 and up 20, twice, in 4 * 0.05 = 0.2 seconds. The steps cancel out, so the
            // jolt leaves the map layer with no lasting shift.
            getFightScene()->getMapLayer()->runAction(act::repeat(
                act::sequence(act::moveBy(kSlamJoltTime, kSlamJolt), act::moveBy(kSlamJoltTime, -kSlamJolt)), 2));
            return hitDirectly(target);
        case TreeKing: {
            const Vec2 spot = target.getPosition() + Vec2(CommonUtil::getRand(-kThornScatter, kThornScatter), 0);
            auto* thorns = XJ2DiChiArmature::createXJ2DiChi(getFightScene(), spot, 0, kThornPercent);
            // One roll in four leaves the thorns waiting; the others strike at once.
            const bool liesInWait = CommonUtil::getRand(0, 3) == 0;
            layTrap(*thorns, liesInWait ? StatusWaiting : StatusAttack);
            return;
        }
        case CorpseKing: target.addFuShiBuff(kPoisonSeconds); [[fallthrough]];
        default: hitDirectly(target); shakeGround();
    }
}

void BossArmature::throwBoulder() {
    // Half a body ahead of the boss; at split index 2 the height is 170 * 0.6 = 102.
    const Vec2 hand = getPosition() + Vec2(signOf(getDir()) * getActorSize().width / 2, shrunk(kBoulderHeight));
    addShot(BossOneBullet::createBossOneBullet(this, getAttackValue(), kShotEffect, hand), shrunk(1));
}

void BossArmature::castVolley() {
    const Size size = getActorSize();
    // The lift is added before shrinking, so for a size 200 high it is 100 + 160 = 260 unsplit and
    // 208 at split index 1.
    const Vec2 start = getPosition() + Vec2(signOf(getDir()) * size.width, shrunk(size.height / 2 + kVolleyLift));
    for (const BulletPath path : {BulletPath::Straight, BulletPath::ArcUp, BulletPath::ArcDown}) {
        addShot(BossMoNvBullet::createBossMoNvBullet(path, this, getAttackValue(), kShotEffect, start,
                                                     angleOf(getDir()), kVolleyArcHeight, kVolleyPercent),
                shrunk(kVolleyScale));
    }
}

void BossArmature::moNvNormalAttack() {
    for (int i = 0; i < kWitchTraps; ++i) {
        // The first trap lies at the hero's own place. The others are off by a whole number of
        // steps from -4 to 4: 3 steps put one 300 away, and two may share a spot.
        const int steps = i == 0 ? 0 : CommonUtil::getRand(-kWitchTrapSteps, kWitchTrapSteps);
        const Vec2 spot = getFightScene()->getHero()->getPosition() + Vec2(steps * kWitchTrapSpacing, 0);
        const int kind = CommonUtil::getRand(0, ZEKO2_XJ::kKindCount - 1);
        auto* trap = ZEKO2_XJ::createZEKO2_XJ(getFightScene(), kind, spot, getAttackValue(), 0);
        trap->setIsCollisionToAttack(false);
        trap->setHurtType(getHurtType());
        layTrap(*trap);
    }
}

// The trap is armed before it joins the layer, so it never spends a frame in the wrong state there.
void BossArmature::layTrap(Trap& trap, std::optional<ActorStatusEnum> status) {
    // Without a floor the trap never joins the layer. An empty status keeps the one it was created
    // with.
    if (!trap.findFloor()) return;
    if (status) trap.setStatus(*status);
    getFightScene()->getActorLayer()->addChild(&trap);
}

}  // namespace zeko
