#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct SkeletonData;
using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

/// A parsed rig (docs/content/rigs.md describes the files). It is immutable and holds no texture, so it can be read on
/// any thread and shared by any number of nodes.
///
/// A pose is one flat array of numbers, its channels: five for each bone, then five for each slot. Every timeline
/// drives one channel, which makes sampling and mixing the same loop for all that can be animated.
struct SkeletonData {
    /// The answer of every find function for a name that the rig does not have.
    static constexpr int kNone = -1;

    enum BoneChannel { kX, kY, kRotation, kScaleX, kScaleY, kBoneChannels };
    /// kShown holds the index of the placeholder that the slot shows, or kNone.
    enum SlotChannel { kRed, kGreen, kBlue, kAlpha, kShown, kSlotChannels };

    /// How a value travels from the key before to this one.
    enum class Ease : std::uint8_t { Linear, Step, In, Out, Smooth, Snap, Back };

    struct Bone {
        std::string name;
        int parent = kNone;  ///< Always earlier in the list.
    };

    /// Slots are drawn in list order.
    struct Slot {
        std::string name;
        int bone = 0;
        int swapsWith = kNone;  ///< Changes skin together with that slot: hair with the head, a trail with its sword.
        bool additive = false;
    };

    /// A name within a slot, which each skin may fill with a picture of its own.
    struct Placeholder {
        int slot = 0;
        std::string name;
    };

    /// A region of the atlas. An empty box draws nothing: a skin's way of saying "no helmet".
    struct Attachment {
        Rect box;     ///< In the bone's space.
        Rect texels;  ///< In pixels of the atlas picture, y down.
    };

    struct Skin {
        std::string name;
        std::vector<int> attachments;  ///< By placeholder; kNone where the skin has nothing to say.
    };

    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;
    };

    /// Its keys lie in its animation's row of keys: never none, in time order.
    struct Timeline {
        int channel = 0;
        std::uint32_t firstKey = 0;
        std::uint32_t keyCount = 0;
        /// The bone that the channel moves and the channel's bit among the bone's; for a slot's channel, one past
        /// the last bone and no bit.
        std::uint16_t bone = 0;
        std::uint8_t boneBit = 0;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    struct Animation {
        std::string name;
        float duration = 0;  ///< Above zero.
        bool loop = false;   ///< What an armature does; a skeleton is told by its caller.
        /// The setup pose with every channel that the animation holds at one value set: where sampling begins.
        std::vector<float> stillPose;
        /// The timelines whose values change, no two on one channel.
        std::vector<Timeline> timelines;
        /// The keys of every timeline, one timeline after another.
        std::vector<Key> keys;
        std::vector<Event> events;  ///< In time order.

        /// `next` is the index, among the timeline's keys, of the first key after the last moment asked for, or
        /// anything below it: the search starts there and leaves it at the key after `time`, so that a pose moving
        /// forward finds its keys at once.
        float valueAt(const Timeline& timeline, float time, std::uint32_t& next) const;
        /// Whether `valueAt` would give again what it gave when it left `next` where it is, before the first key or
        /// past the last.
        bool holdsAt(const Timeline& timeline, float time, std::uint32_t next) const {
            // One comparison tells the keys in between, which are most, from the two ends.
            if (next - 1 < timeline.keyCount - 1) return false;
            const Key* const row = keys.data() + timeline.firstKey;
            return next == 0 ? time < row[0].time : row[next - 1].time <= time;
        }
    };

    /// Reads both files; safe on any thread. Null, with an error logged, when one is missing or malformed.
    static SkeletonDataPtr load(const std::string& jsonFile, const std::string& atlasFile);
    /// The picture file that an atlas names, which rigs may share; empty, with an error logged, for a bad atlas.
    static std::string findPicture(const std::string& atlasFile);
    /// The same from memory; the file names serve the error messages and locate the atlas picture.
    static SkeletonDataPtr parse(std::string_view json, const std::string& jsonFile, std::string_view atlas,
                                 const std::string& atlasFile);

    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    int findSkin(std::string_view name) const;
    int findAnimation(std::string_view name) const;
    int findPlaceholder(int slot, std::string_view name) const;

    int boneChannel(int bone, BoneChannel channel) const { return bone * kBoneChannels + channel; }
    int slotChannel(int slot, SlotChannel channel) const {
        return static_cast<int>(bones.size()) * kBoneChannels + slot * kSlotChannels + channel;
    }

    std::string file;
    std::string picture;  ///< The path of the atlas picture.
    Rect bounds;          ///< What the rig covers, relative to its origin.
    std::vector<Bone> bones;
    /// Each bone's parent again, apart from the names, so that posing reads them in a row; all poses share it.
    std::vector<int> parents;
    std::vector<Slot> slots;
    std::vector<Placeholder> placeholders;
    std::vector<Attachment> attachments;
    std::vector<Skin> skins;  ///< The one named "default" lies under whichever is worn.
    std::vector<Animation> animations;
    std::vector<float> setupPose;
};

// Sampling asks for a value of every moving channel of every shown rig in every frame, so it is kept where the
// posing loop can take it in.
namespace skeleton_detail {

constexpr float kBackOvershoot = 1.70158f;

// The content builder's previews use the same curves (tools/content/rig/motion.py).
inline float eased(SkeletonData::Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case SkeletonData::Ease::Linear: break;
        case SkeletonData::Ease::Step: return 0;
        case SkeletonData::Ease::In: return t * t;
        case SkeletonData::Ease::Out: return 1 - left * left;
        case SkeletonData::Ease::Smooth: return t * t * (3 - 2 * t);
        case SkeletonData::Ease::Snap: return 1 - left * left * left * left;
        case SkeletonData::Ease::Back: return 1 + left * left * (kBackOvershoot - (kBackOvershoot + 1) * left);
    }
    return t;
}

}  // namespace skeleton_detail

inline float SkeletonData::Animation::valueAt(const Timeline& timeline, float time, std::uint32_t& next) const {
    const Key* const row = keys.data() + timeline.firstKey;
    const std::uint32_t count = timeline.keyCount;
    std::uint32_t after = std::min(next, count);
    if (after > 0 && row[after - 1].time > time) {
        const auto later = [](float moment, const Key& key) { return moment < key.time; };
        after = static_cast<std::uint32_t>(std::upper_bound(row, row + count, time, later) - row);
    } else {
        while (after < count && row[after].time <= time) ++after;
    }
    next = after;
    if (after == 0) return row[0].value;
    const Key& previous = row[after - 1];
    if (after == count) return previous.value;
    const Key& following = row[after];
    const float progress = (time - previous.time) / (following.time - previous.time);
    return previous.value + (following.value - previous.value) * skeleton_detail::eased(following.ease, progress);
}

}  // namespace engine
