/*
 * Builds a villager who stands, falls and can be thrown, and who speaks at two moments. createNPC
 * sets him up, puts him in the waiting state and shows his first line. From then on checkStatus,
 * run with the time step, shows the closing line and moves him between standing and flight through
 * setStatus.
 */
#include "foes/NpcArmature.h"

#include "fight/FightScene.h"
#include "foes/Ballistics.h"

namespace zeko {
namespace {

constexpr Size kBodySize{60, 160};
constexpr int kBaseZOrder = 9000;
// A closing line of no more bytes than this is a map's way of giving none.
constexpr size_t kPlaceholderLength = 4;

}  // namespace

NpcArmature* NpcArmature::createNPC(FightScene* scene, int npcType, Vec2 position, const std::string& msgStart,
                                    const std::string& msgEnd) {
    auto* villager = make<NpcArmature>();
    villager->setFightScene(scene);
    villager->setActorType(npcType);
    villager->setMsgStart(msgStart);
    villager->setMsgEnd(msgEnd);

    villager->addButtonShadow();
    villager->setHPValue(1);
    villager->setActorSize(kBodySize);
    villager->setBaseZOrder(kBaseZOrder);
    villager->setCollisionAnchorPoint({0.5f, 0});
    villager->initActorSpine("Villager", "eq", "waiting", true);
    villager->place(position);
    // Comes after the placing, because waiting at once turns into a fall if he touches no floor.
    villager->setStatus(StatusWaiting);

    villager->openDialogueMsgNode();
    villager->showDialogueMsg(msgStart);
    return villager;
}

void NpcArmature::setStatus(ActorStatusEnum status) {
    storeStatus(status);
    if (status == StatusWaiting) {
        setCurrentSegment("waiting", true);
        if (!getIsLineIntersect()) setStatus(StatusLand);
    } else if (isIn(StatusRunning, StatusLand)) {
        setCurrentSegment("running", true);
        if (status == StatusLand) restartFlight(0);
    }
}

void NpcArmature::checkStatus(float dt) {
    if (isIn(StatusDead)) return;
    ActorBase::checkStatus(dt);

    // The flag makes the line appear once. The length is in bytes: four are ignored, five are
    // shown.
    if (!IsShowMsgEnd_ && getFightScene()->getEndTime() <= 0 && MsgEnd_.size() > kPlaceholderLength) {
        IsShowMsgEnd_ = true;
        showDialogueMsg(MsgEnd_);
    }

    // A fresh blow may still touch the floor while its speed points upwards, so contact alone does
    // not end it.
    const bool isBlowSpent = isIn(StatusBlow) && getIsLineIntersect() && getStartVY() <= 0;
    if (isIn(StatusWaiting, StatusRunning)) {
        if (!getIsLineIntersect()) setStatus(StatusLand);
    } else if (isIn(StatusLand, StatusBlow) && !isBlowSpent) {
        flyUntilLanded(*this, dt);
    }
}

}  // namespace zeko
