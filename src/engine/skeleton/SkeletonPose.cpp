#include "engine/skeleton/SkeletonPose.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {
namespace {

using Data = SkeletonData;

constexpr std::string_view kDefaultSkin = "default";
constexpr float kFullTurn = 360;

size_t mostTimelines(const Data& data) {
    size_t most = 0;
    for (const Data::Animation& animation : data.animations) most = std::max(most, animation.timelines.size());
    return most;
}

}  // namespace

SkeletonPose::SkeletonPose(const SkeletonData& data)
    : data_(data),
      worn_(data.placeholders.size()),
      channels_(data.setupPose),
      held_(data.setupPose),
      bones_(data.bones.size()),
      placedFrom_(data.bones.size() * Data::kBoneChannels),
      boneMoved_(data.bones.size()),
      turns_(data.bones.size()),
      nextKeys_(mostTimelines(data)) {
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

void SkeletonPose::hold() {
    held_ = channels_;
    sampled_.reset();
}

void SkeletonPose::sample(const Data::Animation* animation, float time, float weight) {
    const Moment moment{animation, time, weight};
    const std::optional<Moment> before = std::exchange(sampled_, moment);
    if (before == moment) return;
    if (animation) {
        const bool sameAnimation = before && before->animation == animation;
        if (!sameAnimation) std::ranges::fill(nextKeys_, 0);
        // Unless a mix has been at them, the channels that no timeline drives hold the still pose already.
        if (!sameAnimation || before->weight < 1) channels_ = animation->stillPose;
        for (size_t index = 0; index < animation->timelines.size(); ++index) {
            const Data::Timeline& timeline = animation->timelines[index];
            channels_[timeline.channel] = animation->valueAt(timeline, time, nextKeys_[index]);
        }
    } else {
        channels_ = data_.setupPose;
    }
    if (weight < 1) mixWithHeld(weight);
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
    for (int index = 0; index < std::ssize(bones_); ++index) {
        const float* local = &channels_[data_.boneChannel(index, Data::kX)];
        float* before = &placedFrom_[data_.boneChannel(index, Data::kX)];
        const int parent = data_.parents[index];
        const bool parentMoved = parent != Data::kNone && boneMoved_[parent];
        const size_t bytes = Data::kBoneChannels * sizeof(float);
        boneMoved_[index] = first || parentMoved || std::memcmp(local, before, bytes) != 0;
        if (!boneMoved_[index]) continue;
        // Most moves leave the turn as it was, and the turn is what costs: its cosine and sine are kept.
        Turn& turn = turns_[index];
        if (first || std::memcmp(&local[Data::kRotation], &before[Data::kRotation], sizeof(float)) != 0) {
            const Affine unit = Affine::placement({}, local[Data::kRotation], 1, 1);
            turn = {unit.a, unit.c};
        }
        std::memcpy(before, local, bytes);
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
