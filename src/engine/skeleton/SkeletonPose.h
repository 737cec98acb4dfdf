#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// What one instance of a rig wears and how it stands. It knows nothing of time passing or of drawing, and allocates
/// only when it is made.
class SkeletonPose {
public:
    explicit SkeletonPose(const SkeletonData& data);

    /// Puts on a whole skin (kNone: the default one alone), undoing every swap.
    void wear(int skin);
    /// Takes what the skin has for this slot, and for the slots that swap with it.
    void swap(int skin, int slot);

    /// Poses the rig at a moment of an animation, or as set up when there is none. A weight below 1 leaves it part of
    /// the way there from the pose that `hold` kept.
    void sample(const SkeletonData::Animation* animation, float time, float weight);
    void hold();
    /// Asks for what sampling writes, so that a frame that samples many rigs does not wait for each in turn.
    void prefetch() const;

    /// Takes a bone's space to the rig's.
    const Affine& bone(int index) const { return bones_[index]; }
    float slotValue(int slot, SkeletonData::SlotChannel channel) const {
        return channels_[data_.slotChannel(slot, channel)];
    }
    /// Null when the slot shows nothing.
    const SkeletonData::Attachment* attachment(int slot) const;

private:
    void take(int skin, size_t placeholder);
    void mixWithHeld(float weight);
    void placeChanged(float weight);
    void placeBones();

    /// What the last sample was taken of, since the same moment gives the same pose.
    struct Moment {
        const SkeletonData::Animation* animation = nullptr;
        float time = 0;
        float weight = 0;
        bool operator==(const Moment&) const = default;
    };

    /// The cosine and sine of each bone's turn when it was last placed.
    struct Turn {
        float degrees = 0;
        float cos = 1;
        float sin = 0;
    };

    // What posing reads in every frame comes first, so that a rig costs it as few cache lines as can be.
    const SkeletonData& data_;
    std::vector<float> channels_;
    /// For each bone, a bit for each of its channels that has been set since the bone was last placed, so that only
    /// the bones that may have moved are placed again, and `kMovedBit` once placing has moved it; then one more entry,
    /// where the slots' timelines note nothing.
    std::vector<std::uint16_t> boneChanges_;  // not bytes, which the compiler must take to alias everything
    std::vector<Turn> turns_;
    std::vector<Affine> bones_;
    /// For each timeline of the animation last sampled, where the search for its next key starts.
    std::vector<std::uint32_t> nextKeys_;
    std::optional<Moment> sampled_;
    bool placed_ = false;
    std::vector<int> worn_;
    std::vector<float> held_;
    /// The bones' channels before a sample that sets them all afresh, to tell which of them that changed.
    std::vector<float> placedFrom_;
};

}  // namespace engine
