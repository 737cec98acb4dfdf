/*
 * Runs the status machine that bosses share: set-up from the data row, movement by the tick, and
 * the change between walking and attacking. A subclass calls initBoss first, as the rest needs the
 * row and the armature it loads. While running, a boss turns to prey, then starts an attack or
 * takes a step. The animation reports back through the listeners, striking on its event and going
 * to StatusWaiting on completion. The rage flag picks the second attack and its reach.
 */
#include "foes/BossBase.h"

#include "actors/Targeting.h"
#include "app/MusicManager.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Armature.h"
#include "fight/FightScene.h"
#include "foes/Ballistics.h"
#include "tutorial/TutorialStep.h"

namespace zeko {
namespace {

constexpr int kBaseZOrder = 9900;
constexpr float kShadowScale = 1.25f;
constexpr float kNoticeDistance = 300;
constexpr float kLaterRageTime = 10;

}  // namespace

bool BossBase::initBoss(FightScene* scene, int bossType, int level, Vec2 position) {
    // Indexed by boss type, calm reach first and raging reach second: type 1 strikes from 320 when
    // calm and from 960 in rage.
    static constexpr Reach kReaches[] = {{480, 320}, {320, 960}, {320, 480}, {480, 480}, {360, 480}, {520, 720}};

    if (bossType < 0 || bossType >= std::ssize(kReaches)) {
        logError("There is no boss {}", bossType);
        return false;
    }
    setActorType(bossType);
    setFightScene(scene);
    // Placed before it has a body: the first move after it is added puts its body, z-order and shadow in step.
    setPosition(position);
    BossData_ = BossDataTable::getBossDataByLevel(bossType, level);
    if (!BossData_) {
        logError("There is no boss {} at level {}", bossType, level);
        return false;
    }
    AttackRange_ = kReaches[bossType];

    initActorArmature(BossData_->getArmatureName());
    initEventListener();
    setActorSize(BossData_->getActorSize());
    // Comes last: StatusWaiting moves straight on to running or falling, which plays a segment on
    // the armature.
    setStatus(StatusWaiting);
    return true;
}

void BossBase::initVitals(int hp) {
    setHPValue(hp);
    setTempHPValue(hp);
    setMPValue(BossData_->getMPValue());
    setTempMPValue(BossData_->getMPValue());
    setMoveSpanValue(static_cast<float>(BossData_->getMoveSpeedValue()));
    setCollisionAnchorPoint({0.5f, 0});
    setIsCheckCollisionMapRect(false);
    setHitValue(static_cast<float>(BossData_->getHitValue()));
    setMissValue(static_cast<float>(BossData_->getMissValue()));
}

void BossBase::addGroundShadow() {
    setBaseZOrder(kBaseZOrder);
    addButtonShadow({}, kShadowScale);
}

void BossBase::initEventListener() {
    getActorArmature()->setMovementListener([this](MovementEvent event, const std::string& movement) {
        const bool isAttack = movement == "attack" || movement == "attack1";
        // Either attack ends here, and waiting leads back into the walk. After death setStatus
        // drops the call.
        if (event == MovementEvent::Complete && isAttack) setStatus(StatusWaiting);
    });
    getActorArmature()->setEventListener([this](const std::string& event) {
        if (event == "attack") onAttackEvent();
    });
}

void BossBase::setStatus(ActorStatusEnum status) {
    if (isIn(StatusDead) || (isRaging() && status == StatusByAttack)) return;
    // Stored before the switch, so the nested calls and die already see the new status. A second
    // StatusDead stops at the check above, which is why die runs once.
    storeStatus(status);
    switch (status) {
        case StatusReset: return setStatus(StatusWaiting);
        // Waiting is only passed through: the speed is cleared, then the floor decides between
        // running and a straight fall. The inner call is virtual, so a subclass judges the next
        // status as well.
        case StatusWaiting: setVx(0); return setStatus(getIsLineIntersect() ? StatusRunning : StatusLand);
        case StatusRunning: setIsBySkillHurt(false); return setCurrentSegment("running");
        case StatusJump:
        case StatusLand:
            restartFlight(status == StatusJump ? kFoeJumpSpeed : 0, getVx());
            return setCurrentSegment("running");
        case StatusAttack: return setCurrentSegment("attack");
        case StatusSkillShow: return setCurrentSegment("attack1");
        case StatusByAttack:
        case StatusBlow: return setCurrentSegment("byAttack");
        case StatusDead: return die();
        default: return;
    }
}

bool BossBase::showHurtLife(Hit hit) {
    playEffect(fmt::format("audio/bossSound_{}.mp3", BossData_->getID()));
    return ActorBase::showHurtLife(std::move(hit));
}

bool BossBase::tickRage(float& rageTime, float dt, float calmScale) {
    rageTime -= dt;
    if (rageTime > 0) return false;
    rageTime = kLaterRageTime;
    // Cleared before StatusWaiting is asked for: a subclass may turn that into StatusByAttack,
    // which a raging boss would ignore.
    setIsForcedStatus(false);
    runAction(act::scaleTo(kResizeTime, calmScale));
    setStatus(StatusWaiting);
    return true;
}

void BossBase::move(float dt) {
    if (isIn(StatusRunning)) {
        run(dt);
    } else if (isIn(StatusJump, StatusLand, StatusBlow)) {
        flyUntilLanded(*this, dt);
    } else if (isIn(StatusAttack, StatusSkillShow)) {
        checkFindActor();
    }
}

void BossBase::run(float dt) {
    const GameMode mode = getFightScene()->getGameMode();
    // The sword demon treads on the spot until the father has charged through him.
    if (mode == GameModeTeach && getFightScene()->getTeachID() <= tutorial::kFatherAttacks) return;
    // The border turns the boss only when no prey is close; otherwise it keeps facing the prey.
    if (!checkFindActor() && IsReachBorder()) setDir(opposite(getDir()));
    if (checkAttackActor(dt)) return;

    // A speed of 120 at a dt of 0.05 moves it 6 units. The floor is tested after the step.
    setPositionX(getPositionX() + signOf(getDir()) * getMoveSpanValue() * dt);
    if (getIsLineIntersect()) return;
    if (mode != GameModeMoku) return setStatus(StatusLand);

    // The bosses of a rush each keep to their own ledge: one that oversteps its end turns, and is back on it within
    // a step or two.
    setDir(opposite(getDir()));
}

bool BossBase::checkFindActor() {
    for (const ActorBase* target : prey()) {
        if (target->isIn(StatusDead)) continue;
        // The first match in the order of prey() wins, even if a later one is nearer.
        if (distanceAcross(*this, *target) >= kNoticeDistance || !isLevelWith(*this, *target)) continue;
        setDir(facingTowards(*this, *target));
        return true;
    }
    return false;
}

bool BossBase::checkAttackActor(float dt) {
    const float reach = isRaging() ? AttackRange_.raging : AttackRange_.calm;
    for (ActorBase* target : prey()) {
        if (!mayAttack(*target) || distanceAcross(*this, *target) > reach || !isLevelWith(*this, *target)) continue;
        // With dt 0, as onAttackEvent calls it, the target chosen earlier stays. When no prey is
        // in reach it is forgotten below, whatever dt is.
        if (dt > 0) {
            setAttackActor(target);
            setStatus(isRaging() ? StatusSkillShow : StatusAttack);
            setDir(facingTowards(*this, *target));
        }
        return true;
    }
    setAttackActor(nullptr);
    return false;
}

void BossBase::hitDirectly(ActorBase& target) {
    target.showHurtLife(blowFrom(*this, "0031"));
}

void BossBase::shakeGround() {
    doVerticalVibratingScreen(10.5f, 2);
}

}  // namespace zeko
