/*
 * Gives hits their visible feedback: a colour flash on the body, shakes and pulses of the map,
 * miss markers and banners. Flashes share IsChangeColor_, which flashHurt sets and the end of the
 * tint clears. Shakes move the whole map node, while a pulse scales its layers one by one, and
 * both end with a step back to where they began.
 */
#include <ranges>
#include <string_view>

#include "actors/ActorBase.h"
#include "actors/HitEffects.h"
#include "app/CommonUtil.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "fight/FightScene.h"
#include "fight/map/KZObjectTMXLayer.h"

namespace zeko {
namespace {

constexpr float kShakeTime = 0.05f;
constexpr Vec2 kSpecialTipOffset{0, 140};

// Each round goes out and back in 0.1 seconds, so the map ends where it started and two rounds
// take 0.2 seconds.
void shake(Node& map, Vec2 offset, int times) {
    map.runAction(act::repeat(act::sequence(act::moveBy(kShakeTime, offset), act::moveBy(kShakeTime, -offset)), times));
}

// The farther a layer, the less it takes part in a pulse.
float pulseDamping(std::string_view layer) {
    if (layer == "bgLayer1") return 0.02f;
    if (layer == "bgLayer2") return 0.015f;
    if (layer == "bgLayer3") return 0.01f;
    if (layer == "bgLayer4") return 0.005f;
    return 0;
}

}  // namespace

void ActorBase::setActorColor(Color3 color) {
    if (!IsCanChangeActorColor_) return;
    if (ActorArmature_) ActorArmature_->setColor(color);
    if (ActorSpine_) ActorSpine_->setColor(color);
}

void ActorBase::byAttackChangeActorColor(float duration, int red, int green, int blue) {
    // With both kinds of body present, the armature alone is tinted.
    Node* body = ActorArmature_ ? static_cast<Node*>(ActorArmature_) : ActorSpine_;
    if (!IsCanChangeActorColor_ || !body) return;
    // The second tint takes back the first. The final white clears whatever is left, and with it
    // any colour set earlier through setActorColor.
    body->runAction(act::sequence(act::tintBy(duration, red, green, blue), act::tintBy(duration, -red, -green, -blue),
                                  act::call([this, body] {
                                      IsChangeColor_ = false;
                                      body->setColor(colors::kWhite);
                                  })));
}

void ActorBase::flashHurt() {
    // A hit during a running flash starts no second one, so tints do not pile up.
    if (IsChangeColor_ || (!ActorArmature_ && !ActorSpine_)) return;
    IsChangeColor_ = true;
    byAttackChangeActorColor(0.1f, 200, 150, 150);
}

void ActorBase::showMiss(NumberStyle style) {
    flashHurt();
    showMissMarker(*this, style);
}

void ActorBase::doHorizontalVibratingScreen(float amplitude, int times) {
    // A shake is dropped while the map is already moving.
    if (map()->getNumberOfRunningActions() > 0) return;
    float shift = -signOf(Dir_) * amplitude;
    // Never show what lies beyond the map's edges.
    const float cameraX = FightScene_->getOffsetPoint().x + shift;
    // The camera's x must stay between the visible width less the map width, and 0. At -4 a shift
    // of +10 would reach 6, so the shake starts with -10 instead.
    if (cameraX > 0 || cameraX < CommonUtil::getVisibleSize().width - getMapWidth()) shift = -shift;
    shake(*map(), {shift * FightScene_->getMapShowScale(), 0}, times);
}

void ActorBase::doVerticalVibratingScreen(float amplitude, int times) {
    shake(*map(), {0, -amplitude * FightScene_->getMapShowScale()}, times);
}

void ActorBase::doScaleMapScreen(float scale, int times) {
    const float zoom = FightScene_->getMapShowScale();
    for (const auto& child : map()->getChildren() | std::views::reverse) {
        auto* layer = dynamic_cast<KZTMXLayer*>(&*child);
        // A layer still busy is left alone, so pulses do not overlap.
        if (!layer || layer->getNumberOfRunningActions() > 0) continue;
        if (layer->getLayerName() == KZObjectTMXLayer::kBgLayer) continue;
        // At zoom 1 a pulse of 1.025 takes bgLayer1 to 1.005, bgLayer4 to 1.02 and an undamped
        // layer to the full 1.025.
        const float peak = (scale - pulseDamping(layer->getLayerName())) * zoom;
        layer->runAction(act::repeat(act::sequence(act::scaleTo(0.1f, peak), act::scaleTo(0.05f, zoom)), times));
    }
}

// The number picks the image, so each number passed here needs a picture of its own.
void ActorBase::addSpecialHurtTip(ActorBase* actor, int number) {
    showBanner(*FightScene_, "ui/enemyUI/imgSpecialHurtTip_" + std::to_string(number) + ".png",
               actor->getPosition() + kSpecialTipOffset,
               {.riseTime = 0.75f, .fadeInTime = 1.25f, .leaveTime = 0.75f, .leaveScale = 0.75f});
}

}  // namespace zeko
