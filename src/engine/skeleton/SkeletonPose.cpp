#include "engine/skeleton/SkeletonPose.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/scene/Prefetch.h"

namespace engine {
namespace {

using Data = SkeletonData;

constexpr std::string_view kDefaultSkin = "default";
constexpr float kFullTurn = 360;
constexpr std::uint16_t kEveryChannel = (1 << Data::kBoneChannels) - 1;
constexpr std::uint16_t kMovedBit = 1 << 15;

// Bit for bit, as placing must be: a bone is placed again only where a channel is not the very same number.
bool same(float one, float other) {
    return std::bit_cast<std::uint32_t>(one) == std::bit_cast<std::uint32_t>(other);
}

size_t mostTimelines(const Data& data) {
    size_t most = 0;
    for (const Data::Animation& animation : data.animations) most = std::max(most, animation.timelines.size());
    return most;
}

}  // namespace

SkeletonPose::SkeletonPose(const SkeletonData& data)
    : data_(data),
      channels_(data.setupPose),
      boneChanges_(data.bones.size() + 1),
      turns_(data.bones.size()),
      bones_(data.bones.size()),
      nextKeys_(mostTimelines(data)),
      worn_(data.placeholders.size()),
      held_(data.setupPose),
      placedFrom_(data.bones.size() * Data::kBoneChannels) {
    wear(Data::kNone);
}

void SkeletonPose::wear(int skin) {
    std::ranges::fill(worn_, Data::kNone);
    for (const int layer : {data_.findSkin(kDefaultSkin), skin}) {
        if (layer == Data::kNone) continue;
        for (size_t placeholder = 0; placeholder < worn_.size(); ++placeholder) take(layer, placeholder);
    }
}

void SkeletonPose::swap(int skin, int slot) {
    for (size_t placeholder = 0; placeholder < worn_.size(); ++placeholder) {
        const int owner = data_.placeholders[placeholder].slot;
        if (owner == slot || data_.slots[owner].swapsWith == slot) take(skin, placeholder);
    }
}

void SkeletonPose::take(int skin, size_t placeholder) {
    const int attachment = data_.skins[skin].attachments[placeholder];
    if (attachment != Data::kNone) worn_[placeholder] = attachment;
}

void SkeletonPose::prefetch() const {
    const auto all = [](const auto& items) { prefetchBytes(items.data(), items.size() * sizeof(items[0])); };
    all(channels_);
    all(boneChanges_);
    all(turns_);
    all(bones_);
    all(nextKeys_);
}

void SkeletonPose::hold() {
    held_ = channels_;
    sampled_.reset();
}

void SkeletonPose::sample(const Data::Animation* animation, float time, float weight) {
    const Moment moment{animation, time, weight};
    const std::optional<Moment> before = std::exchange(sampled_, moment);
    if (before == moment) return;
    if (!animation) {
        std::copy_n(channels_.begin(), placedFrom_.size(), placedFrom_.begin());
        channels_ = data_.setupPose;
        return placeChanged(weight);
    }
    const bool sameAnimation = before && before->animation == animation;
    // Mostly only the timelines change anything, and they note what they set as they go; a bone whose timelines give
    // what they gave before is placed again where it was, to the bit. Otherwise the whole pose is looked over.
    const bool onlyTimelines = sameAnimation && before->weight >= 1 && weight >= 1 && placed_;
    if (!onlyTimelines) {
        std::copy_n(channels_.begin(), placedFrom_.size(), placedFrom_.begin());
        if (!sameAnimation) std::ranges::fill(nextKeys_, 0);
        // Unless a mix has been at them, the channels that no timeline drives hold the still pose already.
        if (!sameAnimation || before->weight < 1) channels_ = animation->stillPose;
    }
    for (size_t index = 0; index < animation->timelines.size(); ++index) {
        const Data::Timeline& timeline = animation->timelines[index];
        // Nothing but the timelines has been at the channels since they were last sampled, so a timeline that stays
        // before its first key or past its last leaves its channel, and its bone, as they are.
        if (onlyTimelines && animation->holdsAt(timeline, time, nextKeys_[index])) continue;
        channels_[timeline.channel] = animation->valueAt(timeline, time, nextKeys_[index]);
        boneChanges_[timeline.bone] |= timeline.boneBit;
    }
    if (onlyTimelines) return placeBones();
    placeChanged(weight);
}

// After a sample that may have set any channel, places the bones whose channels now differ from those they were placed
// from, which `placedFrom_` holds.
void SkeletonPose::placeChanged(float weight) {
    if (weight < 1) mixWithHeld(weight);
    for (size_t bone = 0; bone < bones_.size(); ++bone) {
        for (int channel = 0; channel < Data::kBoneChannels; ++channel) {
            const size_t index = bone * Data::kBoneChannels + channel;
            if (!same(channels_[index], placedFrom_[index])) boneChanges_[bone] |= 1 << channel;
        }
    }
    placeBones();
}

void SkeletonPose::mixWithHeld(float weight) {
    const auto mix = [&](int channel) { channels_[channel] = std::lerp(held_[channel], channels_[channel], weight); };
    for (int bone = 0; bone < std::ssize(data_.bones); ++bone) {
        for (const auto channel : {Data::kX, Data::kY, Data::kScaleX, Data::kScaleY}) {
            mix(data_.boneChannel(bone, channel));
        }
        // The short way round: a somersault that ended on 360 degrees must not unwind.
        const int rotation = data_.boneChannel(bone, Data::kRotation);
        channels_[rotation] += std::remainder(held_[rotation] - channels_[rotation], kFullTurn) * (1 - weight);
    }
    for (int slot = 0; slot < std::ssize(data_.slots); ++slot) {
        for (const auto channel : {Data::kRed, Data::kGreen, Data::kBlue, Data::kAlpha}) {
            mix(data_.slotChannel(slot, channel));
        }
    }
}

// A bone whose channels hold the very same bits as when it was last placed, under a parent that has not moved
// either, would be placed exactly where it is.
void SkeletonPose::placeBones() {
    const bool first = !std::exchange(placed_, true);
    if (first) std::ranges::fill(boneChanges_, kEveryChannel);
    for (int index = 0; index < std::ssize(bones_); ++index) {
        const int parent = data_.parents[index];
        const std::uint16_t changes = boneChanges_[index] & kEveryChannel;
        const bool moved = changes != 0 || (parent != Data::kNone && (boneChanges_[parent] & kMovedBit) != 0);
        boneChanges_[index] = moved ? kMovedBit : 0;
        if (!moved) continue;
        const float* local = &channels_[data_.boneChannel(index, Data::kX)];
        // Most moves leave the turn as it was, and the turn is what costs: its cosine and sine are kept.
        Turn& turn = turns_[index];
        if (first || ((changes & (1 << Data::kRotation)) != 0 && !same(turn.degrees, local[Data::kRotation]))) {
            const Affine unit = Affine::placement({}, local[Data::kRotation], 1, 1);
            turn = {local[Data::kRotation], unit.a, unit.c};
        }
        const float scaleX = local[Data::kScaleX];
        const float scaleY = local[Data::kScaleY];
        // What `Affine::placement` gives, from the kept cosine and sine.
        const Affine toParent{turn.cos * scaleX, -turn.sin * scaleX, turn.sin * scaleY,
                              turn.cos * scaleY, local[Data::kX],    local[Data::kY]};
        bones_[index] = parent == Data::kNone ? toParent : bones_[parent] * toParent;
    }
}

const Data::Attachment* SkeletonPose::attachment(int slot) const {
    const int placeholder = static_cast<int>(slotValue(slot, Data::kShown));
    if (placeholder == Data::kNone || worn_[placeholder] == Data::kNone) return nullptr;
    const Data::Attachment& attachment = data_.attachments[worn_[placeholder]];
    return attachment.box.size.width > 0 ? &attachment : nullptr;
}

}  // namespace engine
