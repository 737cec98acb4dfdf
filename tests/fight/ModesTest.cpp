/*
 * Plays real fights in several game modes and checks which foes come, how a map ends and what
 * progress is stored. A test first changes stage tables or saved values, then enters a fight,
 * which binds the scene under test and empties the tally. A loop then runs the game, counts each
 * foe once and strikes down those a predicate selects, until a condition such as an open exit or a
 * win holds. Some tests skip the fight and ask the map chooser or the wave spawner directly.
 */
#include <gtest/gtest.h>

#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "data/DefaultsKeys.h"
#include "data/Tables.h"
#include "engine/io/Files.h"
#include "engine/io/UserDefault.h"
#include "engine/particle/ParticleSystem.h"
#include "fight/FightScene.h"
#include "fight/StageMaps.h"
#include "fight/WaveSpawner.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "playtest/FightBot.h"
#include "support/Playtest.h"

namespace zeko {
namespace {

using enum ActorBase::ActorStatusEnum;

/// Real maps and foes, with a hero whom nothing can hurt and no talks.
class FightModes : public testing::Test {
protected:
    struct Foe {
        int id;
        bool isBoss;

        // Gives std::map its key order, by id and then by isBoss, so enemy 5 and boss 5 are
        // tallied apart.
        auto operator<=>(const Foe&) const = default;  // NOLINT(modernize-use-nullptr): the check misreads it
    };

    void SetUp() override {
        game.play("include saves/title.play");
        DialogueDataTable::clearDataList();
    }

    static UserDefault& defaults() { return *UserDefault::getInstance(); }

    void enter(GameMode mode, int stageID) {
        playtest::enterFight(game, mode, stageID);
        follow();
    }

    // Has to be called again after each change of scene, or `scene` goes on holding the previous
    // fight and the old tally runs on.
    void follow() {
        scene = dynamic_cast<FightScene*>(CommonUtil::getRunningScene());
        met.clear();
    }

    /// Plays on until `done`, striking down each foe for which `kills` holds as soon as it has entered.
    bool fightUntil(const std::function<bool()>& done, const std::function<bool(const ActorBase&)>& kills) {
        return game.runUntil(
            [&] {
                // Renewed at every check, so the 10 cannot run out during a long fight.
                scene->getHero()->setInvincibleTime(10);
                for (ActorBase* foe : scene->findActors<ActorBase>()) {
                    if (!foe->isFoe()) continue;
                    // The set reports true only on the first insertion, so a foe that stands
                    // through a hundred checks still counts once.
                    if (seen_.emplace(foe).second) ++met[{foe->getActorType(), !foe->isEnemy()}];
                    // The tally comes before this skip, so foes that are still entering or that
                    // `kills` spares are counted too.
                    if (foe->isIn(StatusReset, StatusDead) || !kills(*foe)) continue;
                    foe->setHPValue(0);
                    foe->setStatus(StatusDead);
                }
                return done();
            },
            120);
    }
    bool killAllUntil(const std::function<bool()>& done) {
        return fightUntil(done, [](const ActorBase&) { return true; });
    }

