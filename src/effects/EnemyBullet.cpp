/*
 * Moves the enemies' shots and settles what they hit. The factories share createBulletAttr and
 * differ in the path they add. Each tick, checkStatus advances a lob or a straight shot and lets
 * it hit the first target it touches, while a twining shot stays in place. Shots drawn by an
 * armature can also strike through its "attack" event, and end when a movement completes.
 */
#include "effects/EnemyBullet.h"

#include "actors/Targeting.h"
#include "engine/skeleton/Armature.h"
#include "fight/FightScene.h"
#include "fight/map/KZObjectTMXLayer.h"

namespace zeko {
namespace {

using enum EnemyBullet::BulletType;

constexpr float kLobHeight = 120;
constexpr float kBeelineStep = 5;  // points a tick
constexpr float kOffMapMargin = 200;
// A lob at a target far overhead curves upwards and never comes down.
constexpr float kSkyMargin = 1000;
constexpr Color3 kTrailColor{0, 255, 0};

bool isExposed(const ActorBase& actor) {
    return !isBeyondAttack(actor) && !actor.isIn(ActorBase::StatusReset);
}

}  // namespace

EnemyBullet* EnemyBullet::createParabolaBullet(const Shot& shot, Vec2 start, Vec2 target) {
    EnemyBullet* bullet = createBulletAttr(BulletParabola, shot, start);
    bullet->arc_ = Arc(start, target, kLobHeight);
    return bullet;
}

EnemyBullet* EnemyBullet::createBeelineBullet(const Shot& shot, Vec2 start, float angle) {
    EnemyBullet* bullet = createBulletAttr(BulletBeeline, shot, start);
    // The step is stored for a tick of normal length, and checkStatus scales it: a tick twice as
    // long moves the shot 10 points instead of 5.
    bullet->SpanPoint_ = getMoveSpanByAngle(angle, kBeelineStep);
    // The first step is flown at once so that the look already points along its path before the
    // first tick.
    bullet->flyTo(start + bullet->SpanPoint_);
    return bullet;
}

EnemyBullet* EnemyBullet::createTwiningBullet(const Shot& shot, Vec2 position, Size size) {
    return createBulletAttr(BulletTwining, shot, position, size);
}

EnemyBullet* EnemyBullet::createBulletAttr(BulletType type, const Shot& shot, Vec2 position, Size size) {
    auto* bullet = make<EnemyBullet>();
    bullet->BulletType_ = type;
    bullet->HurtValue_ = shot.hurtValue;
    bullet->HurtID_ = shot.hurtID;
    bullet->initBullet(shot.shooter, position, size);
    // Only an armature brings events. A twining shot needs one, since its hits come from nowhere
    // else; as a picture it would stand there until its shooter is gone.
    if (shot.animType == BulletAnimType::AnimSprite) {
        bullet->addPicture(shot.look);
    } else {
        bullet->initActorArmature(shot.look);
        bullet->initEventListener();
    }
    return bullet;
}

void EnemyBullet::initEventListener() {
    getActorArmature()->setMovementListener([this](MovementEvent event, const std::string&) {
        // Whichever movement completes ends the shot. This is also how the "dead" movement started
        // by a hit leads from StatusWaiting to StatusDead.
        if (event == MovementEvent::Complete) setStatus(StatusDead);
    });
    getActorArmature()->setEventListener([this](const std::string& event) {
        if (event == "attack" && !isIn(StatusDead)) strikeHeroes();
    });
}

void EnemyBullet::setBulletParticle(const std::string& particleFile) {
    if (Node* trail = addTrail(particleFile)) trail->setColor(kTrailColor);
}

void EnemyBullet::setBlowValue(int blowX, int blowY) {
    blowX_ = blowX;
    blowY_ = blowY;
}

void EnemyBullet::checkStatus(float dt) {
    // StatusWaiting means that the shot has hit and is playing its "dead" movement; moving on now
    // would let it hit again.
    if (isIn(StatusDead, StatusWaiting)) return;
    // This stands before the test for twining shots, so they too end with their shooter.
    if (isShooterGone()) return setStatus(StatusDead);
    if (BulletType_ == BulletTwining) return;

    // A lob keeps its progress in arc_, which must be advanced exactly once a tick; a straight
    // shot works from its present position.
    const Vec2 next = BulletType_ == BulletParabola ? arc_.advance(dt)
                                                    : getPosition() + SpanPoint_ * (dt / FightScene::kTickInterval);
    if (isOutOfBounds(next)) return setStatus(StatusDead);
    flyTo(next);
    hitFirstTarget();
}

bool EnemyBullet::isOutOfBounds(Vec2 position) const {
    const Size map = getFightScene()->getMapLayer()->getMapSize();
    return position.x < -kOffMapMargin || position.x > map.width + kOffMapMargin || position.y < -kOffMapMargin ||
           position.y > map.height + kSkyMargin;
}

void EnemyBullet::hitFirstTarget() {
    for (ActorBase* target : heroSideActors(*getFightScene())) {
        if (!isExposed(*target) || target->getHPValue() <= 0 || !touches(*target)) continue;
        // The result is not asked for: the shot is used up by the contact even when the hit
        // reports that it did not land. Both ways out below return, so one shot hurts one target
        // at most.
        hit(*target);
        setPosition(target->getPosition());

        Armature* armature = getActorArmature();
        if (!armature) return setStatus(StatusDead);
        // flyTo has turned the armature along the path; the "dead" movement plays upright at the
        // target's position.
        armature->setRotation(0);
        armature->play("dead");
        return setStatus(StatusWaiting);
    }
}

void EnemyBullet::strikeHeroes() {
    for (ActorBase* target : heroSideActors(*getFightScene())) {
        // Unlike hitFirstTarget, this goes on after a hit, so one event can strike several heroes.
        // Others on the heroes' side are passed over.
        if (!target->isHero() || !isExposed(*target) || !touches(*target)) continue;
        const bool landed = hit(*target);
        doVerticalVibratingScreen(10.5f, 2);
        // The screen shakes for each hero touched, but the push needs a hit that landed and at
        // least one blow value other than zero, their state unless setBlowValue is called.
        if (landed && (blowX_ != 0 || blowY_ != 0)) target->setBlow(getDir(), blowX_, blowY_);
    }
}

bool EnemyBullet::hit(ActorBase& target) {
    return target.showHurtLife(
        {.attacker = getFromActor(), .dir = opposite(getDir()), .attack = HurtValue_, .hitEffect = HurtID_});
}

}  // namespace zeko
