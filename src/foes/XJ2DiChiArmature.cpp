#include "foes/XJ2DiChiArmature.h"

#include "actors/HeroArmature.h"
#include "engine/skeleton/Armature.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

constexpr Size kSize{100, 50};
constexpr int kKnockSpeedX = 80;
constexpr int kKnockSpeedY = 320;
constexpr float kStunSeconds = 2;

}  // namespace

XJ2DiChiArmature* XJ2DiChiArmature::createXJ2DiChi(FightScene* scene, Vec2 position, int hurtValue, int hurtPercent) {
    auto* thorns = make<XJ2DiChiArmature>();
    thorns->setHurtValue(hurtValue);
    thorns->setHurtPercent(hurtPercent);
    // Placed before it has a size: until it is moved onto a floor, it can be touched only at its very point.
    thorns->initTrap(scene, "ZEKO-XianJing-0", {}, position);
    thorns->setActorSize(kSize);
    thorns->initEventListener();
    return thorns;
}

void XJ2DiChiArmature::initEventListener() {
    getActorArmature()->setMovementListener([this](MovementEvent event, const std::string& movement) {
        if (event != MovementEvent::Complete || movement != "attack") return;
        setStatus(StatusDead);
        removeFromParent();  // at once: the posted removal then finds it gone
    });
    getActorArmature()->setEventListener([this](const std::string& event) {
        if (event == "attack" && !isIn(StatusDead)) strike();
    });
}

void XJ2DiChiArmature::setStatus(ActorStatusEnum status) {
    if (isIn(StatusDead)) return;
    storeStatus(status);
    if (status == StatusWaiting) setCurrentSegment("wait");
    if (status == StatusAttack) setCurrentSegment("attack");
    // Set from outside when a boss's death clears the field; its own strike ends it at once.
    if (status == StatusDead) postRemoval();
}

void XJ2DiChiArmature::checkStatus(float /*dt*/) {
    if (isIn(StatusWaiting) && touches(*getFightScene()->getHero())) setStatus(StatusAttack);
}

void XJ2DiChiArmature::strike() {
    HeroArmature& hero = *getFightScene()->getHero();
    if (!touches(hero)) return;
    hit(hero);
    hero.setBlow(opposite(hero.getDir()), kKnockSpeedX, kKnockSpeedY);
    doScaleMapScreen(1.025f, 2);
    if (!IsCanXuanYun_) return;
    hero.setIsLineIntersect(false);
    hero.addXuanYunBuff(kStunSeconds);
}

}  // namespace zeko
