#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/RigNode.h"

namespace engine {

/// A rig with skins, cross-fades and a queue of animations: the heroes and the villagers. It has one track, and its
/// origin is at the node's position. See RigNode for events, time scale and track time.
class SkeletonAnimation : public RigNode {
public:
    using CompleteListener = std::function<void(const std::string& animation)>;

    /// Null data is logged and gives a node that shows nothing, so that callers need no check.
    static SkeletonAnimation* create(SkeletonDataPtr data);
    explicit SkeletonAnimation(SkeletonDataPtr data);

    /// False, changing nothing, when there is no such skin.
    bool setSkin(std::string_view name);
    /// Undoes every swap: all slots show the skin given to `setSkin` again.
    void setToSetupPose();
    /// Gives a slot what the named skin holds for it, if anything. False when the skin or the slot does not exist.
    bool replacementParts(std::string_view skinName, std::string_view slotName);
    /// The same for every slot.
    bool replacementPartsBySkin(std::string_view skinName);

    /// Makes `to` fade in over `duration` whenever it follows `from`.
    void setMix(std::string_view from, std::string_view to, float duration);

    /// Starts an animation now and empties the queue. An unknown name is logged and changes nothing.
    void setAnimation(std::string_view name, bool loop);
    /// Queues an animation to start `delay` seconds after the one before it began. With a delay of 0 it follows the
    /// first pass of that one, early by their mix.
    void addAnimation(std::string_view name, bool loop, float delay = 0);

    /// Called at the end of every pass, looping or not.
    void setCompleteListener(CompleteListener listener) { completeListener_ = std::move(listener); }

    void update(float dt) override;

private:
    struct Mix {
        int from, to;
        float duration;
    };
    struct Queued {
        int animation;
        bool loop;
        float delay;
    };

    void onPassCompleted() override;
    float mixInto(int animation) const;
    float startTimeOf(const Queued& next) const;

    int skin_ = SkeletonData::kNone;
    std::vector<Mix> mixes_;
    std::vector<Queued> queue_;
    CompleteListener completeListener_;
};

}  // namespace engine
