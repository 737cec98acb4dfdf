#pragma once

#include <string>

#include "actors/ActorBase.h"

namespace zeko {

// A villager: says one line on arrival and another once the map is cleared. Nobody fights him.
class NpcArmature : public ActorBase {
public:
    // Not yet added to a parent.
    static NpcArmature* createNPC(FightScene* scene, int npcType, Vec2 position, const std::string& msgStart,
                                  const std::string& msgEnd);
    void setStatus(ActorStatusEnum status) override;
    void checkStatus(float dt) override;

    PROPERTY(std::string, MsgStart);
    PROPERTY(std::string, MsgEnd);

private:
    bool IsShowMsgEnd_ = false;
};

}  // namespace zeko
