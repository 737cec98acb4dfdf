#pragma once

#include "Prelude.h"

namespace engine {
class Node;
}

namespace zeko {

class FightScene;

namespace story {

/// The stage on whose first map the mage joins, and on whose second the heroes are rescued.
constexpr int kMageStage = 3;

// The events of a talk. A stage's own talks are filed under its number + 1.
constexpr int kOpeningEvent = 0;
constexpr int kClosingEvent = 1;
constexpr int kNoEvent = -1;

}  // namespace story

/// What happens only on particular stages, mostly once for each player. The fight calls in at fixed points.
class StageEvents {
public:
    explicit StageEvents(FightScene& scene) : scene_(scene) {}

    /// The mage fights beside the warrior, but has not joined him yet.
    bool isMeetingMage() const;
    /// The map with the boss that cannot be beaten without help, until it has been.
    bool isRescueMap() const;
    bool opensWithVillagerTalk() const;

    void afterOpeningTalk();
    /// Called on every tick of a normal stage's end countdown.
    void onMapCleared();
    void onExitOpened();
    /// These two answer whether they have taken over; the fight is then won later.
    bool offerPetGift();
    bool playPrincessEnding();
    /// After a loss; `resultDialog` is the parent of what opens.
    void offerConsolationGift(Node* resultDialog);

private:
    struct PetGift;

    bool isNormalMap(int stageID, int sceneID) const;
    void recruitMage();
    void pointAtMage();
    void bringPet(const PetGift& gift);
    void offerOutfit();
    void openGift(int giftID);
    void bringPrincess();

    FightScene& scene_;
};

}  // namespace zeko
