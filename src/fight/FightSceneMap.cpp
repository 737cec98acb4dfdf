/*
 * Moves, scales and tints the layers of the map. Scrolling runs from checkScrollLayer, which asks
 * fight::followHero for an offset, to setOffsetPoint, which spreads it over the layers by their
 * own speeds. A zoom is only requested by setZoomedOut; updateZoom carries it out step by step and
 * scrolls again after each step. Layers looked up by name are cached, so the pointers hold only as
 * long as the map keeps those layers.
 */
#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "engine/ui/Button.h"
#include "fight/FightRules.h"
#include "fight/FightScene.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "tutorial/TeachHeroArmature.h"

namespace zeko {
namespace {

constexpr float kZoomPerSecond = 0.5f;

template <class Visitor>
void forEachLayer(const KZObjectTMXLayer& map, Visitor visit) {
    for (Node* child : map.getChildren()) {
        if (auto* layer = dynamic_cast<KZTMXLayer*>(child)) visit(*layer);
    }
}

}  // namespace

// The cache is the caller's own member, passed by reference. A name that is not found leaves it
// null, so the next call searches again.
Node* FightScene::cachedLayer(Node*& cache, const char* name) {
    if (!cache && MapLayer_) cache = MapLayer_->getChildByName(name);
    return cache;
}

Node* FightScene::getActorLayer() {
    return cachedLayer(actorLayer_, KZObjectTMXLayer::kActorLayer);
}

const std::vector<ActorBase*>& FightScene::findHeroSideActors() {
    const Node* layer = getActorLayer();
    // The list is rebuilt only when the layer or its set of children changes. Whether an actor is
    // friendly is judged at that moment, and a rebuild overwrites the vector that earlier callers
    // hold by reference.
    if (layer != heroSide_.layer || layer->getChildrenVersion() != heroSide_.childrenVersion) {
        heroSide_ = {.layer = layer, .childrenVersion = layer->getChildrenVersion(), .actors = findActors<ActorBase>()};
        std::erase_if(heroSide_.actors,
                      [](ActorBase* actor) { return !actor->isFriendly() || actor->getKind() == ActorKind::Pet; });
    }
    return heroSide_.actors;
}

Node* FightScene::getGoodsLayer() {
    return cachedLayer(goodsLayer_, KZObjectTMXLayer::kAttrLayer);
}

Node* FightScene::getRoadBgLayer() {
    return cachedLayer(roadBgLayer_, KZObjectTMXLayer::kRoadBgLayer);
}

Node* FightScene::getCollisionLayer() {
    return cachedLayer(collisionLayer_, KZObjectTMXLayer::kCollisionLayer);
}

void FightScene::setOffsetPoint(Vec2 offset) {
    offsetPoint_ = offset;
    if (!MapLayer_) return;
    forEachLayer(*MapLayer_, [=](KZTMXLayer& layer) {
        // With an offset of -200, a layer of speed 0.5 moves to -100 and one of speed 1 to -200,
        // which gives the map its depth.
        layer.setPosition({offset.x * layer.getScrollSpeedX(), offset.y * layer.getScrollSpeedY()});
    });
}

void FightScene::checkScrollLayer(Vec2 before, Vec2 after) {
    if (!Hero_) return;
    const fight::CameraView view{.viewWidth = CommonUtil::getVisibleSize().width,
                                 .mapWidth = MapLayer_->getMapSize().width,
                                 .scale = MapShowScale_,
                                 .facesRight = Hero_->getDir() == kFacingRight,
                                 .centred = IsMapScaleChanged_};
    setOffsetPoint(fight::followHero(view, offsetPoint_.x, before, after));
}

void FightScene::setZoomedOut(bool zoomedOut) {
    isScaleMinMap_ = zoomedOut;
    IsMapScaleChanged_ = true;
    scaleButton_->loadTextureNormal(zoomedOut ? "ui/btMapScaleAdd.png" : "ui/btMapScaleMinu.png");
}

void FightScene::updateZoom(float dt) {
    if (!IsMapScaleChanged_) return;
    MapShowScale_ += (isScaleMinMap_ ? -dt : dt) * kZoomPerSecond;
    // The last step may overshoot, so the scale is set to the exact limit. Going from 1 to 0.8
    // takes 0.4 seconds.
    if (isScaleMinMap_ ? MapShowScale_ < scaleMinValue_ : MapShowScale_ > 1) {
        MapShowScale_ = isScaleMinMap_ ? scaleMinValue_ : 1;
        IsMapScaleChanged_ = false;
    }
    forEachLayer(*MapLayer_, [this](KZTMXLayer& layer) {
        // The background layer keeps its size, so it does not shrink away from the edges of the
        // screen.
        if (layer.getLayerName() != KZObjectTMXLayer::kBgLayer) layer.setScale(MapShowScale_);
    });
    const Vec2 focus = GameMode_ == GameModeTeach ? TeachHero_->getPosition() : Hero_->getPosition();
    // The hero has not moved, so both points are the same; the call only fits the offset to the
    // new scale.
    checkScrollLayer(focus, focus);
}

std::vector<Sprite*> FightScene::getMapTiles() const {
    std::vector<Sprite*> tiles;
    forEachLayer(*MapLayer_, [&](const KZTMXLayer& layer) {
        for (Node* child : layer.getChildren()) {
            if (auto* tile = dynamic_cast<Sprite*>(child)) tiles.push_back(tile);
        }
    });
    return tiles;
}

void FightScene::darkenMap(float seconds, Color3 tint) {
    // The longer time wins: with 2 seconds left, a request for 1 second changes the tint but not
    // the end.
    BlackBgTime_ = std::max(BlackBgTime_, seconds);
    for (Sprite* tile : getMapTiles()) tile->setColor(tint);
}

void FightScene::updateDarkness(float dt) {
    if (BlackBgTime_ <= 0) return;
    // Stopping at exactly 0 makes the check at the top end later calls, so the tiles are turned
    // white once.
    BlackBgTime_ = std::max(BlackBgTime_ - dt, 0.f);
    if (BlackBgTime_ > 0) return;
    for (Sprite* tile : getMapTiles()) tile->setColor(colors::kWhite);
}

}  // namespace zeko
