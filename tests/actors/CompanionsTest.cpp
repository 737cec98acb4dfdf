/*
 * Checks the hero's helpers, the pet and the summoned beast, and the portals of the map. The pet
 * and a portal are driven in two ways: through the running scene, to see where they end up, and by
 * calling checkStatus() with a fixed tick, to pin down single steps. Actors that leave the scene
 * during a test are held in a RefPtr so that they can still be examined.
 */
#include "actors/Collectable.h"
#include "actors/ConveyEnterArmature.h"
#include "actors/PetArmature.h"
#include "actors/ZhaoHuanShouArmature.h"
#include "fight/map/KZMapConvey.h"
#include "support/Arena.h"

namespace zeko {
namespace {

// Loot that counts how often it was credited, which shows both a pick-up that came too early and
// one that happened twice.
struct Trinket : ActorBase, Collectable {
    void creditToPlayer() override { ++timesCredited; }
    int timesCredited = 0;
};

using Companions = Arena;

TEST_F(Companions, ThePetFollowsAndFetchesLootOnlyOnceThatIsUnlocked) {
    UserPetDataTable* row = UserPetDataTable::insertPetData(pet::kAnna, 1);
    // The pet's row is installed in the hero's data before the pet itself is created.
    hero->getActorData()->installPet(row);
    auto* pet = PetArmature::createPet(scene, hero, pet::kAnna);
    scene->getActorLayer()->addChild(pet);

    const RefPtr loot = make<Trinket>();
    loot->setPosition({900, kGround});
    loot->setIsLineIntersect(true);
    loot->setStatus(StatusBlow);
    scene->getActorLayer()->addChild(loot);
    run(2);
    // The pet's post is 120 behind the hero and 130 above. Without the unlock it stays there,
    // although loot is lying about.
    EXPECT_EQ(pet->getPosition(), hero->getPosition() + Vec2(-120, 130));

    row->setIsUnlockAutoPickUp(true);
    run(2);
    // Once unlocked, the pet flies to the loot but has to hover there until the loot has left
    // StatusBlow.
    EXPECT_EQ(pet->getPosition(), loot->getPosition());
    EXPECT_EQ(loot->timesCredited, 0) << "still bouncing";

    loot->setStatus(StatusWaiting);
    // Turning the hero moves the post to its other side, so the last check also shows that the pet
    // returns to the new place.
    hero->setDir(kFacingLeft);
    run(2);
    EXPECT_EQ(loot->timesCredited, 1);
    EXPECT_FALSE(loot->getParent());
    // The hero now faces left, so behind it means +120.
    EXPECT_EQ(pet->getPosition(), hero->getPosition() + Vec2(120, 130));
}

TEST_F(Companions, APetStraightAboveItsPostComesDownStepByStepAndStopsOnIt) {
    hero->getActorData()->installPet(UserPetDataTable::insertPetData(pet::kAnna, 1));
    auto* pet = PetArmature::createPet(scene, hero, pet::kAnna);
    scene->getActorLayer()->addChild(pet);
    const Vec2 post = hero->getPosition() + Vec2(-120, 130);
    pet->place(post + Vec2(0, 10));
    // The pet is ticked by hand. It sinks 4.2 a tick, so its height above the post goes 10, 5.8,
    // 1.6, and the third step is cut to 1.6 to end exactly on the post instead of overshooting.
    pet->checkStatus(0.01f);
    EXPECT_EQ(pet->getPosition(), post + Vec2(0, 10 - 4.2f));
    pet->checkStatus(0.01f);
    pet->checkStatus(0.01f);
    EXPECT_EQ(pet->getPosition(), post);
    EXPECT_EQ(pet->getStatus(), StatusWaiting);
}

TEST_F(Companions, TheBeastMaulsAFoeToDeathAndThenPatrols) {
    // Describes a skeleton with the animations used here. The attack raises its event at 0.2 of
    // 0.4 seconds.
    standInFor("ZEKO2-ZhaoHuanShou-0", R"({"name": "wait", "duration": 1, "loop": true},
                                          {"name": "run", "duration": 1, "loop": true},
                                          {"name": "attack", "duration": 0.4, "events": [[0.2, "attack"]]})");
    const RefPtr foe = addFoe(kStart.x - 200);
    foe->setHPValue(3 * hero->getActorData()->getPAttackValue());
    // Filling the slay bar is what brings the beast into the scene, so it can be looked up right
    // after this call.
    hero->addSlayValue(100);
    auto* beast = scene->findActors<ZhaoHuanShouArmature>().at(0);
    ASSERT_TRUE(runUntil([&] { return foe->isIn(StatusDead); }));
    // Takes the body away so that the beast has no foe left and goes over to running up and down.
    foe->removeFromParent();

    ASSERT_TRUE(runUntil([&] { return beast->isIn(StatusRunning); }));
    const int dir = beast->getDir();
    // A turn within 4 seconds shows that the beast patrols instead of running on in one direction.
    EXPECT_TRUE(runUntil([&] { return beast->getDir() != dir; }, 4));
}

TEST_F(Companions, APortalOpensAfterEightSecondsAndClosesItsPartner) {
    const auto portalAt = [](float x, int id) {
        return fmt::format(R"(<object name="conveyPoint" x="{}" y="{}">
            <properties><property name="conveyID" value="{}"/></properties></object>)",
                           x, kHeight - kGround - 32, id);
    };
    // The first two portals share an ID and form a pair, with the hero standing on the first. The
    // third has an ID of its own and must not be chosen.
    writeMap(portalAt(kStart.x, 1) + portalAt(2000, 1) + portalAt(3000, 2));
    startFight();
    const auto& portals = scene->getConveyEnterArmatureVector();

    run(7.5f);
    EXPECT_EQ(hero->getPositionX(), kStart.x);
    run(1);
    EXPECT_EQ(hero->getPositionX(), 2000);
    EXPECT_EQ(portals[0]->getStatus(), StatusRunning);
    // The partner has closed, so the hero who has just arrived is not sent straight back.
    EXPECT_EQ(portals[1]->getStatus(), StatusWaiting);
}

TEST_F(Companions, APortalWaitsFiveSecondsThenCountsThreeMoreTickByTick) {
    auto* point = KZMapConvey::create();
    point->setStartPoint({2000, kGround});
    const RefPtr<ConveyEnterArmature> portal = ConveyEnterArmature::createConveyEnter(scene, point);
    // Runs 798 ticks, or 7.98 seconds, during which the portal must stay shut. The next tick opens
    // it, so the test fixes the exact tick and not just the rough time.
    for (int tick = 1; tick < 799; ++tick) portal->checkStatus(0.01f);
    EXPECT_EQ(portal->getStatus(), StatusWaiting);
    portal->checkStatus(0.01f);
    EXPECT_EQ(portal->getStatus(), StatusRunning);
}

}  // namespace
}  // namespace zeko
