/*
 * Sets up the tutorial's boss with fixed vitals, attack and defence, then drives him tick by tick:
 * first the rage clock, then the base class's status work, then his movement. His attack event
 * strikes the one stored target directly. The script starts his rage through enrage(), and die()
 * fades out the enemies together with his own body.
 */
#include "tutorial/TeachBossArmature.h"

#include "actors/HeroArmature.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Armature.h"
#include "fight/FightScene.h"
#include "foes/BossArmature.h"
#include "tutorial/TeachHeroArmature.h"
#include "tutorial/TutorialStep.h"

namespace zeko {
namespace {

constexpr int kLife = 9999999;
constexpr int kAttack = 84564;
constexpr int kDefense = 100;

}  // namespace

TeachBossArmature* TeachBossArmature::createBoss(FightScene* scene, Vec2 position) {
    auto* boss = make<TeachBossArmature>();
    if (!boss->initBoss(scene, BossArmature::SwordDemon, 1, position)) return nullptr;
    boss->targetHero_ = scene->getHero();
    // prey() returns this one target, so the choice made here holds for the boss's whole life.
    if (scene->getGameMode() == GameModeTeach) boss->targetHero_ = scene->getTeachHero();
    boss->initVitals(kLife);
    boss->setAttackValue(kAttack);
    boss->setPDefenseValue(kDefense);
    boss->setSDefenseValue(kDefense);
    boss->addGroundShadow();
    return boss;
}

void TeachBossArmature::checkStatus(float dt) {
    // From the farewell step on he stands still, so the closing talk is not disturbed by his
    // movement.
    if (getFightScene()->getTeachID() >= tutorial::kFarewell || isIn(StatusDead)) return;
    if (isRaging()) tickRage(forcedStatusTime_, dt, 1);
    ActorBase::checkStatus(dt);
    move(dt);
}

void TeachBossArmature::enrage() {
    setStatus(StatusSkillShow);
    setIsForcedStatus(true);
    runAction(act::scaleTo(kResizeTime, kRageScale));
}

void TeachBossArmature::onAttackEvent() {
    if (!checkAttackActor(0)) return;
    hitDirectly(*targetHero_);
    shakeGround();
}

void TeachBossArmature::die() {
    setCurrentSegment("byAttack");
    FightScene& scene = *getFightScene();
    scene.setWaveID(1);
    scene.setHeroKillEnemyCount(scene.getHeroKillEnemyCount() + 1);
    for (ActorBase* actor : scene.findActors<ActorBase>()) {
        if (!actor->isEnemy()) continue;
        if (Node* body = actor->getActorArmature()) body->runAction(act::fadeOut(kFadeOutTime));
        // Removal waits as long as the fade, so an enemy is out of sight before its node goes.
        actor->runAction(act::after(kFadeOutTime, [actor] { actor->postRemoval(); }));
    }
    getActorArmature()->runAction(act::fadeOut(kFadeOutTime));
}

}  // namespace zeko
