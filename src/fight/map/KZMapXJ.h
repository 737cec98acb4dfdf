#pragma once

#include "Prelude.h"
#include "engine/scene/Node.h"

namespace zeko {

/// A trap point: the fight puts a trap of kind ActorType there every AttackTime seconds.
class KZMapXJ : public Node {
public:
    static KZMapXJ* create() { return make<KZMapXJ>(); }

    PROPERTY(Vec2, StartPoint);
    PROPERTY(int, ActorType, 0);
    PROPERTY(int, HurtValue, 0);
    PROPERTY(int, HurtPercent, 5);
    PROPERTY(float, AttackTime, 3.0f);
    /// Seconds since the last trap; the fight counts it.
    PROPERTY(float, NowTime, 0.0f);
};

}  // namespace zeko
