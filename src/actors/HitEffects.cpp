/*
 * Draws the short-lived pictures that go with a fight: damage numbers, miss markers, hit and
 * blocking effects, particles, after-images and banners. The functions build a node, attach it to
 * the effect layer, the actor layer or the target itself, and start its animation. Numbers,
 * markers, after-images and banners end their action sequence by removing themselves, so a pointer
 * to one mustn't be kept beyond that. The choice of parent matters: what hangs on a layer stays
 * where the blow fell, while a child of the target moves along with it.
 */
#include "actors/HitEffects.h"

#include "actors/ActorBase.h"
#include "actors/Dice.h"
#include "app/CommonUtil.h"
#include "data/ItemIds.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/ImageView.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

constexpr float kDigitOverlap = 14;
constexpr float kDigitBase = 32;
constexpr float kCriticalDigitBase = 64;
constexpr float kCriticalDigitPitch = 40;
constexpr Vec2 kNumberRise{0, 128};
constexpr int kMissZOrder = 100000;
constexpr int kBannerZOrder = 22222;
constexpr int kHurtBoostTag = 20020;

float scatter(int low, int high) {
    return static_cast<float>(CommonUtil::getRand(low, high));
}

const char* digitPrefix(NumberStyle style) {
    return style == NumberStyle::Hero ? "imgHeroHurtNum_" : "imgEnemyHurtNum_";
}

Sprite* addPicture(Node& parent, const std::string& picture, Vec2 anchor, Vec2 position) {
    auto* sprite = Sprite::create(picture);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    parent.addChild(sprite);
    return sprite;
}

// An empty holder for digits, scattered towards `dir` and `height` above the target's feet.
Node* addNumberNode(ActorBase& target, int dir, float height) {
    // Two separate statements keep the order of the random draws fixed; as arguments of one call,
    // C++ would leave that order open.
    const float scatterX = scatter(0, 100);
    const float scatterY = scatter(0, 12);
    auto* number = make<Node>();
    number->setPosition(target.getPosition() + Vec2(signOf(dir) * scatterX, height + scatterY + 20));
    target.getFightScene()->getEffectLayer()->addChild(number, target.getLocalZOrder());
    return number;
}

// Each character becomes part of a picture name, so the string should hold digits only; a minus
// sign would ask for a picture of its own.
void addDigits(Node& number, const std::string& digits, const std::string& prefix, float base, bool jitter) {
    float index = 0;
    for (const char digit : digits) {
        Sprite* sprite = addPicture(number, prefix + digit + ".png", {0.5f, 0}, {});
        // The position is set only now because it depends on the picture's width. Pictures 50 wide
        // stand at 0, 36 and 72. The step comes from each digit's own width, so even spacing needs
        // digits of equal width.
        sprite->setPosition(
            {(sprite->getContentSize().width - kDigitOverlap) * index, base + (jitter ? scatter(0, 12) : 0)});
        ++index;
    }
}

void animateCritical(Node& number, const std::string& digits) {
    // Four digits make a width of 160, which puts the right edge of the background at 248 and the
    // middle of the title at 180.
    const float width = kCriticalDigitPitch * static_cast<float>(digits.size());
    addPicture(number, "imgDeadlyBg.png", {1, 0}, {width + 88, 52})->setOpacity(160);
    addPicture(number, "imgDeadlyTitle.png", {0.5f, 0}, {width + 20, kCriticalDigitBase});
    addDigits(number, digits, "imgDeadlyNum_", kCriticalDigitBase, false);
    // The rise and the scaling start together. The scaling is over after 0.2 s, but the spawn
    // lasts as long as its longest part, so the number goes after 1 s.
    number.runAction(act::sequence(
        act::spawn(act::moveBy(1, kNumberRise), act::sequence(act::scaleTo(0.05f, 1.5f), act::scaleTo(0.15f, 1))),
        act::removeSelf()));
}

}  // namespace

void showDamageNumber(ActorBase& target, const Hit& hit, int damage, bool critical) {
    const float height = target.getActorSize().height;
    // A target 90 high gets its number 60 above its feet when the blow's dir is left and 90
    // otherwise, plus 20 and the scatter from addNumberNode.
    Node* number = addNumberNode(target, hit.dir, hit.dir == kFacingLeft ? 2 * height / 3 : height);
    const std::string digits = std::to_string(damage);
    // A critical number has pictures and an animation of its own, so the number style of the hit
    // plays no part in it.
    if (critical) return animateCritical(*number, digits);

    addDigits(*number, digits, digitPrefix(hit.numberStyle), kDigitBase, true);
    number->setScale(0.7f);
    number->runAction(act::sequence(act::ease(Ease::BackOut, act::scaleTo(0.5f, 1.25f)),
                                    act::ease(Ease::BackOut, act::scaleTo(0.8f, 0.9f)), act::moveBy(0.3f, kNumberRise),
                                    act::removeSelf()));
}

// Poison comes without a Hit, so the direction and the digit style are taken from the target
// itself. The number is gone after 0.6 s, against 1.6 s for a plain blow.
void showPoisonNumber(ActorBase& target, int damage) {
    Node* number = addNumberNode(target, target.getDir(), target.getActorSize().height);
    const auto style = target.isFriendly() ? NumberStyle::Hero : NumberStyle::Enemy;
    addDigits(*number, std::to_string(damage), digitPrefix(style), kDigitBase, false);
    number->setScale(0.7f);
    number->runAction(act::sequence(act::scaleTo(0.1f, 1.2f), act::scaleTo(0.2f, 0.9f), act::moveBy(0.3f, kNumberRise),
                                    act::removeSelf()));
}

