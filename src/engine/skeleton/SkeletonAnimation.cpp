/*
 * Turns names into indices on entry and drives the one track that RigNode keeps. Each frame
 * `update` spends the step on the queued starts that fall within it, then hands what is left to
 * `advanceTo`. Fades are looked up from the animation current at that moment, so the lookup has to
 * come before `start`.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

SkeletonAnimation* SkeletonAnimation::create(SkeletonDataPtr data) {
    if (!data) logError("A skeleton was asked for whose data has not been loaded");
    return make<SkeletonAnimation>(std::move(data));
}

SkeletonAnimation::SkeletonAnimation(SkeletonDataPtr data) : RigNode(std::move(data)) {}

bool SkeletonAnimation::setSkin(std::string_view name) {
    const int skin = getData()->findSkin(name);
    if (skin == SkeletonData::kNone) return false;
    skin_ = skin;
    setToSetupPose();
    return true;
}

void SkeletonAnimation::setToSetupPose() {
    wardrobe().wear(skin_);
}

bool SkeletonAnimation::replacementParts(std::string_view skinName, std::string_view slotName) {
    const int skin = getData()->findSkin(skinName);
    const int slot = getData()->findSlot(slotName);
    if (skin == SkeletonData::kNone || slot == SkeletonData::kNone) return false;
    wardrobe().swap(skin, slot);
    return true;
}

bool SkeletonAnimation::replacementPartsBySkin(std::string_view skinName) {
    const int skin = getData()->findSkin(skinName);
    if (skin == SkeletonData::kNone) return false;
    // A slot that swaps with another is dressed twice, to the same effect, as both times draw on
    // one skin.
    for (int slot = 0; slot < std::ssize(getData()->slots); ++slot) wardrobe().swap(skin, slot);
    return true;
}

void SkeletonAnimation::setMix(std::string_view from, std::string_view to, float duration) {
    const Mix mix{requireAnimation(from), requireAnimation(to), duration};
    if (mix.from == SkeletonData::kNone || mix.to == SkeletonData::kNone) return;
    // Keeps one entry for a pair: `mixInto` takes the first match, so an older duration left in
    // front would win.
    std::erase_if(mixes_, [&](const Mix& old) { return old.from == mix.from && old.to == mix.to; });
    mixes_.push_back(mix);
}

float SkeletonAnimation::mixInto(int animation) const {
    for (const Mix& mix : mixes_) {
        if (mix.from == currentAnimation() && mix.to == animation) return mix.duration;
    }
    return 0;
}

void SkeletonAnimation::setAnimation(std::string_view name, bool loop) {
    const int animation = requireAnimation(name);
    if (animation == SkeletonData::kNone) return;
    queue_.clear();
    start(animation, loop, mixInto(animation));
}

void SkeletonAnimation::addAnimation(std::string_view name, bool loop, float delay) {
    if (currentAnimation() == SkeletonData::kNone) return setAnimation(name, loop);
    const int animation = requireAnimation(name);
    if (animation != SkeletonData::kNone) queue_.push_back({animation, loop, delay});
}

float SkeletonAnimation::startTimeOf(const Queued& next) const {
    if (next.delay > 0) return next.delay;
    // With a duration of 2 and a mix of 0.25 the next one starts at track time 1.75. A negative
    // delay counts as 0 and ends up here too.
    return getData()->animations[currentAnimation()].duration - mixInto(next.animation);
}

void SkeletonAnimation::update(float dt) {
    double left = dt * getTimeScale();
    while (!queue_.empty()) {
        const double wait = std::max(0.0, startTimeOf(queue_.front()) - getTrackTime());
        if (wait > left) break;
        // The next one starts at its exact moment and gets the rest of the step.
        if (!advanceTo(startTimeOf(queue_.front()))) return;
        // At track time 1.6 with 0.5 left and a start at 1.75, the wait is 0.15 and the new
        // animation gets 0.35.
        left -= wait;
        // Copied, then taken off before `start`, so that the next turn of the loop measures the
        // following entry against the animation just started.
        const Queued next = queue_.front();
        queue_.erase(queue_.begin());
        start(next.animation, next.loop, mixInto(next.animation));
    }
    advanceTo(getTrackTime() + left);
}

void SkeletonAnimation::onPassCompleted() {
    notify(completeListener_, getAnimationName());
}

}  // namespace engine
