#pragma once

#include <string>

#include "Prelude.h"
#include "engine/scene/Node.h"

namespace zeko {

/// Where a villager stands, and what he says when the fight begins and when the map is cleared.
class KZMapNpc : public Node {
public:
    static KZMapNpc* create() { return make<KZMapNpc>(); }

    PROPERTY(Vec2, StartPoint);
    PROPERTY(int, NpcType, 0);
    PROPERTY(int, NpcDir, 0);
    PROPERTY(std::string, MsgStart);
    PROPERTY(std::string, MsgEnd);
};

}  // namespace zeko
