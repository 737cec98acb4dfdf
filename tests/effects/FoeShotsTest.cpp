/*
 * Checks how shots fired by foes move, hit and go away. A test creates a shot for the shared
 * shooter, puts it on the effect layer with add(), lets game time pass with run() or runUntil(),
 * and reads position, hit points and parent. A shot counts as gone once it has no parent, so the
 * tests hold a reference that outlasts its removal.
 */
#include "effects/BossBullet.h"
#include "effects/EnemyBullet.h"
#include "support/Arena.h"

namespace zeko {
namespace {

class FoeShots : public Arena {
protected:
    void SetUp() override {
        Arena::SetUp();
        standInFor("Blast", R"({"name": "play", "duration": 0.4, "events": [[0.2, "attack"]]})");
        shooter = addFoe(3000);
        shooter->setDir(kFacingLeft);
    }

    EnemyBullet::Shot dart() {
        return {shooter, 100, "0003", EnemyBullet::BulletAnimType::AnimSprite, "ui/imgWarnSign.png"};
    }
    // The angle comes from the way the shooter faces at this moment, so setDir() has to come
    // before this call.
    BossMoNvBullet* witchFlame(BulletPath kind, Vec2 position) {
        const float angle = angleOf(shooter->getDir());
        return BossMoNvBullet::createBossMoNvBullet(kind, shooter, 100, "0016", position, angle, 160, 100);
    }
    RefPtr<ActorBase> add(ActorBase* shot) {
        scene->getEffectLayer()->addChild(shot);
        return shot;
    }

