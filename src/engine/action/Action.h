#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

/// Something that a node does over time. The functions of Actions.h make them. An action holds the state of its run,
/// so one object serves one node at a time; it can be run again afterwards.
class Action : public Ref {
public:
    /// Infinite for an action that repeats for ever.
    virtual float getDuration() const = 0;
    virtual void start(Node& target) = 0;
    /// Brings the target to where it is `time` seconds after `start`. Easings overshoot, so `time` may lie a little
    /// outside the duration; the last call passes exactly the duration.
    virtual void seek(Node& target, float time) = 0;
    /// The action that undoes this one; null, with an error logged, for one that has no reverse.
    virtual RefPtr<Action> reversed() const;
    /// The action inside this one that the next `seek` goes on to first, or null: what to bring into the caches along
    /// with this one before the frame's runs begin.
    virtual const Action* getUpcomingPart() const { return nullptr; }
};

using ActionPtr = RefPtr<Action>;

}  // namespace engine
