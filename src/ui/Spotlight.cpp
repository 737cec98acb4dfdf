/*
 * Lays a dark sheet with a hole over a host and sets a moving pointer at the hole. `show` raises
 * the node to be touched, cuts the hole from a copy of the target's picture, and leaves the
 * pointer to `showPointer`. Both pieces become named children of the host, so `isShowing` and
 * `remove` need the same host but not the Spotlight that made them.
 */
#include "ui/Spotlight.h"

#include "app/CommonUtil.h"
#include "data/SqliteUtil.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/ClippingNode.h"
#include "engine/ui/Widgets.h"
#include "ui/DialogTags.h"

namespace zeko {
namespace {

constexpr const char* kShadeName = "clip";
constexpr const char* kPointerName = "imgLocalTip";
constexpr int kShadeZ = 10;
constexpr int kSparksZ = 20;
constexpr int kPointerZ = 100;

Node* createShade() {
    constexpr uint8_t kShadeOpacity = 160;
    const Size screen = CommonUtil::getVisibleSize();
    auto* shade = ui::Layout::create(screen * 10);
    // Ten screens wide and set back by five: for a screen of 1000 by 600 the sheet measures 10000
    // by 6000 and is placed at (-5000, -3000), so a host that is itself shifted is still covered.
    shade->setPosition(Vec2(screen.width, screen.height) * -5);
    shade->setBackgroundColor({colors::kBlack, kShadeOpacity});
    shade->setTouchEnabled(true);
    return shade;
}

// The tint and the scale run side by side for half a second. They end at white and at scale 1,
// whatever the target had before.
void pulse(Node* target) {
    constexpr float kSeconds = 0.25f;
    target->runAction(act::sequence(act::tintTo(kSeconds, {100, 100, 150}), act::tintTo(kSeconds, colors::kWhite)));
    target->runAction(
        act::sequence(act::ease(Ease::BackOut, act::scaleTo(kSeconds, 1.25f)), act::scaleTo(kSeconds, 1)));
}

void quiver(Node* pointer, Vec2 bob) {
    constexpr float kSeconds = 0.25f;
    // The two moves cancel out, so the pointer does not drift however long it runs.
    pointer->runAction(act::forever(act::sequence(act::moveBy(kSeconds, bob), act::moveBy(kSeconds, -bob))));
}

void flash(Node* host, Vec2 point) {
    CommonUtil::createButtonClickAnim(host, point);
    auto* sparks = ParticleSystem::create("particle/enemyDeadParticle.plist");
    sparks->setPosition(point);
    sparks->setPositionType(ParticleSystem::PositionType::Grouped);
    // Every beat adds a new particle system to the host; without this the finished ones would pile
    // up there.
    sparks->setAutoRemoveOnFinish(true);
    host->addChild(sparks, kSparksZ);
}

}  // namespace

Spotlight Spotlight::fromBelowRight(ui::PictureWidget* button, bool pulsing) {
    return {.target = button,
            .point = button->getPosition(),
            .pointerRotation = 145,
            .bob = {48, -48},
            .closeVariant = pulsing};
}

Spotlight Spotlight::fromBelow(ui::PictureWidget* button, Vec2 point) {
    return {
        .target = button, .point = point, .pointerFlipped = true, .bob = {0, -6}, .pointerGap = {0, -64}, .calm = true};
}

// The raised node stays at `kRaisedZ` until `remove` is given that same node.
void Spotlight::show(Node* host) const {
    (touched ? touched : target)->setGlobalZOrder(kRaisedZ);

    Sprite* hole = target->clonePicture();
    hole->setAnchorPoint(kAnchorCenter);
    hole->setPosition(point + holeOffset);
    // Multiplies the scale that the copy came with: 0.8 and a `holeScale` of 1.5 give 1.2.
    hole->setScale(hole->getScaleX() * holeScale, hole->getScaleY() * holeScale);
    // Replaces the scale set above, so `holeScale` has no effect here. A target 80 wide with a
    // picture 64 wide gives 1.25 + 0.25 = 1.5.
    if (closeVariant) hole->setScale(target->getContentSize().width / hole->getContentSize().width + 0.25f);

    auto* clip = ClippingNode::create(hole);
    clip->setInverted(true);
    clip->setAlphaThreshold(0);
    clip->setName(kShadeName);
    clip->addChild(createShade(), 1);
    host->addChild(clip, kShadeZ, tags::kSpotlight);

    showPointer(host);
    if (!tipID) return;
    const Vec2 offset(tipOffsetX.value_or(-CommonUtil::getScreenBorderSpacing()), tipOffsetY);
    SqliteUtil::getInstance()->showTeachTipDialogue(*tipID, -1, clip, offset);
}

void Spotlight::showPointer(Node* host) const {
    constexpr float kBobSeconds = 0.75f;
    auto* pointer = Sprite::create("ui/imgLocalTip_0.png");
    pointer->setAnchorPoint({0.5f, 0});
    pointer->setPosition(closeVariant ? point : point + pointerGap);
    pointer->setRotation(pointerRotation);
    if (pointerFlipped) {
        pointer->setFlippedY(true);
        // The flip brings the picture's lower edge to the top, and the anchor follows it, so the
        // same edge stays on the position.
        pointer->setAnchorPoint({0.5f, 1});
    }
    host->addChild(pointer, kPointerZ, kPointerName);
    if (calm) return quiver(pointer, bob);

    // Copies the point instead of keeping `this`, since a Spotlight is often a temporary that is
    // gone before the first beat. The target is held weakly because it may be destroyed while the
    // pointer still moves.
    const auto beat = [host, at = point, pulsing = WeakPtr<Node>(closeVariant || pulses ? target : nullptr)] {
        flash(host, at);
        if (pulsing) pulse(pulsing);
    };
    pointer->runAction(act::forever(act::sequence(
        act::moveBy(kBobSeconds, bob), act::ease(Ease::BackIn, act::moveBy(kBobSeconds, -bob)), act::call(beat))));
}

bool Spotlight::isShowing(const Node* host) {
    return host->getChildByName(kShadeName) != nullptr;
}

void Spotlight::remove(Node* host, Node* touched) {
    host->removeChildByName(kShadeName);
    host->removeChildByName(kPointerName);
    if (touched) touched->setGlobalZOrder(0);
}

}  // namespace zeko
