#pragma once

#include "Prelude.h"
#include "engine/scene/Node.h"

namespace zeko {

/// One straight segment of a map polyline: a floor, a wall or a ceiling. Never part of the node tree.
class KZMapLine : public Node {
public:
    static KZMapLine* create() { return make<KZMapLine>(); }
    /// A segment with its angle worked out from its ends.
    static KZMapLine* create(Vec2 pointOne, Vec2 pointTwo);

    /// Whether the segment is long and flat enough for enemies to appear on.
    bool isEnemyCreateLine() const;

    PROPERTY(Vec2, PointOne);
    PROPERTY(Vec2, PointTwo);
    /// Degrees: 0 is level, 90 upright. Drawn left to right, a segment rises below 90 and falls above it.
    PROPERTY(float, Angle, 0.0f);
};

}  // namespace zeko
