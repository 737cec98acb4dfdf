/*
 * Turns the attack events of the scripted hero's animations into damage. The mage's plain attack
 * and dive send out bolts; the other moves go through setAttack(), which asks currentStrike() for
 * an area and its effects and deals them to the targets inside. The list from
 * findScriptedTargets() also serves the scripted skills, so both hurt the same actors. Sound and
 * combo follow once per strike, however many foes it met.
 */
#include "actors/Dice.h"
#include "app/MusicManager.h"
#include "data/UserPropsDataTable.h"
#include "effects/HeroBullet.h"
#include "fight/FightScene.h"
#include "tutorial/TeachHeroArmature.h"

namespace zeko {

/// One melee move: what it covers and what it does to each foe inside.
struct TeachHeroArmature::Strike {
    // Without a Knock the foe takes the damage but is not thrown.
    struct Knock {
        int speedX;
        int speedY;
    };

    Rect area;
    const char* hitEffect;
    float percent;
    std::optional<Knock> knock = {};
};

std::vector<ActorBase*> findScriptedTargets(FightScene& scene) {
    auto actors = scene.findActors<ActorBase>();
    std::erase_if(actors, [](const ActorBase* actor) {
        return (!actor->isEnemy() && actor->getKind() != ActorKind::TeachBoss) || actor->isIn(ActorBase::StatusDead);
    });
    return actors;
}

void TeachHeroArmature::onAttackEvent() {
    if (isMage() && isIn(StatusAttack)) return shoot();
    if (isMage() && isIn(StatusJumpDownAttack)) return rainBolts();
    setAttack();
}

void TeachHeroArmature::shoot() {
    constexpr int kVolleyStep = 2;
    playEffect("audio/heroTwoAttackSound_0.mp3");
    // Both arcs come on top of the straight bolt, so this step of the combo fires three.
    if (AttackIndex_ == kVolleyStep) {
        for (const BulletPath path : {BulletPath::ArcUp, BulletPath::ArcDown}) fireBolt(path, getAttackValue(), 0);
    }
    fireBolt(BulletPath::Straight, getAttackValue(), 0);
}

void TeachHeroArmature::rainBolts() {
    playEffect("audio/heroTwoAttackSound_1.mp3");
    // The attack is rolled once, when the rain is scheduled, so its bolts share one value.
    // Position and angle are worked out as a bolt falls, and so follow the hero.
    scheduleBoltRain([this, attack = getAttackValue() + rollSpread(3)](int) {
        // A roll of 5 starts the bolt 50 to the left of the hero and 200 above him. On the next
        // line a roll of 4 gives an angle of 85.
        const Vec2 start = getPosition() + Vec2(CommonUtil::getRand(0, 20) * 10 - 100, 200);
        const auto angle = static_cast<float>(45 + CommonUtil::getRand(0, 9) * 10);
        getFightScene()->getEffectLayer()->addChild(HeroBullet::createHeroBullet(
            BulletPath::Straight, {.shooter = this, .attack = attack, .position = start, .angle = angle}));
    });
}

std::optional<TeachHeroArmature::Strike> TeachHeroArmature::currentStrike() const {
    using Knock = Strike::Knock;
    constexpr Knock kToss{0, 100};
    const char* plainEffect = isMage() ? "0016" : "0010";
    switch (getStatus()) {
        case StatusAttack:
            if (getCurrentSegmentName() == "attackThree")
                return Strike{areaInFront({200, 140}), plainEffect, 100, Knock{60, 100}};
            return Strike{areaInFront({180, 120}), plainEffect, 100, Knock{32, 80}};
        case StatusUpAttack: return Strike{areaInFront({isMage() ? 200 : 180, 120}), "0010", 150, kToss};
        case StatusDownAttack:
            if (isMage()) return Strike{areaInFront({400, 400}), "0016", 105, kToss};
            return Strike{areaInFront({360, 150}, 50), "0003", 102, kToss};
        // Dive and leap reach to both sides, whichever way he faces: the dive covers 100 left and
        // right, from 64 below his position to 136 above it.
        case StatusJumpDownAttack: return Strike{{getPosition() - Vec2(100, 64), {200, 200}}, "0003", 105, kToss};
        case StatusLeap: return Strike{{getPosition() - Vec2(250, 80), {500, 160}}, "0029", 115, Knock{0, 240}};
        case StatusSkillShow: return Strike{areaInFront({200, 140}), plainEffect, 100};
        default: return std::nullopt;
    }
}

void TeachHeroArmature::setAttack() {
    const auto strike = currentStrike();
    if (!strike) return;

    bool connected = false;
    for (ActorBase* foe : findScriptedTargets(*getFightScene())) {
        if (foe->isIn(StatusReset) || !strike->area.intersects(foe->getCollisionRect())) continue;
        deal(*strike, *foe);
        connected = true;
    }
    // A blow struck during StatusSkillShow hurts, but neither counts as a landed strike nor makes
    // a hit sound.
    if (connected && !isIn(StatusSkillShow)) {
        onStrikeLanded();
        playHitSound();
    }
    // The ground shakes even when the blow met nobody.
    if (isIn(StatusDownAttack)) shakeForDownAttack();
}

void TeachHeroArmature::deal(const Strike& strike, ActorBase& foe) {
    // Either condition doubles the percentage, and both together do no more: 150 becomes 300.
    const bool isBoosted = UserPropsDataTable::getHurtPropsCount() > 0 || getIsResurrectioned();
    foe.showHurtLife({.attacker = this,
                      .dir = opposite(getDir()),
                      .numberStyle = NumberStyle::Enemy,
                      .attack = getAttackValue() + rollSpread(2),
                      .hitEffect = strike.hitEffect,
                      .percent = isBoosted ? 2 * strike.percent : strike.percent});
    // A dive leaves foes on the ground where they are, though they still take the damage; those in
    // the air are tossed.
    const bool sparesTheStanding = isIn(StatusJumpDownAttack) && foe.getIsLineIntersect();
    if (strike.knock && !sparesTheStanding) foe.setBlow(getDir(), strike.knock->speedX, strike.knock->speedY);
}

void TeachHeroArmature::playHitSound() const {
    if (!isMage()) {
        // The mage's bolts have already sounded in shoot() and rainBolts(), so on a hit she adds a
        // sound for the down attack alone.
        playEffect(getCurrentSegmentName() == "attackThree" ? "audio/heroOneAttack1.mp3" : "audio/heroOneAttack0.mp3");
    } else if (isIn(StatusDownAttack)) {
        playEffect("audio/heroTwoAttackSound_1.mp3");
    }
}

}  // namespace zeko