    RefPtr<ActorBase> shooter;
};

TEST_F(FoeShots, ALobRisesAndComesDownOnItsTargetHoweverNear) {
    // With 0 the shot goes straight up and comes straight down, and with -0.01 it barely leans
    // left; the top at 520 and the landing time must be the same as for 200.
    for (const float across : {200.f, 3.f, 0.f, -0.01f}) {
        SCOPED_TRACE(across);
        const auto lob = add(EnemyBullet::createParabolaBullet(dart(), {2500, 400}, {2500 + across, 300}));
        run(0.51f);
        EXPECT_NEAR(lob->getPositionY(), 520, 2);
        run(0.5f);
        EXPECT_NEAR(lob->getPositionY(), 300, 2);
        EXPECT_NEAR(lob->getPositionX(), 2500 + across, 3);
        EXPECT_TRUE(runUntil([&] { return !lob->getParent(); }, 1));
    }
}

TEST_F(FoeShots, AMissEndsOutsideTheMapOrWithItsShooter) {
    const auto level = add(EnemyBullet::createBeelineBullet(dart(), {3000, 900}, 0));
    const auto skyward = add(EnemyBullet::createParabolaBullet(dart(), {3000, 200}, {3000, 900}));
    EXPECT_TRUE(runUntil([&] { return !level->getParent() && !skyward->getParent(); }, 4));

    const auto orphan = add(EnemyBullet::createBeelineBullet(dart(), {3000, 900}, 180));
    shooter->removeFromParent();
    run(2 * kTick);
    EXPECT_FALSE(orphan->getParent());
}

TEST_F(FoeShots, ADartPassesAPetAndStopsAtTheHero) {
    // The pet stands halfway along the dart's path of 300 points, so a dart that stopped at it
    // would leave the hero at 1000.
    const ActorBase* pet = addFoe(kStart.x + 150, ActorKind::Pet);
    const auto shot = add(EnemyBullet::createBeelineBullet(dart(), {kStart.x + 300, kGround + 60}, 180));
    ASSERT_TRUE(runUntil([&] { return !shot->getParent(); }, 0.6f));
    EXPECT_EQ(pet->getHPValue(), 1000);
    EXPECT_EQ(hero->getHPValue(), 1000 - 39);
}

TEST_F(FoeShots, AConjuredStrikeHitsOnlyHeroesAndOnlyOnItsEvent) {
    const ActorBase* beast = addFoe(kStart.x, ActorKind::Beast);
    auto* blast = EnemyBullet::createTwiningBullet(
        {shooter, 100, "0003", EnemyBullet::BulletAnimType::AnimArmature, "Blast"}, hero->getPosition(), {50, 100});
    blast->setBlowValue(180, 240);
    const auto held = add(blast);
    run(0.15f);
    EXPECT_EQ(hero->getHPValue(), 1000);
    // The 0.45 seconds run by now are past both the event at 0.2 and the end of the animation at
    // 0.4, so the hit is made and the strike is gone.
    run(0.3f);
    EXPECT_EQ(hero->getHPValue(), 1000 - 39);
    EXPECT_EQ(hero->getStatus(), StatusBlow);
    EXPECT_EQ(beast->getHPValue(), 1000);
    EXPECT_FALSE(held->getParent());
}

TEST_F(FoeShots, ABoulderBreaksAtTheEndOfItsRange) {
    const auto boulder = add(BossOneBullet::createBossOneBullet(shooter, 100, "0016", {3000, 500}));
    // The fight's ticks come after the posted removals of the frame before: none may find it spent and still there.
    bool isLeftLying = false;
    scene->schedule("watch", 0,
                    [&](float) { isLeftLying = isLeftLying || (boulder->getParent() && !boulder->isVisible()); });
    ASSERT_TRUE(runUntil([&] { return !boulder->getParent(); }));
    // The callback refers to locals of this test, so it must not outlive them in the scene.
    scene->unschedule("watch");
    EXPECT_FALSE(isLeftLying);
    EXPECT_NEAR(boulder->getPositionX(), 3000 - 536, 0.5);
}

TEST_F(FoeShots, TheWitchsFlameArcsSoundlyFromAnywhere) {
    // The shooter faces left, so the top lies at 200 - 400 = -200, exactly as far from x = 0 as
    // the start: a sum that lost the sign would take the two for one place.
    const auto flame = add(witchFlame(BulletPath::ArcUp, {200, 900}));
    run(0.26f);
    EXPECT_NEAR(flame->getPositionY(), 900 + 120, 2);
    EXPECT_TRUE(runUntil([&] { return !flame->getParent(); }, 0.2f));
}

// Its last step falls short of the end, and it flashes and leaves on the tick after it is spent.
TEST_F(FoeShots, TheWitchsArcEndsOnItsHundredthTickAndFlashesOnTheNext) {
    shooter->setDir(kFacingRight);
    const Vec2 start{1000, 900};
    const struct {
        BulletPath kind;
        float height;
        float lastHeight;  // a whole number, cut from the curve's 12.5 off the start
    } cases[] = {{BulletPath::ArcUp, 160, 12}, {BulletPath::ArcDown, -160, -13}};
    for (const auto& [kind, height, lastHeight] : cases) {
        const auto flame = add(witchFlame(kind, start));
        EXPECT_EQ(flame->getActorType(), static_cast<int>(kind));
        int ticks = 0;
        Vec2 halfWay;
        while (flame->isIn(StatusRunning) && ticks < 200) {
            run(kTick, kTick);
            if (++ticks == 50) halfWay = flame->getPosition();
        }
        EXPECT_EQ(ticks, 100);
        EXPECT_NEAR(halfWay.x, start.x + 400, 0.01);
        EXPECT_NEAR(halfWay.y, start.y + height, 1);
        EXPECT_NEAR(flame->getPositionX(), start.x + 792, 0.01);
        // The last x is 99 steps of 8, since the hundredth tick only ends the flight. The height
        // is one step older still: 4 * 160 * 0.98 * 0.02 = 12.5. Cutting 912.5 gives 912, which is
        // 12 up, but cutting 887.5 gives 887, which is 13 down.
        EXPECT_EQ(flame->getPositionY(), start.y + lastHeight);

        const int effectsBefore = scene->getEffectLayer()->getChildrenCount();
        EXPECT_TRUE(flame->getParent());
        run(kTick, kTick);
        EXPECT_FALSE(flame->getParent());
        EXPECT_EQ(scene->getEffectLayer()->getChildrenCount(), effectsBefore);  // the flash in its place
    }
    EXPECT_EQ(witchFlame(BulletPath::Straight, start)->getActorType(), 0);
}

TEST_F(FoeShots, ThePlayersDamageBoostDoesNotFeedTheWitch) {
    // Both boosts are the hero's, while this hit goes the other way: he must lose the usual 39,
    // though the combo still counts it.
    UserPropsDataTable::setHurtPropsCount(60);
    hero->setIsResurrectioned(true);
    const auto flame = add(witchFlame(BulletPath::Straight, kStart + Vec2(300, 0)));
    const int combo = scene->getComboNum();
    run(1);
    EXPECT_EQ(hero->getHPValue(), 1000 - 39);
    EXPECT_EQ(scene->getComboNum(), combo + 1);
    EXPECT_FALSE(flame->getParent());
}

}  // namespace
}  // namespace zeko
