#pragma once

#include "actors/FriendlyArmature.h"

namespace zeko {

class ActorDataTable;
class OverheadBar;

// The beast that slay mode summons: it runs along the ground and mauls whatever it meets until its time is up.
class ZhaoHuanShouArmature : public FriendlyArmature {
public:
    enum class RunStatus { RunStatusPatrol = 0, RunStatusTarget = 2 };

    ZhaoHuanShouArmature() : FriendlyArmature(ActorKind::Beast) {}

    // Not yet added to a parent. It fights with the attributes of the summoning hero's row.
    static ZhaoHuanShouArmature* createZhaoHuanShou(FightScene* scene, int type, ActorDataTable* actorData,
                                                    float seconds);
    void setStatus(ActorStatusEnum status) override;
    void checkStatus(float dt) override;

    PROPERTY(RunStatus, RunStatus, RunStatus::RunStatusPatrol);
    PROPERTY(float, ShowTime, 0);      // seconds left
    PROPERTY(float, TempShowTime, 0);  // seconds granted

private:
    std::string armatureName() const;
    void initEventListener();
    bool isTargetDead() const;
    void checkAttackActor();
    void run(float step);
    void doAttack();
    void createWarriorsActor();

    RefPtr<ActorDataTable> ActorData_;
    OverheadBar* TimeLoadingBar_ = nullptr;
    float RunDistance_ = 0;
};

}  // namespace zeko
