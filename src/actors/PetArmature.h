#pragma once

#include "actors/FriendlyArmature.h"

namespace zeko {

class UserPetDataTable;

// Floats behind its hero and, once that is unlocked, fetches loot. It never fights and is never attacked.
class PetArmature : public FriendlyArmature {
public:
    PetArmature() : FriendlyArmature(ActorKind::Pet) {}

    // Not yet added to a parent. Outside the tutorial `hero` is a hero that owns a pet; otherwise the result is null.
    static PetArmature* createPet(FightScene* scene, ActorBase* hero, int petID);
    void checkStatus(float dt) override;

    UserPetDataTable* getPetData() const { return PetData_.get(); }
    ActorBase* getFollowHero() const { return FollowHero_.get(); }
    void setFollowHero(ActorBase* hero) { FollowHero_ = hero; }

private:
    bool fetchLoot(float dt);
    void follow(float dt);
    void flyTowards(Vec2 target, float distance);

    RefPtr<UserPetDataTable> PetData_;
    RefPtr<ActorBase> FollowHero_;
};

}  // namespace zeko
