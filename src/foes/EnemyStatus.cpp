/*
 * Moves an enemy from its entrance through running, flight and attack to its death. setStatus is
 * the hub: it asks admits, stores the status, sets the pose and then starts what the status
 * brings. Animation listeners feed it: the end of the entrance effect releases the enemy, an
 * attack event strikes through doAttack, and the end of the attack clip returns it to
 * StatusWaiting. StatusDead leads through die to the rewards, the gold and the fading body, whose
 * last step takes the enemy from its parent.
 */
#include "actors/HeroArmature.h"
#include "actors/HitEffects.h"
#include "actors/Targeting.h"
#include "app/MusicManager.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "fight/FightScene.h"
#include "foes/Ballistics.h"
#include "foes/EnemyArmature.h"
#include "foes/EnemyBars.h"
#include "foes/KillRewards.h"
#include "foes/Loot.h"

namespace zeko {
namespace {

constexpr float kFadeOutTime = 0.5f;

void releaseSoul(Node& layer, Vec2 position, int zOrder) {
    auto* soul = Armature::createPlaying("ZEKO-DeadGuiHun");
    soul->setPosition(position);
    layer.addChild(soul, zOrder);
    // Rises 50, hangs for a second, then rises 100 more as it fades: 4 seconds in all.
    soul->runAction(act::sequence(act::moveBy(0.5f, {0, 50}), act::delay(1),
                                  act::spawn(act::fadeOut(2.5f), act::moveBy(2.5f, {0, 100})), act::removeSelf()));
}

}  // namespace

void EnemyArmature::initEventListener() {
    if (Armature* armature = getActorArmature()) {
        armature->setMovementListener([this](MovementEvent event, const std::string&) {
            if (event == MovementEvent::Complete) onAnimationEnd();
        });
        armature->setEventListener([this](const std::string& event) { onAnimationEvent(event); });
    } else {
        getActorSpine()->setCompleteListener([this](const std::string&) { onAnimationEnd(); });
        getActorSpine()->setEventListener([this](const std::string& event) {
            // A skeleton's event is dropped while the fight is paused, so it sets off no strike
            // then.
            if (!getFightScene()->isPaused()) onAnimationEvent(event);
        });
    }

    enterEffect_->setMovementListener([this](MovementEvent event, const std::string&) {
        if (event != MovementEvent::Complete) return;
        enterEffect_->setVisible(false);
        // The body must be visible before setStatus below, or admits would refuse the change and
        // the enemy would stay in its entrance.
        body_->setVisible(true);
        bars_->setVisible(true);
        setStatus(StatusWaiting);
    });
}

bool EnemyArmature::isTargetGone() const {
    return isIn(StatusAttack) && getAttackActor() && isBeyondAttack(*getAttackActor());
}

void EnemyArmature::onAnimationEnd() {
    // The running pose also completes during the charge; the name check keeps that from ending the
    // attack early.
    if (isTargetGone() || (isIn(StatusAttack) && getCurrentSegmentName() == "attack")) setStatus(StatusWaiting);
}

void EnemyArmature::onAnimationEvent(const std::string& event) {
    if (isTargetGone()) {
        setAttackActor(nullptr);
        setStatus(StatusWaiting);
    } else if (event == "attack") {
        doAttack();
        // Comes after the strike, because doAttack may engage anew and set another pace.
        body_->setTimeScale(1);
    }
}

// Only the end of its entrance effect, which shows the body, lets an entering enemy go on.
bool EnemyArmature::admits(ActorStatusEnum status) const {
    return status == StatusReset || (!isIn(StatusDead) && body_->isVisible());
}

void EnemyArmature::setStatus(ActorStatusEnum status) {
    if (!admits(status)) return;
    if ((status == StatusWaiting || status == StatusRunning) && isHeldByBuff()) status = StatusStunned;
    storeStatus(status);
    playPose();

    switch (status) {
        case StatusReset: return enter();
        // StatusWaiting passes straight on to running or falling within this call. Clearing the
        // sideways speed first makes the fall go straight down.
        case StatusWaiting: setVx(0); return setStatus(getIsLineIntersect() ? StatusRunning : StatusLand);
        // An attack broken off during its charge comes back through here, so the gauge is put away
        // here.
        case StatusRunning: setIsBySkillHurt(false); return bars_->hideCharge();
        // A jump starts its flight where the enemy stands: measured from where its last flight began, it would
        // snap back there on its first step.
        case StatusJump: return restartFlight(kFoeJumpSpeed, getVx());
        case StatusLand:
        case StatusStunned: return restartFlight(0, getVx());
        case StatusAttack: return bars_->startCharge();
        case StatusDead: return die();
        default: return;
    }
}

// An attack keeps the running pose until its charge is full.
void EnemyArmature::playPose() {
    if (isIn(StatusReset, StatusWaiting, StatusRunning)) {
        setCurrentSegment(getActorArmature() ? "run" : "running", true);
    } else if (isIn(StatusJump, StatusLand, StatusByAttack, StatusDead, StatusBlow, StatusStunned)) {
        setCurrentSegment("byAttack", true);
    }
}

void EnemyArmature::enter() {
    // A hidden body shuts admits to all but StatusReset, and checkStatus leaves the enemy alone
    // until the effect ends.
    body_->setVisible(false);
    bars_->setVisible(false);
    enterEffect_->setVisible(true);
    enterEffect_->playWithIndex(0);
}

void EnemyArmature::die() {
    // Once dead, admits refuses everything but StatusReset, so a second StatusDead cannot reward
    // the same death again.
    if (getFightScene()->getGameMode() != GameModeTeach) reward();
    getFightScene()->getHero()->updateFightSceneMsg();
    playEffect("audio/enemyDeath.mp3");
    EnemyLoot(*this).dropGold();
    showDeath();
}

void EnemyArmature::reward() {
    FightScene& scene = *getFightScene();
    advanceEnemyTasks(getActorType());
    if (!isSpecial()) playEffect(fmt::format("audio/enemyDeadSound_{}.mp3", getActorType()));

    scene.setHeroKillEnemyCount(scene.getHeroKillEnemyCount() + 1);
    scene.getHero()->setKillEnemyValue(scene.getHero()->getKillEnemyValue() + 1);
    if (isSpecial() && isTaskMode(scene.getGameMode())) {
        scene.setTaskStageMainEnemyCount(scene.getTaskStageMainEnemyCount() - 1);
    }
    shareExperience(scene, enemyExperience(scene), EnemyData_->getLevel());
}

void EnemyArmature::showDeath() {
    // These effects go on the layer, not on the enemy, which is removed after half a second while
    // the soul lasts four.
    Node& layer = *getFightScene()->getEffectLayer();
    const Vec2 middle = getPosition() + Vec2(0, getActorSize().height / 2);
    playOnce("ZEKO-ByAttack-0027", layer, middle, getLocalZOrder());
    releaseSoul(layer, middle, getLocalZOrder());
    if (auto* dust = addParticles("particle/enemyDeadParticle.plist", layer, middle)) {
        dust->setPositionType(ParticleSystem::PositionType::Grouped);
    }
    body_->runAction(act::sequence(act::fadeOut(kFadeOutTime), act::call([this] { removeFromParent(); })));
}

}  // namespace zeko
