/*
 * Runs one falling strike, first by the tick and then by its animation. checkStatus counts down
 * the delay, shows the armature and lowers it to the landing height, where it starts the "attack"
 * movement. From there the armature's listeners take over: the "attack" event hits the foes in
 * touch, and the end of the movement sets StatusDead.
 */
#include "effects/ClearEnemySkillArmature.h"

#include "actors/DamageRules.h"
#include "app/CommonUtil.h"
#include "engine/skeleton/Armature.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

constexpr float kFallSpeed = 880;
constexpr int kLastOrdinaryEnemy = 99;
constexpr int kKnockSpeedX = 240;

struct Impact {
    float poisonSeconds;
    float weaknessSeconds;
    float percentOfLife;
    int knockSpeedY;
};
// The third value is a percentage, not a fraction: of 10000 HP, 50 takes 5000 and 0.5 takes 50.
constexpr Impact kOnOrdinary{100, 10, 50, 320};
constexpr Impact kOnTough{5, 5, 0.5f, 240};

}  // namespace

ClearEnemySkillArmature* ClearEnemySkillArmature::createSkill(FightScene* scene, ActorBase* target, Vec2 landing,
                                                              float delay) {
    auto* skill = make<ClearEnemySkillArmature>();
    skill->setFightScene(scene);
    skill->setAttackActor(target);
    skill->landingPoint_ = landing;
    skill->delayTime_ = delay;

    skill->initActorArmature("ZEKO-XianJing-2");
    skill->getActorArmature()->setVisible(false);
    skill->setStatus(StatusWaiting);
    skill->setCurrentSegment("run");
    skill->setActorSize({64, 64});
    skill->setBaseZOrder(kStrikeZOrder);
    skill->setCollisionAnchorPoint({0.5f, 0});
    skill->setMapChecks(false);
    // The start is fixed here, one visible height above the target. A target that walks away
    // during the delay is not followed.
    skill->setPosition(target->getPosition() + Vec2(0, CommonUtil::getVisibleSize().height));
    skill->initEventListener();
    return skill;
}

void ClearEnemySkillArmature::initEventListener() {
    getActorArmature()->setEventListener([this](const std::string& event) {
        if (event != "attack" || isIn(StatusDead)) return;
        for (ActorBase* actor : getFightScene()->findActors<ActorBase>()) {
            if (actor->isFoe() && touches(*actor)) strike(*actor);
        }
    });
    getActorArmature()->setMovementListener([this](MovementEvent event, const std::string& movement) {
        if (event == MovementEvent::Complete && movement == "attack") setStatus(StatusDead);
    });
}

void ClearEnemySkillArmature::checkStatus(float dt) {
    if (isIn(StatusWaiting)) {
        const ActorBase* target = getAttackActor();
        // The target matters only during the delay. Once the strike is falling it goes on even if
        // the target dies, since it hits whatever foe it touches.
        if (!target || target->getHPValue() <= 0 || !target->getParent()) return setStatus(StatusDead);
        delayTime_ -= dt;
        if (delayTime_ > 0) return;
        getActorArmature()->setVisible(true);
        setStatus(StatusRunning);
    } else if (isIn(StatusRunning)) {
        // The last step may carry it a little below the landing point: at a tick of 1/60 second a
        // step is about 14.7 points.
        setPositionY(getPositionY() - kFallSpeed * dt);
        if (getPositionY() >= landingPoint_.y) return;
        setStatus(StatusAttack);
        setCurrentSegment("attack");
        doScaleMapScreen(1.025f, 2);
    }
}

void ClearEnemySkillArmature::strike(ActorBase& foe) {
    // Both conditions are needed for the heavy impact; a foe that is not isEnemy() gets the light
    // one whatever its type number.
    const Impact& impact = foe.isEnemy() && foe.getActorType() <= kLastOrdinaryEnemy ? kOnOrdinary : kOnTough;
    // It has to be a named local: it then lives to the end of the function and so spans
    // showHurtLife, whereas an unnamed temporary would be gone before the next statement.
    const ArmourBreak armourBreak(foe);
    foe.addFuShiBuff(impact.poisonSeconds);
    foe.addShuaiRuoBuff(impact.weaknessSeconds);
    foe.showHurtLife({.attacker = this,
                      .dir = getDir(),
                      .numberStyle = NumberStyle::Enemy,
                      .attack = percentOf(foe.getTempHPValue(), impact.percentOfLife),
                      .hitEffect = "0021",
                      .fixed = true});
    foe.setBlow(CommonUtil::getRand(kFacingLeft, kFacingRight), kKnockSpeedX, impact.knockSpeedY);
}

}  // namespace zeko
