#pragma once

#include "actors/Portal.h"

namespace zeko {

class KZMapConvey;

// A teleport inside a map. While active (StatusRunning) it sends whoever stands in it to the portals with the same
// convey id, which then need a few seconds to recharge (StatusWaiting).
class ConveyEnterArmature : public Portal {
public:
    // Not yet added to a parent.
    static ConveyEnterArmature* createConveyEnter(FightScene* scene, KZMapConvey* convey);
    void checkStatus(float dt) override;

    PROPERTY(KZMapConvey*, MapConvey, nullptr);

private:
    void recharge(float dt);
    void sendToPartners(ActorBase& traveller);

    float WaitTime_ = 0;
    float FadeValue_ = 0;
};

}  // namespace zeko
