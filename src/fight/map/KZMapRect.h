#pragma once

#include "Prelude.h"
#include "engine/scene/Node.h"

namespace zeko {

/// A solid rectangle of the stage map. Never part of the node tree.
class KZMapRect : public Node {
public:
    static KZMapRect* create() { return make<KZMapRect>(); }

    PROPERTY(Rect, CollisionRect);
};

}  // namespace zeko
