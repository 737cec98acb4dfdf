/*
 * Runs a summoned beast as a set of states with a countdown. Each checkStatus call wears down the
 * time, looks for a foe and then moves the beast according to its status, along the ground or
 * through the air. checkAttackActor only starts an attack: the blow falls when the armature's
 * "attack" event reaches doAttack, and the end of the movement sends the beast running again. When
 * the time is up, StatusDead fades it out and removes it.
 */
#include "actors/ZhaoHuanShouArmature.h"

#include "actors/DamageRules.h"
#include "actors/HitEffects.h"
#include "actors/OverheadBar.h"
#include "app/MusicManager.h"
#include "data/ActorDataTable.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/LoadingBar.h"

namespace zeko {
namespace {

constexpr Size kBodySize{60, 80};
constexpr int kLife = 999999;
constexpr float kPatrolSpeed = 320;
constexpr float kPatrolDistance = 960;
constexpr float kSpeedUpFactor = 3;
constexpr float kJumpSpeed = 420;
constexpr float kReachBehind = 48;
constexpr int kKnockSpeed = 80;
constexpr float kTimeBarGap = 36;
constexpr int kAfterImageOpacity = 80;

// Whether the two bodies overlap in height, touching edges included. Sideways distance does not
// matter here.
bool areLevel(const ActorBase& one, const ActorBase& other) {
    return one.getPositionY() <= other.getPositionY() + other.getActorSize().height &&
           other.getPositionY() <= one.getPositionY() + one.getActorSize().height;
}

}  // namespace

ZhaoHuanShouArmature* ZhaoHuanShouArmature::createZhaoHuanShou(FightScene* scene, int type, ActorDataTable* actorData,
                                                               float seconds) {
    auto* beast = make<ZhaoHuanShouArmature>();
    beast->initBody(scene, type, kBodySize);
    beast->setTempHPValue(kLife);
    beast->setHPValue(kLife);
    // visibleHeroSideActors drops stealthy actors, so a foe that picks its victims from that list
    // overlooks the beast.
    beast->setIsStealth(true);
    beast->setShowTime(seconds);
    beast->setTempShowTime(seconds);
    beast->setMoveSpanValue(kPatrolSpeed);

    // The hero decides which of the two attack values the beast uses, and the hurt type has to
    // match that choice.
    const bool isPhysical = actorData->getHeroID() == kHeroOne;
    beast->ActorData_ = actorData;
    beast->setHitValue(actorData->getHitValue());
    beast->setMissValue(actorData->getMissValue());
    beast->setAttackValue(isPhysical ? actorData->getPAttackValue() : actorData->getSAttackValue());
    beast->setHurtType(isPhysical ? kPhysical : kSpecial);
    beast->setPDefenseValue(actorData->getPDefenseValue());
    beast->setSDefenseValue(actorData->getSDefenseValue());

    beast->initActorArmature(beast->armatureName());
    // The armature has to exist by now, since initEventListener hangs its listeners on it.
    // setStatus may pass straight on to StatusLand if the beast is not on a map line.
    beast->setStatus(StatusRunning);
    beast->initEventListener();
    if (type == 0) beast->setScale(1.25f);
    return beast;
}

std::string ZhaoHuanShouArmature::armatureName() const {
    return "ZEKO2-ZhaoHuanShou-" + std::to_string(getActorType());
}

void ZhaoHuanShouArmature::initEventListener() {
    TimeLoadingBar_ = OverheadBar::addTo(*this, getActorSize().height + kTimeBarGap);
    TimeLoadingBar_->getFill().setColor(colors::kBlack);
    TimeLoadingBar_->getFill().setOpacity(180);

    getActorArmature()->setMovementListener([this](MovementEvent event, const std::string& movement) {
        // A finished attack movement ends the attack; any other movement that completes does so
        // only if the target is dead.
        if (event == MovementEvent::Complete && isIn(StatusAttack) && (movement == "attack" || isTargetDead())) {
            setStatus(StatusRunning);
        }
    });
    getActorArmature()->setEventListener([this](const std::string& event) {
        // If the target died before the blow was due, the attack is dropped and the event strikes
        // nobody.
        if (isIn(StatusAttack) && isTargetDead()) {
            setStatus(StatusRunning);
        } else if (event == "attack") {
            doAttack();
        }
    });
}

bool ZhaoHuanShouArmature::isTargetDead() const {
    return getAttackActor() && getAttackActor()->isIn(StatusDead);
}

void ZhaoHuanShouArmature::setStatus(ActorStatusEnum status) {
    storeStatus(status);
    switch (status) {
        case StatusWaiting:
        case StatusRunning:
            setCurrentSegment(status == StatusRunning ? "run" : "wait");
            // The nested call replaces the status just stored, so a beast without ground under it
            // falls instead of running or waiting on air.
            if (!getIsLineIntersect()) setStatus(StatusLand);
            break;
        case StatusJump:
        case StatusLand:
            setCurrentSegment("wait");
            // A jump starts upwards at 420, a fall from rest.
            restartFlight(status == StatusJump ? kJumpSpeed : 0);
            break;
        case StatusAttack: setCurrentSegment("attack"); break;
        case StatusBlow: setCurrentSegment("wait"); break;
        case StatusDead:
            setCurrentSegment("wait");
            // The node stays for the half second of the fade. Meanwhile checkStatus returns at
            // once for a dead beast, so nothing moves it or starts the fade anew.
            getActorArmature()->runAction(act::sequence(act::fadeOut(0.5f), act::call([this] { removeFromParent(); })));
            break;
        default: break;
    }
}

void ZhaoHuanShouArmature::checkStatus(float dt) {
    if (isIn(StatusDead)) return;
    ActorBase::checkStatus(dt);
    // A beast granted 0 seconds or less skips the countdown and does not run out of time here.
    if (ShowTime_ > 0) {
        ShowTime_ -= dt;
        if (ShowTime_ <= 0) setStatus(StatusDead);
        // With 10 seconds granted and 2.5 left the bar shows 25 percent.
        TimeLoadingBar_->setPercent(ShowTime_ / TempShowTime_ * 100);
    }
    checkAttackActor();
    if (isAfterImageDue(dt)) createWarriorsActor();

    if (isIn(StatusRunning)) {
        run(getMoveSpanValue() * dt);
    } else if (isIn(StatusWaiting)) {
        if (!getIsLineIntersect()) setStatus(StatusLand);
    } else if (isIn(StatusJump, StatusLand, StatusBlow, StatusStunned)) {
        advanceFlight(dt, kDefaultSpanX, kDefaultSpanY);
        // Ground counts only when the beast is not rising, otherwise a jump would end on the line
        // it started from.
        if (getIsLineIntersect() && getVy() <= 0) {
            setStatus(StatusRunning);
        } else if (hasReachedApex()) {
            setStatus(StatusLand);
        }
    }
}

void ZhaoHuanShouArmature::run(float step) {
    setPositionX(getPositionX() + signOf(getDir()) * step);
    if (!getIsLineIntersect()) setStatus(StatusLand);
    // Distance is counted on patrol alone. At the starting speed of 320 the beast turns round
    // after 960 points, or three seconds; while it has a target, checkAttackActor sets its
    // direction.
    if (RunStatus_ != RunStatus::RunStatusPatrol) return;
    RunDistance_ += step;
    if (RunDistance_ < kPatrolDistance) return;
    RunDistance_ = 0;
    setDir(opposite(getDir()));
}

void ZhaoHuanShouArmature::checkAttackActor() {
    // Looking for foes only while running keeps an attack or a flight from being interrupted or
    // restarted.
    if (!isIn(StatusRunning)) return;
    const auto foes = livingFoes();
    RunStatus_ = foes.empty() ? RunStatus::RunStatusPatrol : RunStatus::RunStatusTarget;
    if (foes.empty()) return;

    // Speed and animation share one factor, so the legs keep up with the ground. Both are set only
    // while there are foes and keep their last values on a later patrol.
    const float pace = hasBuff(Buff::SpeedUp) ? kSpeedUpFactor : 1;
    setMoveSpanValue(static_cast<float>(ActorData_->getMoveSpeedValue()) * pace);
    getActorArmature()->setTimeScale(pace);

    ActorBase& foe = *foes.front();
    // A foe at another height is not turned towards; the beast runs on the way it faces.
    if (!areLevel(*this, foe)) return;
    setDir(getPositionX() > foe.getPositionX() ? kFacingLeft : kFacingRight);
    if (!touches(foe)) return;
    setAttackActor(&foe);
    setStatus(StatusAttack);
}

void ZhaoHuanShouArmature::doAttack() {
    for (ActorBase* foe : livingFoes()) {
        // Positive in front of the beast and negative behind it. Facing left at x 500, a foe at
        // 530 gives -30 and can still be hit, while one at 560 gives -60 and is passed over.
        const float ahead = (foe->getPositionX() - getPositionX()) * signOf(getDir());
        if (ahead < -kReachBehind || !touches(*foe)) continue;
        // The blow strikes every living foe within reach, not just the one that started the
        // attack.
        foe->showHurtLife(
            {.attacker = this, .dir = opposite(getDir()), .attack = getAttackValue(), .hitEffect = "0010"});
        foe->setBlow(getDir(), kKnockSpeed, kKnockSpeed);
    }
    playEffect("audio/heroTwoAttackHurtSound.mp3");
    // With no target set, isTargetDead is false, so the attack movement plays to its end before
    // the beast runs on.
    setAttackActor(nullptr);
    setIsForcedStatus(false);
    setForcedTime(0);
}

void ZhaoHuanShouArmature::createWarriorsActor() {
    auto* copy = Armature::create(armatureName());
    copy->play(getCurrentSegmentName());
    // The copy is frozen at the moment the real armature has reached, so that the after-image
    // shows the same pose.
    copy->pauseAt(getActorArmature()->getTrackTime());
    fadeAsAfterImage(*copy, *getActorArmature(), *this, kAfterImageOpacity);
}

}  // namespace zeko
