/*
 * Plays the whole tutorial with simulated players on three screen shapes and checks that it can
 * neither be skipped by wrong moves nor get stuck. reach() plays forward to the start of a step, a
 * test then interferes in its own way, and expectToFinish() plays on to the farewell and the
 * loading scene. Steps only move forward, so tests must ask for them in rising order. Deadlines
 * are in game time.
 */
#include <gtest/gtest.h>

#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "data/DefaultsKeys.h"
#include "engine/io/UserDefault.h"
#include "fight/FightScene.h"
#include "playtest/FightBot.h"
#include "playtest/Talks.h"
#include "playtest/Thumbs.h"
#include "support/Playtest.h"
#include "tutorial/TeachBossArmature.h"
#include "tutorial/TeachHeroArmature.h"
#include "tutorial/TeachSkillArmature.h"
#include "tutorial/TutorialStep.h"

namespace zeko {
namespace {

using namespace tutorial;

struct Player {
    const char* name;
    PixelSize screen;
    uint32_t seed;
};

// Lets GoogleTest show the player's name in its reports instead of the raw bytes of the struct.
void PrintTo(const Player& player, std::ostream* out) {
    *out << player.name;
}

class TutorialTest : public testing::TestWithParam<Player> {
protected:
    void SetUp() override {
        game.play("include saves/title.play\n enter tutorial -1");
        // Cleared once the tutorial is entered, so that isFinished() can turn true only through
        // this run.
        UserDefault::getInstance()->setBool(keys::kIsFinishFirstGame, false);
        scene = dynamic_cast<FightScene*>(CommonUtil::getRunningScene());
        ASSERT_TRUE(scene);
    }

    int step() const { return scene->getTeachID(); }
    static bool isFinished() { return UserDefault::getInstance()->getBool(keys::kIsFinishFirstGame); }

    /// Plays as asked until that step has just begun.
    void reach(int wanted) {
        // Plays in slices of 0.01 seconds to stop close to the step's beginning. If a slice runs
        // past the wanted step, the assertion fails.
        const double deadline = game.getSeconds() + 120;
        while (step() < wanted && game.getSeconds() < deadline) playtest::playFor(game, 0.01f);
        ASSERT_EQ(step(), wanted);
    }

    void expectToFinish() {
        // A test may already be further on, and reach() would fail on a later step.
        if (step() < kLessonsOver) reach(kLessonsOver);
        // Runs as the condition of runUntil: it clears away an open talk, which would hold the
        // farewell up, and then looks at the flag.
        const auto watch = [this] {
            if (playtest::isTalkOpen()) playtest::skipTalks(game);
            return isFinished();
        };
        EXPECT_TRUE(game.runUntil(watch, 60)) << "stuck at step " << step();
        EXPECT_EQ(step(), kFarewell);
        game.play("until LoadingScene");
    }

