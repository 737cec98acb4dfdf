#pragma once

#include "Prelude.h"
#include "engine/scene/Node.h"

namespace zeko {

/// Where a portal stands. The two points that share a ConveyID lead to each other.
class KZMapConvey : public Node {
public:
    static KZMapConvey* create() { return make<KZMapConvey>(); }

    PROPERTY(Vec2, StartPoint);
    PROPERTY(int, ConveyID, 0);
};

}  // namespace zeko