    Playtest game;
    RefPtr<FightScene> scene;
    // Both conditions read `scene` when called, so they stay valid after follow() has bound
    // another fight.
    std::function<bool()> exitOpens = [this] { return scene->getNextStageEnterArmature() != nullptr; };
    std::function<bool()> isWon = [this] { return scene->getGameStatus() == GameStatusWin; };
    std::map<Foe, int> met;

private:
    // Holding references keeps a removed foe's address from being reused, which would make a new
    // foe look already counted.
    std::set<RefPtr<ActorBase>> seen_;
};

TEST_F(FightModes, AStageBringsItsGroupsAndEndsWithAnExitOrAWin) {
    // The first number of a row is the kind and the last is how many come: nine of kind 0 and one
    // of kind 2.
    StageDataTable::getStageData(1)->EnemyDataVector = {{0, 1, 9}, {2, 1, 1}};
    enter(GameModeNormal, 1);
    int mostAtOnce = 0;
    const auto eightStandThenDie = [&](const ActorBase&) {
        // The running maximum never falls, so once eight have stood together the killing goes on
        // although the count drops. Waiting past 15 gives the other two of the ten foes time to
        // come, should more than eight be let in.
        return (mostAtOnce = std::max(mostAtOnce, scene->getEnemyCount())) >= 8 && scene->getGameTime() > 15;
    };
    ASSERT_TRUE(fightUntil(exitOpens, eightStandThenDie));
    EXPECT_EQ(mostAtOnce, 8);
    EXPECT_EQ(met, (std::map<Foe, int>{{{0, false}, 9}, {{2, false}, 1}}));

    // A later map adds one to each group, and the last an elite of the highest kind.
    game.play("fight-map");
    follow();
    ASSERT_TRUE(killAllUntil(isWon));
    // Kind 0 grows from 9 to 10, and kind 2 from 1 to 2 plus the elite, which makes 3.
    EXPECT_EQ(met, (std::map<Foe, int>{{{0, false}, 10}, {{2, false}, 3}}));
}

TEST_F(FightModes, TheMapsWeatherSpansItsWholeWidthFromTheLowerLeft) {
    enter(GameModeNormal, 1);
    Node* layer = scene->getMapLayer()->getChildByName("fgLayer");
    ASSERT_NE(layer, nullptr);
    const ParticleSystem* weather = nullptr;
    for (Node* child : layer->getChildren()) {
        // The particle system is not a direct child of the layer but the first child of a batch
        // node.
        if (dynamic_cast<ParticleBatchNode*>(child) && !child->getChildren().empty()) {
            weather = dynamic_cast<ParticleSystem*>(child->getChildren().front().get());
        }
    }
    ASSERT_NE(weather, nullptr);
    const float width = scene->getMapLayer()->getMapSize().width;
    EXPECT_EQ(weather->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(weather->getContentSize(), Size(width, 999999));
    EXPECT_EQ(weather->getPosition(), Vec2(0, 0));
}

TEST_F(FightModes, AMapEndsEvenIfNoEnemyEverComes) {
    StageDataTable::getStageData(1)->EnemyDataVector = {};
    enter(GameModeNormal, 1);
    EXPECT_TRUE(killAllUntil(exitOpens));

    // Here a boss message exists from the start, and the map ends with a win instead of an exit.
    enter(GameModeNormal, 9);
    ASSERT_TRUE(scene->getBossMsgLayout());
    EXPECT_TRUE(killAllUntil(isWon));
}

TEST_F(FightModes, ATowerFloorLastsUntilItsMainEnemiesFall) {
    // The stored value counts finished floors: 2 means that floor 3 is played and shown, and
    // clearing it stores 3.
    defaults().setInt(keys::taskStageDanValue(1), 2);
    enter(GameModeVipTask, 1);
    EXPECT_EQ(scene->getChildByName("taskDanTextBMFont")->getShownText(), "【普通 - 当前层次】  3");
    EXPECT_TRUE(scene->getChildByName("vipTextBMFont"));
    // Spares kind 101 until the game time passes 12, while all other foes fall at once.
    const auto mainEnemiesLate = [&](const ActorBase& foe) {
        return foe.getActorType() == 101 && scene->getGameTime() > 12;
    };
    ASSERT_TRUE(fightUntil(exitOpens, mainEnemiesLate));

    EXPECT_EQ(met, (std::map<Foe, int>{{{3, false}, 2}, {{4, false}, 2}, {{5, false}, 1}, {{101, false}, 3}}));
    // An exit that opened while the spared foes of kind 101 still stood would leave this count
    // above 0.
    EXPECT_EQ(scene->getEnemyCount(), 0);
    EXPECT_EQ(defaults().getInt(keys::taskStageDanValue(1)), 3);
}

TEST_F(FightModes, AnEnemyKindListedTwiceHasTheLevelOfItsFirstOrItsLastRowAsAsked) {
    const int first = WaveSpawner::baseLevelOf(3, WaveSpawner::RowOfKind::First);
    // Adds a second row for kind 3 and keeps the first, so the two lookups now differ by 40.
    EnemyDataTable::addData({{"id", "3"}, {"level", std::to_string(first + 40)}});
    EXPECT_EQ(WaveSpawner::baseLevelOf(3, WaveSpawner::RowOfKind::Last), first + 40);
    EXPECT_EQ(WaveSpawner::baseLevelOf(3, WaveSpawner::RowOfKind::First), first);
    EXPECT_EQ(WaveSpawner::baseLevelOf(-7, WaveSpawner::RowOfKind::Last), 15);
}

TEST_F(FightModes, ATowerBossListedTwiceComesAtTheLevelOfItsLastRow) {
    defaults().setInt(keys::taskStageDanValue(1), 4);
    BossDataTable::addData({{"id", "1"}, {"level", "90"}});
    enter(GameModeTask, 1);
    // The label shows 92, which is 2 above the 90 of the row added last.
    EXPECT_TRUE(playtest::isShowing("BossMsgLayout/text=Lv92 ."));
}

TEST_F(FightModes, TheLastFloorRaisesTheDifficultyAndStartsOver) {
    const struct {
        GameMode mode;
        int floor;
        std::string floorKey, difficultyKey;
        int bosses;
    } cases[] = {{GameModeTask, 99, keys::taskStageDanValue(0), keys::taskStageDanValueLevel(0), 1},
                 {GameModeEndless, 49, keys::kEndlessStageDanValue, keys::kEndlessStageDanValueLevel, 3}};
    for (const auto& [mode, floor, floorKey, difficultyKey, bosses] : cases) {
        defaults().setInt(floorKey, floor);
        defaults().setInt(difficultyKey, 7);
        enter(mode, 0);
        EXPECT_TRUE(scene->getChildByName("taskDanTextBMFont")->getShownText().starts_with("【强到没对手"));
        ASSERT_TRUE(killAllUntil([&] { return playtest::isShowing("TipDialog"); }));

        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ((met[{mode == GameModeTask ? 0 : 4, true}]), bosses);
        EXPECT_FALSE(exitOpens());
        EXPECT_EQ(defaults().getInt(floorKey), 0);
        EXPECT_EQ(defaults().getInt(difficultyKey), 8);
    }
}

TEST_F(FightModes, TheBossRushIsWonAfterTwentyEightBossesAndThePrincessComesOnce) {
    // The order matters: the first win brings the princess and takes control from the player, and
    // the second must leave control alone.
    for (const bool isFirstTime : {true, false}) {
        enter(GameModeMoku, 5);
        ASSERT_TRUE(killAllUntil(isWon));
        EXPECT_EQ((met[{5, true}]), 28);
        EXPECT_EQ(scene->getIsCanControl(), !isFirstTime);
        game.run(1);
    }
}

TEST_F(FightModes, ABossRushsMapsAreNumberedTwentyAndThenTheRush) {
    EXPECT_EQ(stage_maps::choose(GameModeMoku, 3, 1), "map/Normal-203-1.tmx");
    // The 20 is put before the stage number as text, not added to it: stage 12 gives 2012, not
    // 212.
    EXPECT_EQ(stage_maps::choose(GameModeMoku, 12, 0), "map/Normal-2012-0.tmx");
}

TEST_F(FightModes, ATowerRemembersItsMapButTrustsOnlyRealOnes) {
    defaults().setString("taskModeMapFile2", "map/Normal-21-1.tmx");
    EXPECT_EQ(stage_maps::choose(GameModeTask, 2, 0), "map/Normal-21-1.tmx");

    // The last of these leads to the same file as the name accepted above, yet it is replaced, so
    // being able to open a file is not enough.
    for (const char* stale : {"", "map/Normal-21-9.tmx", "map/teach.tmx", "map/../map/Normal-21-1.tmx"}) {
        defaults().setString("taskModeMapFile2", stale);
        const std::string chosen = stage_maps::choose(GameModeTask, 2, 0);
        EXPECT_TRUE(chosen.starts_with("map/Normal-2") && Files::exists(chosen)) << stale << " gave " << chosen;
        // The new choice is written back, so later calls have a valid name to return.
        EXPECT_EQ(defaults().getString("taskModeMapFile2"), chosen);
    }
}

TEST_F(FightModes, AMissingMapIsLoggedAndTheFightIsLeft) {
    // Must exist before the scene is created, because the error is logged during creation.
    ErrorRecorder errors;
    scene = FightScene::createScene(GameModeNormal, 1, 7, 0);
    EXPECT_TRUE(errors.contains("map/Normal-1-7.tmx"));
    CommonUtil::changeScene(scene);
    game.play("until LoadingScene 2");
}

}  // namespace
}  // namespace zeko