    Playtest game{GetParam().screen, GetParam().seed};
    // Held, so that step() can still be read when the game has moved on to another scene.
    RefPtr<FightScene> scene;
};

TEST_P(TutorialTest, ALessonWaitsForItsOwnMoveThroughIdlingAndWrongGestures) {
    playtest::Thumbs thumbs(game, *scene);
    // Listed in the order of the lessons, because reach() cannot go back. Each move is one that
    // its lesson does not ask for.
    const std::pair<int, std::function<void()>> wrongMoves[] = {
        {kMoveLesson, [&] { thumbs.jump(); }},       {kAttackLesson, [&] { thumbs.jump(); }},
        {kJumpLesson, [&] { thumbs.downAttack(); }}, {kDownAttackLesson, [&] { thumbs.leap(kFacingLeft); }},
        {kLeapLesson, [&] { thumbs.downAttack(); }},
    };
    for (const auto& [lesson, makeWrongMove] : wrongMoves) {
        ASSERT_NO_FATAL_FAILURE(reach(lesson));
        // As after an hour away from the game.
        constexpr int kWornDown = 5000;
        ActorBase* const pupilAndMaster[] = {scene->getHero(), scene->getTeachHero()};
        for (ActorBase* actor : pupilAndMaster) actor->setHPValue(kWornDown);
        game.run(3);
        // Three seconds after being worn down, both must have more than half of getTempHPValue(),
        // so that a long wait cannot kill either of them.
        for (ActorBase* actor : pupilAndMaster) EXPECT_GT(actor->getHPValue(), actor->getTempHPValue() / 2);
        makeWrongMove();
        // Twelve more seconds leave time for the wrong move to play out before the step is
        // checked.
        game.run(12);
        ASSERT_EQ(step(), lesson);
    }
    expectToFinish();
}

TEST_P(TutorialTest, MashingNeverHoldsItUp) {
    const double deadline = game.getSeconds() + 200;
    while (step() < kFarewell && game.getSeconds() < deadline) {
        game.play("monkey 10");
        // Random input alone need not pass a lesson, so half a second of proper play follows each
        // burst until the lessons are over.
        if (step() < kLessonsOver) playtest::playFor(game, 0.5f);
    }
    expectToFinish();
}

TEST_P(TutorialTest, APlayerMayRunToEitherEndOfTheMap) {
    ASSERT_NO_FATAL_FAILURE(reach(kMoveLesson));
    // Past the place to which the camera would pan for the first foe.
    scene->getHero()->setPositionX(1600);
    scene->setOffsetPoint({-1000, 0});

    ASSERT_NO_FATAL_FAILURE(reach(kLeapLesson));
    playtest::Thumbs thumbs(game, *scene);
    // The seeds 2, 3 and 5 give the sides 0, 1 and 1, so the three players between them cover both
    // ends of the map.
    const int side = static_cast<int>(GetParam().seed % 2);
    thumbs.steer(side);
    game.run(15);
    thumbs.leap(side);
    expectToFinish();
}

// The driver goes on looking at a step that has asked for its successor, so these must not come twice.
TEST_P(TutorialTest, TheFatherCastsHisVolleyOnceAndTheBossGrowsInRageOnce) {
    ASSERT_NO_FATAL_FAILURE(reach(kLessonsOver));
    // Unlike reach(), this gives the hero no orders: it only skips talks and lets time pass.
    const auto playTo = [this](int wanted) {
        const double deadline = game.getSeconds() + 60;
        while (step() < wanted && game.getSeconds() < deadline) {
            if (playtest::isTalkOpen()) playtest::skipTalks(game);
            game.run(0.01f);
        }
        ASSERT_EQ(step(), wanted);
    };
    ASSERT_NO_FATAL_FAILURE(playTo(kFatherCasts));
    // Held, so that no later effect can be given the address of one that has gone.
    std::vector<RefPtr<TeachSkillArmature>> cast;
    // Looks every 0.01 seconds, to catch each skill while it is in the layer. One that is already
    // in the list is not added again, so the list counts casts and not sightings.
    while (step() < kBossRages) {
        for (const RefPtr<Node>& effect : scene->getEffectLayer()->getChildren()) {
            auto* skill = dynamic_cast<TeachSkillArmature*>(effect.get());
            const auto isKnown = [skill](const auto& known) { return known.get() == skill; };
            if (skill && std::ranges::none_of(cast, isKnown)) cast.emplace_back(skill);
        }
        game.run(0.01f);
    }
    const auto count = [&cast](TeachSkillArmature::SkillType type) {
        return std::ranges::count_if(cast, [type](const auto& skill) { return skill->getSkillType() == type; });
    };
    EXPECT_EQ(count(TeachSkillArmature::SkillType::Wave), 10);
    EXPECT_EQ(count(TeachSkillArmature::SkillType::Blast), 9);

    const auto bosses = scene->findActors<TeachBossArmature>();
    ASSERT_EQ(bosses.size(), 1u);
    // Gives the growth time to end before the scale is read.
    game.run(0.35f);
    EXPECT_FLOAT_EQ(bosses.front()->getScale(), 1.25f);
    expectToFinish();
}

// Each player has a screen shape and a seed of its own, so every test runs three times.
INSTANTIATE_TEST_SUITE_P(, TutorialTest,
                         testing::Values(Player{"Narrow", {1024, 768}, 2}, Player{"Usual", {1280, 720}, 3},
                                         Player{"Wide", {1600, 720}, 5}));

}  // namespace
}  // namespace zeko