void showMissMarker(ActorBase& target, NumberStyle style) {
    const auto scatterX = static_cast<float>(-rollSpread(50));
    const float scatterY = scatter(0, 20);
    auto* marker = Sprite::create(style == NumberStyle::Hero ? "imgHeroMiss.png" : "imgEnemyMiss.png");
    marker->setPosition(target.getPosition() + Vec2(scatterX, target.getActorSize().height + scatterY));
    // The marker has to start transparent for the fade-in to show. The fade takes the first 0.2 s
    // of the one-second rise.
    marker->setOpacity(0);
    target.getFightScene()->getEffectLayer()->addChild(marker, kMissZOrder);
    marker->runAction(act::sequence(act::spawn(act::moveBy(1, {0, 60}), act::fadeIn(0.2f)), act::removeSelf()));
}

void showHitEffect(ActorBase& target, const std::string& code) {
    const bool isSlash = code == "0010";
    // Only this code is turned at random, in steps of 36 degrees; the other effects keep their
    // upright position.
    const float rotation = isSlash ? scatter(0, 10) * 36 : 0;
    const float scatterX = scatter(-50, 50);
    const float scatterY = scatter(-30, 30);
    const Vec2 position = target.getPosition() + Vec2(scatterX, target.getActorSize().height / 2 + scatterY);
    playOnce("ZEKO-ByAttack-" + code, *target.getFightScene()->getEffectLayer(), position, target.getLocalZOrder())
        ->setRotation(rotation);
}

void showBlockingLight(ActorBase& target, int dir) {
    constexpr float kScale = 1.25f;
    Armature* light = playOnce("ZEKO-DefenseLight", target, {signOf(dir) * 30, 0}, 999);
    light->setScale(kScale);
    // Must follow setScale, which sets both axes and would undo the mirroring. A negative sign
    // flips the light to the other side, matching its offset of 30 points.
    light->setScaleX(signOf(dir) * kScale);
}

void showHurtBoost(ActorBase& target, int heroIndex) {
    // Removing the earlier sparks first keeps repeated calls from piling up particles on one
    // target.
    target.removeChildByTag(kHurtBoostTag);
    const char* file =
        heroIndex == kHeroOne ? "particle/heroOneHurtParticle.plist" : "particle/heroTwoHurtParticle.plist";
    if (auto* sparks = addParticles(file, target, {0, 20}, 3, kHurtBoostTag)) {
        sparks->setPositionType(ParticleSystem::PositionType::Grouped);
    }
}

// The effect is already playing and attached when it is returned, and it removes itself on
// completion. Callers may adjust it straight away, as showBlockingLight does, but shouldn't store
// it.
Armature* playOnce(const std::string& armature, Node& parent, Vec2 position, int zOrder) {
    auto* effect = Armature::createPlaying(armature);
    effect->setPosition(position);
    effect->removeOnComplete();
    parent.addChild(effect, zOrder);
    return effect;
}

ParticleSystem* addParticles(const std::string& file, Node& parent, Vec2 position, int zOrder, int tag) {
    auto* particles = ParticleSystem::create(file);
    // Callers have to check for null, since this is what they get when the particles can't be
    // created.
    if (!particles) return nullptr;
    particles->setTag(tag);
    particles->setPosition(position);
    particles->setAutoRemoveOnFinish(true);
    auto* batch = ParticleBatchNode::create(particles);
    // The batch, not the particle system, becomes the child of the parent, so it needs the tag as
    // well: showHurtBoost finds the old sparks through it.
    batch->setTag(tag);
    parent.addChild(batch, zOrder);
    return particles;
}

void fadeAsAfterImage(Node& copy, const Node& body, ActorBase& actor, int opacity) {
    copy.setScaleX(body.getScaleX());
    // The copy goes into the actor layer, so it takes its position from the actor, not from the
    // body. Only the horizontal scale comes from the body, which keeps a mirrored figure mirrored.
    // The copy must not have a parent yet.
    copy.setPosition(actor.getPosition());
    copy.setOpacity(opacity);
    copy.setColor(colors::kGray);
    actor.getFightScene()->getActorLayer()->addChild(&copy);
    copy.runAction(act::sequence(act::fadeOut(0.5f), act::removeSelf()));
}

void showBanner(FightScene& scene, const std::string& picture, Vec2 position, const BannerTiming& timing) {
    auto* banner = ui::ImageView::create(picture);
    banner->setPosition(position);
    banner->setScale(0.25f);
    banner->setOpacity(0);
    scene.getActorLayer()->addChild(banner, kBannerZOrder);

    // Three actions run side by side, and only the last one removes the banner. Growing ends after
    // 0.5 s, before the one-second delay does, so it can't clash with the scaling on leaving. The
    // fade-in should likewise be shorter than riseTime plus 1, or two fades would work on the
    // opacity at once. A riseTime of 0.5 and a leaveTime of 0.3 show the banner for 1.8 s.
    banner->runAction(act::ease(Ease::BackOut, act::scaleTo(0.5f, 1)));
    banner->runAction(act::fadeIn(timing.fadeInTime));
    banner->runAction(
        act::sequence(act::ease(Ease::BackInOut, act::moveBy(timing.riseTime, {0, 72})), act::delay(1),
                      act::spawn(act::moveBy(timing.leaveTime, {0, 75}),
                                 act::scaleTo(timing.leaveTime, timing.leaveScale), act::fadeOut(timing.leaveTime)),
                      act::removeSelf()));
}

}  // namespace zeko
