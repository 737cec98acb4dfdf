#pragma once

#include "Prelude.h"
#include "engine/scene/Node.h"

namespace zeko {

class FightScene;

/// Shuttles a sprite, a KZMapRect or a KZMapLine back and forth. Only a line carries the actors on it.
class KZMapMoveTile : public Node {
public:
    enum class Direction { Left, Right, Up, Down };

    static KZMapMoveTile* create() { return make<KZMapMoveTile>(); }

    /// Takes a Direction by its number and ignores any other value.
    void setMoveDir(int dir);
    virtual Direction getMoveDir() const { return MoveDir_; }
    void CheckMoveUpdate(FightScene* scene, float dt);

    /// Not owned: its layer or one of the map's lists keeps it alive.
    PROPERTY(Node*, MoveNode, nullptr);
    /// The length of one leg.
    PROPERTY(float, MoveDis, 200.0f);
    /// Points covered in 0.01 s.
    PROPERTY(float, MoveSpan, 2.0f);
    PROPERTY(float, NowMoveDis, 0.0f);

private:
    Direction MoveDir_ = Direction::Left;
};

}  // namespace zeko
