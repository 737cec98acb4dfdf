/*
 * Advances the fight by one frame. checkUpdate first ticks the actors and the clocks, then goes on
 * to what needs the player in control, such as potions, the rules of the mode, touch timers and
 * the combo. An open tip, locked controls or teaching stop it halfway, and an open tip also holds
 * the actors and the game time. Actors are visited through forEachActor, which works on a copy of
 * the roster, as a tick may add or remove some.
 */
#include "actors/HeroArmature.h"
#include "actors/NextStageEnterArmature.h"
#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "engine/scene/Prefetch.h"
#include "fight/AttackPad.h"
#include "fight/BuffBar.h"
#include "fight/ClearSkill.h"
#include "fight/FightRules.h"
#include "fight/FightScene.h"
#include "fight/SkillButton.h"
#include "fight/StageEvents.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "foes/ObstacleArmature.h"
#include "foes/ZEKO2_XJ.h"

namespace zeko {
namespace {

/// With a foe this close the player needs no arrow.
constexpr float kNearFoeDistance = 640;
constexpr Vec2 kSignAboveHero{0, 240};

constexpr float kVoiceRange = 480;
constexpr float kVoiceRest = 30;

/// Last child first. An actor added on the way waits for the next tick, and one removed on the way is left out.
template <class Actor = ActorBase, class Visitor>
void forEachActor(const Node* layer, ActorRoster& roster, Visitor visit) {
    // The copy holds references, so an actor that leaves its layer during the loop is not
    // destroyed before its turn; the parent check below then skips it.
    const auto& found = roster.of(layer);
    const std::vector<RefPtr<ActorBase>> actors(found.begin(), found.end());
    // Each tick reads all over the actor, and the actors lie apart: asked for together, they come in at once.
    if (FrameCaches::areCold()) {
        for (const ActorBase* each : actors) prefetchBytes(each, sizeof(ActorBase));
    }
    for (ActorBase* each : actors) {
        auto* actor = dynamic_cast<Actor*>(each);
        if (actor && actor->getParent() == layer) visit(*actor);
    }
}

}  // namespace

void FightScene::checkUpdate(float dt) {
    checkActorStatus(dt);
    updateGameTime(dt);
    updateDarkness(dt);
    // The frame is credited to the steered hero alone; setGameStatus reports the sums when the
    // fight is won or lost.
    heroFightTimes_[Hero_->getActorType()] += dt;
    if (IsShowTip_ || !IsCanControl_ || IsTeaching_) return;

    if (clearSkill_->isCooling()) {
        clearSkill_->coolDown(dt);
    } else {
        checkStartDialogue();
    }
    updatePotionTimers(dt);
    if (!IsTouchRight_) attackPad_->fadeIn(dt);
    // A false answer from checkMode ends the tick here, before the touch timers and the combo.
    // Once the exit is there, checkMode is no longer asked.
    if (gameStatus_ == GameStatusRunning && !NextStageEnterArmature_ && !checkMode(dt)) return;
    updateTouchTimers(dt);
    updateCombo(dt);
}

void FightScene::checkActorStatus(float dt) {
    if (IsShowTip_) return;
    for (const auto& buttons : skillButtons_) {
        for (SkillButton* button : buttons) button->checkCoolTime(dt);
    }
    const auto tick = [dt](ActorBase& actor) { actor.checkStatus(dt); };
    tickActorLayer(dt);
    forEachActor(getRoadBgLayer(), rosters_.roadBg, tick);
    forEachActor<ObstacleArmature>(getCollisionLayer(), rosters_.collision,
                                   [this](ObstacleArmature& block) { block.checkStatus(this); });
    forEachActor(getGoodsLayer(), rosters_.goods, tick);
    forEachActor(getEffectLayer(), rosters_.effect, tick);
    MapLayer_->CheckUpdate(this, dt);
    updateZoom(dt);
}

/// Ticks the actors and, while no foe is near, points the sign at a distant one or at the exit.
void FightScene::tickActorLayer(float dt) {
    bool isFoeNear = false;
    const Node* target = nullptr;
    forEachActor(getActorLayer(), rosters_.actors, [&](ActorBase& actor) {
        if (!actor.isFoe()) {
            // The exit wins in either order: a visited non-foe puts it in place of a foe, and a
            // foe only fills an empty target.
            if (NextStageEnterArmature_) target = NextStageEnterArmature_;
        } else if (actor.getHPValue() > 0 && actor.isVisible() &&
                   actor.getPosition().distance(Hero_->getPosition()) < kNearFoeDistance) {
            isFoeNear = true;
        } else if (!target) {
            target = &actor;
        }
        actor.checkStatus(dt);
    });

    if (isFoeNear || !target) {
        foundEnemySign_->setPosition(kSignParking);
        return;
    }
    foundEnemySign_->setPosition(Hero_->getPosition() + kSignAboveHero);
    // The angle is measured from the sign, so the sign must have been moved first.
    foundEnemySign_->setRotation(fight::getControlAngle(foundEnemySign_->getPosition(), target->getPosition()));
}

void FightScene::updateGameTime(float dt) {
    auto* util = CommonUtil::getInstance();
    // This clock also runs during tips and outside the running state; GameTime_ below does not.
    util->setNowUsedGameTime(util->getNowUsedGameTime() + dt);
    if (IsShowTip_ || gameStatus_ != GameStatusRunning) return;

    GameTime_ += dt;
    if (GameMode_ == GameModeNormal) updateVoiceLines(dt);
    if (IsCanControl_) updateTraps(dt);
    buffBar_->update(dt);
}

void FightScene::updateVoiceLines(float dt) {
    // Zero means a foe may speak. Speaking sets 1 and the count climbs to 30, so the next line
    // comes about 29 seconds later at the earliest. With no foe in range it stays at zero.
    if (saySoundTime_ == 0) {
        const auto actors = findActors<ActorBase>();
        const auto speaker = std::ranges::find_if(actors, [this](const ActorBase* actor) {
            return actor->isFoe() && std::abs(actor->getPositionX() - Hero_->getPositionX()) < kVoiceRange;
        });
        if (speaker == actors.end()) return;
        const char* kind = (*speaker)->isEnemy() ? "enemy" : "boss";
        playEffect(fmt::format("audio/{}SaySound_{}.mp3", kind, (*speaker)->getActorType()));
        saySoundTime_ = 1;
    }
    saySoundTime_ += dt;
    if (saySoundTime_ >= kVoiceRest) saySoundTime_ = 0;
}

void FightScene::updateTraps(float dt) {
    for (KZMapXJ* point : MapLayer_->getXJVector()) {
        point->setNowTime(point->getNowTime() + dt);
        if (point->getNowTime() < point->getAttackTime()) continue;
        // Back to zero, not down by the attack time, so the overshoot is dropped: with an attack
        // time of 2, a timer at 2.02 restarts at 0, not 0.02. However long the frame, a point sets
        // off one trap at most.
        point->setNowTime(0);
        auto* trap = ZEKO2_XJ::createZEKO2_XJ(this, point->getActorType(), point->getStartPoint(),
                                              point->getHurtValue(), point->getHurtPercent());
        if (trap) getActorLayer()->addChild(trap);
    }
}

void FightScene::checkStartDialogue() {
    if (!isShowStartDialogue_ || GameMode_ != GameModeNormal || SceneID_ != 0 || !Hero_->getIsLineIntersect()) return;
    // Cleared before the talk starts, as this check comes round again on later ticks and the talk
    // must open only once.
    isShowStartDialogue_ = false;
    playTalk(StageID_ + 1, story::kOpeningEvent, keepAlive(this, [this] { events_->afterOpeningTalk(); }));
}

}  // namespace zeko
