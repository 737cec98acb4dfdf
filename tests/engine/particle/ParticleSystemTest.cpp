/*
 * Steps particle effects by hand at 60 frames a second and checks their lifetime and their
 * placement. One test loads the effects from the built resources and watches whether they leave
 * their parent; the other draws an effect with a single predictable particle and reads pixels
 * back. No clock is involved, so many seconds of an effect pass in an instant.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/particle/ParticleEmitter.h"
#include "engine/particle/ParticleSystem.h"
#include "support/Canvas.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    void SetUp() override { Files::setResourceFolder("build/res"); }
    void TearDown() override { Ref::drainAutoreleasePool(); }

    static void run(ParticleSystem* system, float seconds) {
        // Rounded to whole frames: 0.2 seconds gives 12 updates.
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) system->update(1.f / 60);
    }

    /// One white square that moves right at 100 points a second.
    static ParticleSystem* createSquare() {
        // Both ends of each range are equal, which leaves nothing to chance: the one particle
        // lives 5 seconds at a speed of 100.
        auto recipe = std::make_shared<EmitterRecipe>(EmitterRecipe{
            .picture = make<SpriteFrame>(make<Texture>(Image(4, 4, colors::kWhite))),
            .burst = 1,
            .life = {5, 5},
            .speed = {100, 100},
            .size = {10, 10},
            .scales = {1},
            .colors = {colors::kWhite},
        });
        return make<ParticleSystem>(std::vector{ParticleEmitter(recipe)});
    }
};

TEST_F(ParticleSystemTest, FiniteEffectsRemoveThemselvesAndEndlessOnesOnlyOnceStopped) {
    const std::pair<std::string, bool> endlessByName[] = {
        {"enemyDeadParticle", false},    {"heroOneHurtParticle", false},
        {"heroTwoHurtParticle", false},  {"heroSkill_15", false},
        {"heroChargeParticle", true},    {"heroAddSpeedParticle", true},
        {"heroBulletParticle", true},    {"hpPropsUseRunParticle", true},
        {"mpPropsUseRunParticle", true}, {"fire", true},
        {"mapFgParticle", true},         {"mapBgParticle", true},
        {"selItemBoxParticle0", true},   {"selItemBoxParticle1", true},
    };
    // A copy taken before any effect runs. If both generators give the same next number at the
    // end, the effects drew nothing from the gameplay sequence.
    Random untouched = Random::gameplay();
    for (const auto& [name, endless] : endlessByName) {
        SCOPED_TRACE(name);
        ParticleSystem* system = ParticleSystem::create("particle/" + name + ".plist");
        ASSERT_NE(system, nullptr);
        system->setAutoRemoveOnFinish(true);
        Node* parent = Node::create();
        parent->addChild(ParticleBatchNode::create(system));

        run(system, 0.2f);
        EXPECT_GT(system->getParticleCount(), 0);
        run(system, 8);
        EXPECT_EQ(parent->getChildrenCount(), endless ? 1 : 0);
        // A finite effect has left its parent already, yet it is still stepped here. That works
        // because the autorelease pool is drained only in TearDown.
        system->stopSystem();
        run(system, 10);
        EXPECT_EQ(parent->getChildrenCount(), 0);
    }
    EXPECT_EQ(Random::gameplay().next(), untouched.next());
}

TEST_F(ParticleSystemTest, FreeParticlesStayBehindAndGroupedOnesFollow) {
    Canvas canvas;
    ParticleSystem* system = createSquare();
    system->setPosition({50, 50});
    // Turns the square's course from right to up, so after one second it has gone from (50, 50) to
    // (50, 150). Moving the system to x = 150 must then leave it there while free, and show it at
    // (150, 150) once grouped.
    system->setAngle(90);
    run(system, 1);
    system->setPosition({150, 50});

    canvas.draw(system);
    EXPECT_THAT(canvas.at(50, 150), IsRgb(255, 255, 255));
    system->setPositionType(ParticleSystem::PositionType::Grouped);
    canvas.draw(system);
    EXPECT_THAT(canvas.at(50, 150), IsRgb(0, 0, 0));
    EXPECT_THAT(canvas.at(150, 150), IsRgb(255, 255, 255));
}

}  // namespace
}  // namespace engine
