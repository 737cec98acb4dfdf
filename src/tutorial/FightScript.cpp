/*
 * Runs a fight as numbered steps, with the current number kept in the scene's TeachID. A timer
 * hands that number to watchStep on each tick; a rule there or in enterStep calls updateTeach when
 * the step is to end, which arms a one-shot timer. When that fires, the old step's tip and pointer
 * go, the number rises by one and enterStep sets up the new step. The remaining methods are
 * stagecraft for the derived scripts: delayed calls, a quake, camera pans and scripted leaps.
 */
#include "tutorial/FightScript.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "fight/FightScene.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "foes/EnemyArmature.h"
#include "tutorial/SpeechPanel.h"
#include "tutorial/TeachHeroArmature.h"

namespace zeko {

FightScript::FightScript(FightScene& scene) : scene_(scene) {
    scene_.schedule("checkAutoTeachActor", FightScene::kTickInterval, [this](float dt) { checkAutoTeachActor(dt); });
}

void FightScript::start() {
    updateTeach(FightScene::kTickInterval, Controls::Release);
}

void FightScript::updateTeach(float delay, Controls controls) {
    IsUpdateTeaching_ = true;
    IsResetOptTouch_ = controls == Controls::Release;
    scene_.scheduleOnce("updateTeachThread", delay, [this] { updateTeachThread(); });
}

void FightScript::updateTeachThread() {
    scene_.removeChildByName(speech::kTipName);
    scene_.removeChildByName(kStepPointerName);
    if (IsResetOptTouch_) scene_.releaseControls();
    // Both flags are cleared before enterStep runs, because enterStep may itself ask for the
    // following step. The number moves on from whatever it holds: a rule that has set it to 1 by
    // hand is followed by step 2.
    IsUpdateTeaching_ = false;
    isPauseAutoTeach_ = false;
    scene_.setTeachID(scene_.getTeachID() + 1);
    enterStep(scene_.getTeachID());
}

void FightScript::checkAutoTeachActor(float dt) {
    if (!scene_.getIsShowTip() && !isPauseAutoTeach_) watchStep(scene_.getTeachID(), dt);
}

// Not tied to the current step: the action still runs if the script has moved on by then.
void FightScript::after(float seconds, std::function<void()> action) {
    scene_.runAction(act::after(seconds, std::move(action)));
}

HeroArmature& FightScript::hero() const {
    return *scene_.getHero();
}

EnemyArmature* FightScript::createAutoTeachEnemy(Vec2 position) {
    constexpr int kMushroom = 0;
    constexpr float kGlobalZ = 1000;
    constexpr int kTag = 999;
    auto* enemy = EnemyArmature::createEnemy(&scene_, kMushroom, 1, position, false, false);
    if (!enemy) return nullptr;
    enemy->setGlobalZOrder(kGlobalZ);
    enemy->setTag(kTag);
    enemy->setMissValue(0);
    scene_.getActorLayer()->addChild(enemy);
    return enemy;
}

void FightScript::shakeMap(std::function<void()> done) {
    constexpr int kJolts = 8;
    constexpr float kJoltSeconds = 0.1f;
    const Vec2 jolt(0, -16 * scene_.getMapShowScale());
    scene_.getMapLayer()->runAction(act::sequence(
        act::repeat(act::sequence(act::moveBy(kJoltSeconds, jolt), act::moveBy(kJoltSeconds, -jolt)), kJolts),
        act::call([done = std::move(done)] {
            if (done) done();
        })));
}

bool FightScript::panCamera(float targetX, float speed, float dt) {
    Vec2 offset = scene_.getOffsetPoint();
    // From -100 towards 0 at speed 560, a tick of 0.1 s gives -44. Once the target is within reach
    // clamp returns it unchanged, so the exact comparison below holds.
    offset.x = std::clamp(targetX, offset.x - speed * dt, offset.x + speed * dt);
    scene_.setOffsetPoint(offset);
    return offset.x == targetX;
}

bool FightScript::leapAndDive() {
    constexpr int kLeaps = 4;
    TeachHeroArmature& actor = *scene_.getTeachHero();
    if (actor.getLeapIndex() >= kLeaps) {
        actor.setStatus(ActorBase::StatusJumpDownAttack);
        return true;
    }
    if (!actor.isIn(ActorBase::StatusLeap)) {
        actor.setDir(opposite(actor.getDir()));
        actor.setStatus(ActorBase::StatusLeap);
    }
    return false;
}

}  // namespace zeko
