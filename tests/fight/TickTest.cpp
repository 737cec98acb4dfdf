/*
 * Checks what a single tick of the fight makes of the foes around the hero: where the sign points
 * and whose voice is heard. Both depend on the distance to the hero, so foes are placed right at
 * the limits.
 */
#include "engine/ui/Widgets.h"
#include "fight/FightFixture.h"
#include "menus/MapFixture.h"

namespace zeko {
namespace {

class FightTick : public FightFixture {
protected:
    const Node& sign() {
        const auto found = childrenOf<ui::ImageView>(scene->getActorLayer());
        EXPECT_EQ(found.size(), 1u);
        return *found.at(0);
    }
};

TEST_F(FightTick, TheSignPointsAtTheLastFarFoeUnlessOneIsNear) {
    const Vec2 heroAt = hero->getPosition();
    const Vec2 signAt = heroAt + Vec2(0, 240);
    const auto pointsAt = [&](const ActorBase* foe) {
        run(kTick);
        EXPECT_EQ(sign().getPosition(), signAt);
        const Vec2 way = foe->getPosition() - signAt;
        // For a foe 640 to the right and level with the hero, `way` is (640, -240) and the
        // expected rotation about 20.6 degrees.
        EXPECT_NEAR(sign().getRotation(), 180 - std::atan2(-way.y, -way.x) * 57.29578f, 0.01f);
    };
    const auto isParked = [&] {
        run(kTick);
        EXPECT_EQ(sign().getPosition(), Vec2(-200, -200));
    };

    ActorBase* foe = addFoe(heroAt.x + 640);
    pointsAt(foe);
    foe->setPositionX(heroAt.x + 639);
    isParked();
    // A foe that has fallen is no longer near, and is still the first one met.
    foe->setHPValue(0);
    pointsAt(foe);
    // Makes the foe count as near again, so that the next check rests on its invisibility alone.
    foe->setHPValue(1000);
    foe->setVisible(false);
    pointsAt(foe);
}

TEST_F(FightTick, TheNearFoeAddedLastSpeaksAndTheNextLineComesTwentyNineSecondsLater) {
    std::vector<std::string>& heard = HeardEffects::listen();
    const float x = hero->getPositionX();
    addFoe(x + 300)->setActorType(3);
    addFoe(x - 479)->setActorType(7);
    // At 480 this foe is just too far, which leaves kind 7 as the near foe added last.
    addFoe(x + 480)->setActorType(9);
    run(kTick);
    EXPECT_EQ(heard, std::vector<std::string>{"audio/enemySaySound_7.mp3"});
    run(28.9f);
    EXPECT_EQ(heard.size(), 1u);
    run(0.2f);
    EXPECT_EQ(heard.back(), "audio/enemySaySound_7.mp3");
}

}  // namespace
}  // namespace zeko
