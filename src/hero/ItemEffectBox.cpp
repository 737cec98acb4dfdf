/*
 * Moves particle emitters along a rectangle or round a circle to highlight something. Entering a
 * scene builds them through the subclass's initEffectBox() and then schedules its moveUpdate().
 * Each emitter sits in a holder that carries the scale, so positions are divided by that scale and
 * the path keeps its size however large the sparks are. On a rectangle the holder's tag tells the
 * side, and a new emitter takes over at each corner; on a circle the same emitters keep turning.
 */
#include "hero/ItemEffectBox.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"

namespace zeko {
namespace {

constexpr float kTickSeconds = 0.01f;
// Taken off the whole width and height, so the path runs 2 points inside each edge: a box of 64 by
// 64 gives a path of 60 by 60.
constexpr Size kInset{4, 4};
constexpr float kTrailSeconds = 1;
constexpr float kRoundSparkScale = 1.5f;

struct Side {
    Vec2 start;  ///< The corner, in halves of the box.
    Vec2 direction;
};
// Clockwise from the lower left, with y upwards. Each side starts where the one before it ends,
// which lets moveUpdate() take the start of the next side as the corner to run to.
constexpr std::array<Side, 4> kSides{{{{-1, -1}, {0, 1}}, {{-1, 1}, {1, 0}}, {{1, 1}, {0, -1}}, {{1, -1}, {-1, 0}}}};

Vec2 cornerOf(size_t side, Size box) {
    return {kSides[side].start.x * box.width / 2, kSides[side].start.y * box.height / 2};
}

}  // namespace

ItemHighlight::ItemHighlight(int particleStyle, int emitterCount, float itemScale)
    : ItemScaleValue_(itemScale), particleStyle_(particleStyle), emitterCount_(emitterCount) {
    setName(kName);
}

void ItemHighlight::onEnter() {
    Node::onEnter();
    removeAllChildren();  // it may have been in a scene before
    // Called here and not in the constructor, where a virtual call would not reach the subclass.
    initEffectBox();
    schedule("moveUpdate", kTickSeconds, [this](float dt) { moveUpdate(dt); });
}

ParticleSystem* ItemHighlight::addEmitter(Vec2 position, float scale, int tag) {
    auto* emitter = ParticleSystem::create(fmt::format("particle/selItemBoxParticle{}.plist", particleStyle_));
    if (!emitter) return nullptr;
    emitter->setAutoRemoveOnFinish(true);
    emitter->setPosition(position);
    Node* holder = ParticleBatchNode::create(emitter);
    holder->setScale(scale);
    holder->setTag(tag);
    addChild(holder);
    return emitter;
}

ItemEffectBox* ItemEffectBox::createItemEffectBox(Size boxSize, int particleStyle, int emitterCount, float itemScale) {
    return make<ItemEffectBox>(boxSize, particleStyle, emitterCount, itemScale);
}

ItemEffectBox::ItemEffectBox(Size boxSize, int particleStyle, int emitterCount, float itemScale)
    : ItemHighlight(particleStyle, emitterCount, itemScale),
      BoxSize_(boxSize.width - kInset.width, boxSize.height - kInset.height) {
    setPosition(boxSize.center());
}

void ItemEffectBox::initEffectBox() {
    batchNodes_.clear();
    // Spreads the emitters evenly along the perimeter. On a path of 60 by 60 with two of them the
    // spacing is 120: the second uses up the left and top sides, 60 each, and starts at the upper
    // right corner, opposite the first.
    const float spacing = 2 * (BoxSize_.width + BoxSize_.height) / static_cast<float>(getEmitterCount());
    const auto lengthOf = [this](size_t side) { return std::trunc(side % 2 == 0 ? BoxSize_.height : BoxSize_.width); };
    for (int i = 0; i < getEmitterCount(); ++i) {
        float distance = static_cast<float>(i) * spacing;
        size_t side = 0;
        while (side + 1 < kSides.size() && lengthOf(side) <= distance) distance -= lengthOf(side++);
        const Vec2 start = cornerOf(side, BoxSize_) + kSides[side].direction * distance;
        if (auto* emitter = addEmitter(start / ItemScaleValue_, ItemScaleValue_, static_cast<int>(side))) {
            batchNodes_.emplace_back(emitter->getParent());
        }
    }
}

void ItemEffectBox::moveUpdate(float dt) {
    // By index, since a turn at a corner moves its holder to the end of the list.
    for (size_t i = 0; i < batchNodes_.size(); ++i) {
        Node* holder = batchNodes_[i];
        // Emitters are set to remove themselves on finishing, which can leave a holder empty.
        if (holder->getChildren().empty()) continue;
        Node* emitter = holder->getChildren().front();
        const auto side = static_cast<size_t>(holder->getTag());
        const Vec2 direction = kSides[side].direction;
        const Vec2 corner = cornerOf((side + 1) % kSides.size(), BoxSize_) / ItemScaleValue_;
        const Vec2 next = emitter->getPosition() + direction * (MoveSpan_ * dt);
        const Vec2 ahead = corner - next;
        // The dot product is what is left of the side, negative once the step has gone past the
        // corner. The emitter is then put exactly on the corner, so no overshoot is carried into
        // the next side.
        const bool arrived = ahead.x * direction.x + ahead.y * direction.y <= 0;
        emitter->setPosition(arrived ? corner : next);
        if (arrived) resetParticle(holder);
    }
}

/// A fresh emitter takes the next side, while the old one's trail fades at the corner.
void ItemEffectBox::resetParticle(Node* holder) {
    auto* old = dynamic_cast<ParticleSystem*>(holder->getChildren().front().get());
    if (!old) return;
    const int nextSide = (holder->getTag() + 1) % static_cast<int>(kSides.size());
    ParticleSystem* fresh = addEmitter(old->getPosition(), ItemScaleValue_, nextSide);
    old->stopSystem();
    if (!fresh) return;
    const RefPtr<Node> kept(holder);
    batchNodes_.emplace_back(fresh->getParent());
    std::erase(batchNodes_, kept);
    holder->runAction(act::sequence(act::delay(kTrailSeconds), act::removeSelf()));
}

ItemRoundEffectBox* ItemRoundEffectBox::createItemEffectBox(float radius, int particleStyle, int emitterCount,
                                                            float itemScale) {
    return make<ItemRoundEffectBox>(radius, particleStyle, emitterCount, itemScale);
}

ItemRoundEffectBox* ItemRoundEffectBox::addTo(Node* button, float radius, int particleStyle) {
    const Size size = button->getContentSize();
    auto* highlight = createItemEffectBox(radius > 0 ? radius : size.width / 2, particleStyle);
    highlight->setPosition(size.center());
    button->addChild(highlight);
    return highlight;
}

ItemRoundEffectBox::ItemRoundEffectBox(float radius, int particleStyle, int emitterCount, float itemScale)
    : ItemHighlight(particleStyle, emitterCount, itemScale), RadiusValue_(radius) {}

void ItemRoundEffectBox::initEffectBox() {
    emitters_.clear();
    for (int i = 0; i < getEmitterCount(); ++i) {
        ParticleSystem* emitter = addEmitter({}, ItemScaleValue_ * kRoundSparkScale);
        if (!emitter) continue;
        turnTo(emitter, static_cast<float>(360 / getEmitterCount() * i));
        emitters_.emplace_back(emitter);
    }
}

void ItemRoundEffectBox::moveUpdate(float dt) {
    for (ParticleSystem* emitter : emitters_) {
        // MoveAngle_ counts per hundredth of a second, so dt is turned into that unit first: at
        // 1.5, a dt of 0.02 adds 3 degrees, and a full turn takes 2.4 seconds.
        const float degrees = emitter->getAngle() + MoveAngle_ * dt / kTickSeconds;
        turnTo(emitter, degrees > 360 ? degrees - 360 : degrees);
    }
}

/// The angle of emission doubles as the place on the circle, so the sparks always fly outwards.
void ItemRoundEffectBox::turnTo(ParticleSystem* emitter, float degrees) const {
    const double radians = degrees * 3.14 / 180;
    // Undoes the holder's scale: a radius of 30 at item scale 1 becomes 20 inside a holder scaled
    // by 1.5.
    const double radius = RadiusValue_ / (ItemScaleValue_ * kRoundSparkScale);
    emitter->setAngle(degrees);
    emitter->setPosition(
        {static_cast<float>(radius * std::cos(radians)), static_cast<float>(radius * std::sin(radians))});
}

}  // namespace zeko
