/*
 * Keeps a pet near its hero and sends it after loot. On each update checkStatus tries fetchLoot
 * first, and follow steers the pet to its post only when there is nothing to fetch. Both move it
 * through flyTowards, which sets StatusWaiting on arrival. Creation has to supply the data row and
 * the hero, because these steps read them.
 */
#include "actors/PetArmature.h"

#include <algorithm>
#include <cmath>

#include "actors/Collectable.h"
#include "actors/HeroArmature.h"
#include "actors/MapGeometry.h"
#include "data/ActorDataTable.h"
#include "engine/skeleton/Armature.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

constexpr Size kBodySize{60, 140};
constexpr float kScale = 0.8f;
constexpr Vec2 kFollowOffset{-120, 130};  // from a hero who faces right
constexpr float kFollowSpeed = 420;
constexpr float kFetchSpeed = 480;

// The tutorial makes a preview row from petID. Elsewhere the row comes from the hero's own data
// and petID plays no part in the choice; an actor that is not a hero gives null, and createPet
// then makes no pet.
UserPetDataTable* petRowOf(const FightScene& scene, const ActorBase& hero, int petID) {
    if (scene.getGameMode() == GameModeTeach) return UserPetDataTable::createPreview(petID);
    return hero.isHero() ? static_cast<const HeroArmature&>(hero).getActorData()->getPetData() : nullptr;
}

bool isLootOnGround(ActorBase* actor) {
    return dynamic_cast<Collectable*>(actor) && actor->getHPValue() > 0 && actor->getIsLineIntersect();
}

}  // namespace

PetArmature* PetArmature::createPet(FightScene* scene, ActorBase* hero, int petID) {
    UserPetDataTable* row = petRowOf(*scene, *hero, petID);
    if (!row) return nullptr;

    auto* pet = make<PetArmature>();
    pet->initBody(scene, petID, kBodySize);
    pet->PetData_ = row;
    pet->setFollowHero(hero);
    pet->initActorArmature(row->getArmatureName());
    pet->getActorArmature()->setScale(kScale);
    pet->setStatus(StatusFollow);
    pet->setMapChecks(false);
    return pet;
}

void PetArmature::checkStatus(float dt) {
    if (!FollowHero_) return;
    // The pet's own map checks are switched off, so it borrows the line for its shadow from the
    // hero.
    setRecordShadowLine(FollowHero_->getRecordShadowLine());
    if (!fetchLoot(dt)) follow(dt);
}

// False when there is nothing that this pet may fetch.
bool PetArmature::fetchLoot(float dt) {
    const HeroArmature* steered = getFightScene()->getHero();
    // Fetching needs the unlock and a steered hero whose type matches the one recorded in the
    // pet's row.
    if (!PetData_->getIsUnlockAutoPickUp() || !steered || PetData_->getUsedHeroID() != steered->getActorType()) {
        return false;
    }
    const auto actors = getFightScene()->findActors<ActorBase>();
    const auto newest = std::ranges::find_if(actors, isLootOnGround);
    if (newest == actors.end()) return false;

    ActorBase& loot = **newest;
    if (loot.isIn(StatusWaiting, StatusDead) && touches(loot)) {
        dynamic_cast<Collectable&>(loot).creditToPlayer();
        // With its HP at 0 the loot no longer passes isLootOnGround, so it cannot be credited
        // again before its removal takes place.
        loot.setHPValue(0);
        loot.postRemoval();
    }
    flyTowards(loot.getPosition(), kFetchSpeed * dt);
    return true;
}

void PetArmature::follow(float dt) {
    const int heroDir = FollowHero_->getDir();
    // For a hero at (500, 100) the post is (380, 230) when he faces right and (620, 230) when he
    // faces left.
    const Vec2 post = FollowHero_->getPosition() + Vec2(signOf(heroDir) * kFollowOffset.x, kFollowOffset.y);
    if (isIn(StatusWaiting)) {
        setDir(heroDir);
        // This update only changes the status; the flight itself starts with the next one.
        if (post != getPosition()) setStatus(StatusFollow);
    } else if (post != getPosition()) {
        flyTowards(post, kFollowSpeed * dt);
    }
}

// A step of `distance` straight at the target, by way of its angle; the pet is on the target once the step would take
// it level with or past it.
void PetArmature::flyTowards(Vec2 target, float distance) {
    const Vec2 back = (getPosition() - target).normalized();
    // atan2 counts anticlockwise from the x axis and `back` points away from the target, so 180
    // minus it is the clockwise angle towards the target. A target straight to the right gives
    // back (-1, 0), atan2 180 and angle 0.
    const Vec2 step = getMoveSpanByAngle(180 - std::atan2(back.y, back.x) * kDegreesPerRadian, distance);
    const Vec2 next = getPosition() + step;
    bool isThere = false;
    if (step.x != 0) {
        setDir(step.x < 0 ? kFacingLeft : kFacingRight);
        // With any sideways movement only x decides the arrival; setting the position to the
        // target below then makes up what is left in y.
        isThere = step.x < 0 ? next.x <= target.x : next.x >= target.x;
    } else {
        setDir(FollowHero_->getDir());
        isThere = (step.y > 0 && next.y >= target.y) || (step.y < 0 && next.y <= target.y);
    }
    if (!isThere) return setPosition(next);
    setPosition(target);
    setStatus(StatusWaiting);
}

}  // namespace zeko
