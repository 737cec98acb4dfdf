/*
 * Carries a pickup from its throw until it is spent. launch sets it flying, and checkStatus then
 * hands each tick either to tumble, while it bounces, or to the subclass's tickLanded. When no
 * bounce is left, tumble calls land, where the subclass picks the next status. HP is the shared
 * end mark: at zero the tick does nothing more.
 */
#include "effects/DropActorBase.h"

#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

constexpr int kBaseZOrder = 9999;
constexpr int kLeastThrowSpeed = 240;
constexpr int kThrowSpread = 160;
constexpr float kHomingSpeed = 1200;
constexpr float kOffMapMargin = 100;

constexpr int kIconOpacity = 188;
constexpr Vec2 kIconBob{0, 10};
constexpr float kIconBobTime = 0.8f;

Vec2 middleOf(const ActorBase& actor) {
    return actor.getPosition() + Vec2(0, actor.getActorSize().height / 2);
}

}  // namespace

void DropActorBase::launch(FightScene* scene, Vec2 position, Size size, float shadowScale) {
    setFightScene(scene);
    setActorSize(size);
    setCollisionAnchorPoint({0.5f, 0});
    setBaseZOrder(kBaseZOrder);
    setCascadeOpacityEnabled(true);
    setPosition(position);

    // The speed upwards starts at 240 and gains up to 160. The speed across is centred on zero: a
    // roll of 0 gives -80, a roll of 160 gives 80.
    const int speedY = kLeastThrowSpeed + CommonUtil::getRand(0, kThrowSpread);
    const int speedX = CommonUtil::getRand(0, kThrowSpread) - kThrowSpread / 2;
    restartFlight(static_cast<float>(speedY), static_cast<float>(speedX));
    setStatus(StatusBlow);
    addButtonShadow({}, shadowScale);
}

DropActorBase::Icon DropActorBase::addIcon(const std::string& picture, int steadyZOrder, int blinkingZOrder) {
    auto* holder = Node::create();
    // Both the pickup and this holder must pass their opacity on, or the fade in age() would not
    // reach the pictures.
    holder->setCascadeOpacityEnabled(true);
    const auto addLayer = [&](int zOrder) {
        auto* sprite = Sprite::create(picture);
        sprite->setOpacity(kIconOpacity);
        holder->addChild(sprite, zOrder);
        return sprite;
    };
    // Half the picture's height puts its lower edge on the pickup's position: a picture 40 high is
    // raised by 20.
    holder->setPosition({0, addLayer(steadyZOrder)->getContentSize().height / 2});
    holder->runAction(
        act::forever(act::sequence(act::moveBy(kIconBobTime, kIconBob), act::moveBy(kIconBobTime, -kIconBob))));
    addChild(holder);

    Sprite* blinking = addLayer(blinkingZOrder);
    blinking->runAction(act::forever(act::blink(1, 3)));
    return {holder, blinking};
}

void DropActorBase::setStatus(ActorStatusEnum status) {
    storeStatus(status);
    // The fall starts with no vertical speed but keeps its speed across, so the path bends over at
    // the top instead of breaking off.
    if (status == StatusLand) restartFlight(0, getVx());
    // The floors would catch it on its way, and the map is not cleared until it has arrived.
    if (status == StatusDead && canFlyToHero()) setMapChecks(false);
}

void DropActorBase::checkStatus(float dt) {
    if (getHPValue() <= 0) return;
    if (isIn(StatusWaiting)) age(dt);

    if (isIn(StatusBlow, StatusLand)) {
        tumble(dt);
    } else if (!isIn(StatusDead) && !getIsLineIntersect()) {
        // A pickup at rest whose floor is no longer beneath it falls again. One that has been
        // called is left out, since it flies without a floor.
        setStatus(StatusLand);
    } else {
        tickLanded(dt);
    }
}

void DropActorBase::tumble(float dt) {
    advanceFlight(dt);
    // A floor counts only on the way down, so a pickup thrown up through one is not caught by it.
    // Without speed across, the first floor it meets ends the bouncing.
    if (!getIsLineIntersect() || getVy() >= 0) {
        if (hasReachedApex()) setStatus(StatusLand);
    } else if (getVx() != 0 && bounce()) {
        setStatus(StatusBlow);
    } else {
        land();
    }
}

void DropActorBase::age(float dt) {
    // This test keeps the fade from being started again on later ticks. During the second that the
    // fade takes, the pickup still has HP and can still be collected.
    if (LifeTime_ <= 0) return;
    LifeTime_ -= dt;
    if (LifeTime_ <= 0) runAction(act::sequence(act::delay(0.5f), act::fadeOut(0.5f), act::call([this] { spend(); })));
}

void DropActorBase::flyAtHero(float dt) {
    const Vec2 way = middleOf(*getFightScene()->getHero()) - middleOf(*this);
    setPosition(getPosition() + way.normalized() * (kHomingSpeed * dt));
}

bool DropActorBase::isOffMap() const {
    // There is no upper limit, only the two sides and the bottom.
    return getPositionX() < -kOffMapMargin || getPositionX() > getMapWidth() + kOffMapMargin ||
           getPositionY() < -kOffMapMargin;
}

bool DropActorBase::touchesHero() const {
    return touches(*getFightScene()->getHero());
}

void DropActorBase::spend() {
    // Zero HP stops checkStatus from the next tick on, so a pickup still awaiting its removal is
    // not collected twice.
    setHPValue(0);
    postRemoval();
}

}  // namespace zeko
