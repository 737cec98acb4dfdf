/*
 * Checks the life of dropped goods: the fall, the landing, the wait, and then either the way to
 * the hero or the end. Statuses mark the stages, such as StatusWaiting once an item lies still and
 * StatusAttack while a coin leaps. A test drops something onto the actor layer with add(), lets
 * time run until a stage is reached, and looks at the hero's gold and stock or the scene's
 * collections.
 */
#include <algorithm>

#include "effects/DropGoodsArmature.h"
#include "effects/DropItem.h"
#include "engine/skeleton/Armature.h"
#include "support/Arena.h"

namespace zeko {
namespace {

class Pickups : public Arena {
protected:
    RefPtr<ActorBase> add(ActorBase* pickup) {
        scene->getActorLayer()->addChild(pickup);
        return pickup;
    }
    static int gold() { return UserDataTable::player()->getGoldValue(); }
};

TEST_F(Pickups, ACoinReachesTheHeroFromAnyDistanceAndPaysOnce) {
    dropHeroAt(3000);
    for (const float across : {-2500.f, -3.f, -0.001f, 0.f, 2.f, 600.f}) {
        SCOPED_TRACE(across);
        const int before = gold();
        const auto coin = add(DropGoodsArmature::createDropGoods(scene, 0, {3000 + across, 900}, 7));
        // Without sideways speed the coin comes down at the very distance under test.
        coin->setVx(0);
        // From a ledge high above him, so that it has to fly.
        setLines({{{0, kGround}, {kWidth, kGround}}, {{0, 800}, {kWidth, 800}}});
        float highest = 0;
        ASSERT_TRUE(runUntil([&] {
            // Height counts during the leap alone, since the coin is dropped from 900 anyway;
            // leaping from the ledge at 800, it may rise by less than 400.
            if (coin->isIn(StatusAttack)) highest = std::max(highest, coin->getPositionY());
            return !coin->getParent();
        }));
        EXPECT_LT(highest, 800 + 400);
        EXPECT_EQ(gold(), before + 7);
    }
}

// The leap is measured across: it stops short of the hero's old place on its hundredth tick, wherever he is now.
TEST_F(Pickups, ACoinLeapsForAHundredTicksToWhereTheHeroStood) {
    dropHeroAt(3000);
    const Vec2 heroBefore = hero->getPosition();
    const auto coin = add(DropGoodsArmature::createDropGoods(scene, 0, {2600, 900}, 7));
    coin->setVx(0);
    setLines({{{0, kGround}, {kWidth, kGround}}, {{0, 800}, {kWidth, 800}}});
    ASSERT_TRUE(runUntil([&] { return coin->isIn(StatusAttack); }));
    const Vec2 start = coin->getPosition();
    // Moved once the leap has begun: the coin must still come down near 3000, for it took its goal
    // at the start.
    hero->place({500, kGround});

    // Its height follows its x a tick behind.
    int ticks = 0;
    float halfWayX = 0;
    float heightThere = 0;
    while (coin->isIn(StatusAttack) && ticks < 200) {
        run(kTick, kTick);
        if (++ticks == 50) halfWayX = coin->getPositionX();
        if (ticks == 51) heightThere = coin->getPositionY();
    }
    EXPECT_EQ(ticks, 100);
    // The 400 points from 2600 to 3000 are 100 steps of 4. Fifty ticks give 200, but the last tick
    // only ends the leap, which leaves 99 * 4 = 396.
    EXPECT_EQ(halfWayX, start.x + 200);
    EXPECT_EQ(heightThere, start.y + 320);
    EXPECT_EQ(coin->getPositionX(), start.x + 396);
    EXPECT_NEAR(coin->getPositionY(), heroBefore.y, 0.1f * (start.y - heroBefore.y));
}

TEST_F(Pickups, AnItemCannotBeCaughtInTheAir) {
    const auto gem = add(DropGem::createDropGem(scene, 100, hero->getPosition() + Vec2(0, 50)));
    gem->setVx(0);
    // The gem falls at the hero's own place, so he could touch it all the way down, yet it must
    // not be collected before it lies still.
    ASSERT_TRUE(runUntil([&] { return gem->isIn(StatusWaiting); }));
    EXPECT_TRUE(scene->getDropGemVector().empty());
    run(0.1f);
    EXPECT_EQ(scene->getDropGemVector(), std::vector{100});
    EXPECT_FALSE(gem->getParent());
}

TEST_F(Pickups, EveryLandingOfAnItemBringsItsOwnGlowAndBox) {
    const auto gem = add(DropGem::createDropGem(scene, 100, {2000, 300}));
    const auto armatures = [&] {
        const auto& children = gem->getChildren();
        return std::count_if(children.begin(), children.end(),
                             [](const RefPtr<Node>& child) { return dynamic_cast<Armature*>(child.get()); });
    };
    ASSERT_TRUE(runUntil([&] { return gem->isIn(StatusWaiting); }));
    EXPECT_EQ(armatures(), 2);
    gem->setIsLineIntersect(false);  // its line has gone from under it
    // The gem is still in StatusWaiting at this moment, so waiting for that status alone would
    // succeed before it has fallen.
    ASSERT_TRUE(runUntil([&] { return gem->isIn(StatusLand); }));
    ASSERT_TRUE(runUntil([&] { return gem->isIn(StatusWaiting); }));
    // A landing adds two armatures and those of the earlier one stay, so the second landing brings
    // the count to 4.
    EXPECT_EQ(armatures(), 4);
}

TEST_F(Pickups, AnItemLeftLyingIsGoneAfterElevenSeconds) {
    const int before = UserPropsDataTable::getStock(600);
    const auto pill = add(DropProps::createDropProps(scene, 600, 1, {2000, 200}));
    ASSERT_TRUE(runUntil([&] { return pill->isIn(StatusWaiting); }));
    EXPECT_EQ(pill->getPositionY(), kGround);
    // Still there at 10.8 seconds and gone at 11.2. The hero never came for the pill, so his stock
    // must not change.
    run(10.8f);
    EXPECT_TRUE(pill->getParent());
    run(0.4f);
    EXPECT_FALSE(pill->getParent());
    EXPECT_EQ(UserPropsDataTable::getStock(600), before);
}

// A boss's death calls the loot in by its status alone.
TEST_F(Pickups, EquipmentThatIsCalledFliesThroughFloorsButGemsStay) {
    setLines({{{0, kGround}, {kWidth, kGround}}, {{0, 800}, {kWidth, 800}}});
    const auto piece = add(DropEquipment::createDropEquipment(scene, 1000, 3, {2000, 900}));
    const auto gem = add(DropGem::createDropGem(scene, 100, {2000, 900}));
    ASSERT_TRUE(runUntil([&] { return piece->isIn(StatusWaiting) && gem->isIn(StatusWaiting); }));
    // For equipment this status, set from outside, is a call to the hero and not its end; a gem
    // stays where it landed, at 800.
    piece->setStatus(StatusDead);
    gem->setStatus(StatusDead);
    EXPECT_TRUE(runUntil([&] { return !piece->getParent(); }, 3));
    EXPECT_TRUE(scene->checkWinDropGoods());
    ASSERT_EQ(scene->getDropEquipmentVector().size(), 1u);
    EXPECT_EQ(scene->getDropEquipmentVector().front()->getLevel(), 3);
    EXPECT_EQ(gem->getPositionY(), 800);
}

// The holder's picture blinks on one copy only; equipment shimmers behind its steady copy, gems and props in front.
TEST_F(Pickups, EquipmentShimmersBehindItsIconAndGemsInFront) {
    const struct {
        RefPtr<ActorBase> pickup;
        bool isShimmerInFront;
    } cases[] = {{DropEquipment::createDropEquipment(scene, 1000, 1, {2000, 900}), false},
                 {DropGem::createDropGem(scene, 100, {2000, 900}), true},
                 {DropProps::createDropProps(scene, 600, 1, {2000, 900}), true}};
    for (const auto& [pickup, isShimmerInFront] : cases) {
        // Finds the holder by its shape: it is the child with exactly two children, the steady
        // copy first and the shimmering one second.
        const auto isHolder = [](const RefPtr<Node>& node) { return node->getChildrenCount() == 2; };
        const auto& children = pickup->getChildren();
        const auto holder = std::find_if(children.begin(), children.end(), isHolder);
        ASSERT_NE(holder, children.end());
        const Node& steady = *(*holder)->getChildren()[0];
        const Node& shimmer = *(*holder)->getChildren()[1];
        ASSERT_GT(shimmer.getNumberOfRunningActions(), 0);
        EXPECT_EQ(steady.getLocalZOrder(), 2);
        EXPECT_EQ(shimmer.getLocalZOrder() > steady.getLocalZOrder(), isShimmerInFront);
    }
}

TEST_F(Pickups, AnUnknownIdDropsNothing) {
    // A creator answers an unknown id with null, so its caller has to check the result before
    // using it.
    EXPECT_EQ(DropEquipment::createDropEquipment(scene, -5, 1, {}), nullptr);
    EXPECT_EQ(DropGem::createDropGem(scene, -5, {}), nullptr);
    EXPECT_EQ(DropProps::createDropProps(scene, -5, 1, {}), nullptr);
}

}  // namespace
}  // namespace zeko
