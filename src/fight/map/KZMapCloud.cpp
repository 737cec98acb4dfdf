/*
 * Gives a cloud a random place and look, then drifts it leftwards until its right edge has passed
 * the wrap edge, where the same draw runs again and only x is replaced by the map's width.
 */
#include "fight/map/KZMapCloud.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "fight/map/MapStep.h"

namespace zeko {

namespace {

constexpr float kLowestRow = 400;
constexpr float kRowSpacing = 300;
constexpr int kLastPicture = 3;
constexpr int kBackgroundOpacity = 100;
constexpr int kZOrder = 9999;
/// A cloud wraps once its right edge has passed this x.
constexpr float kWrapEdge = -50;

int roll(int low, int high) {
    return Random::gameplay().between(low, high);
}

float randomMultiple(float step, float limit) {
    // The cast drops the fraction of limit / step: a width of 1000 and a step of 360 give a bound
    // of 2, so no result exceeds 720.
    return static_cast<float>(roll(0, static_cast<int>(limit / step))) * step;
}

float randomTenths(int low, int high) {
    return static_cast<float>(roll(low, high)) / 10;
}

}  // namespace

void KZMapCloud::initCloud(const KZObjectTMXLayer* map, float span) {
    setAnchorPoint({0, 0.5f});
    const float x = randomMultiple(span, map->getMapSize().width);
    const float y = randomMultiple(kRowSpacing, map->getMapSize().height) + kLowestRow;
    setPosition({x, y});
    setScale(1.5f - randomTenths(0, 10));
    loadTexture(fmt::format("map/imgMapCloud_{}.png", roll(0, kLastPicture)));
    DriftSpeed_ = randomTenths(5, 15);
    // addClouds calls this before the cloud has a parent, so even a front cloud gets the
    // background opacity then; the layer's name counts from the first wrap on.
    const bool isInFront = getParent() && getParent()->getName() == KZObjectTMXLayer::kFgLayer;
    setOpacity(roll(0, 10) * 10 + (isInFront ? kForegroundOpacity : kBackgroundOpacity));
    setLocalZOrder(kZOrder);
}

void KZMapCloud::check(const KZObjectTMXLayer* map, float dt) {
    setPositionX(getPositionX() - mapStep(DriftSpeed_, dt));
    if (getPositionX() + getContentSize().width >= kWrapEdge) return;
    // The span only shapes the random x, which the next line replaces, so kSpan serves for front
    // clouds too.
    initCloud(map, kSpan);
    setPositionX(map->getMapSize().width);
}

}  // namespace zeko
