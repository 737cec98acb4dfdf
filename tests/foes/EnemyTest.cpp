/*
 * Follows common enemies from entrance to death: their strength, movement and attacks, what a kill
 * pays and which tasks it advances, with villagers and life bars beside them. addEnemy() gives an
 * enemy that is already running, makeEnemy() one that has yet to enter, and time passes in run()
 * and runUntil(). An enemy takes its strength when it is made, so table rows and the scene's
 * progress are set first. Setting attackSpeedValue to 0 afterwards lets it attack without waiting.
 */
#include "FoeArena.h"
#include "effects/EnemyBullet.h"
#include "engine/core/Random.h"
#include "foes/EnemyBars.h"
#include "foes/EnemyKinds.h"
#include "foes/KillRewards.h"
#include "foes/NpcArmature.h"

namespace zeko {
namespace {

using namespace enemy_kind;
using Enemy = FoeArena;

constexpr int kMushroom = 0;

TEST_F(Enemy, AttributesFollowRankProgressAndLosses) {
    EnemyDataTable& row = enemyRow(kSporeCap);
    row.setHPValue(1000);
    row.setSAttackValue(301);

    struct Case {
        const char* what;
        bool isElite;
        int progress, stage, losses;
        int hp, maxHP, attack;
    };
    // An elite has 1.8 times the row: 1800, and 541.8 cut to 541. Progress 16 doubles life and
    // halves attack. Ten losses take a tenth off, though from the present life and not the
    // maximum, and 270.9 is cut to 270; 7 or 50 losses, or a stage of 15, bring no relief.
    for (const Case& c : std::initializer_list<Case>{
             {"plain", false, 15, 3, 0, 1000, 1000, 301},
             {"elite", true, 15, 3, 0, 1800, 1800, 541},
             {"late game", false, 16, 3, 0, 2000, 2000, 150},
             {"tenth loss", false, 15, 3, 10, 900, 1000, 270},
             {"between reliefs", false, 15, 3, 7, 1000, 1000, 301},
             {"too many losses", false, 15, 3, 50, 1000, 1000, 301},
             {"too late a stage", false, 15, 15, 10, 1000, 1000, 301},
         }) {
        SCOPED_TRACE(c.what);
        UserDataTable::player()->setStageID(c.progress);
        scene->setStageID(c.stage);
        scene->setLoseCount(c.losses);
        const EnemyArmature* enemy = makeEnemy(kSporeCap, 500, c.isElite);
        EXPECT_EQ(enemy->getHPValue(), c.hp);
        EXPECT_EQ(enemy->getTempHPValue(), c.maxHP);
        EXPECT_EQ(enemy->getAttackValue(), c.attack);
    }
    const EnemyArmature* veteran = EnemyArmature::createEnemy(scene, kSporeCap, 5000, {}, true, false);
    EXPECT_EQ(veteran->getMissValue(), 150);
    EXPECT_EQ(EnemyArmature::createEnemy(scene, 77, 1, {}, false, false), nullptr);
}

TEST_F(Enemy, NothingReachesItDuringItsEntrance) {
    // Not addEnemy(), which would wait until the entrance is over.
    const auto enemy = add(makeEnemy(kMushroom, 500));
    EXPECT_FALSE(strike(*enemy, 10));
    // Even death is refused while StatusReset lasts.
    for (const auto status : {StatusWaiting, StatusByAttack, StatusDead}) enemy->setStatus(status);
    EXPECT_EQ(enemy->getStatus(), StatusReset);
    EXPECT_EQ(enemy->getHPValue(), enemy->getTempHPValue());
    EXPECT_TRUE(runUntil([&] { return enemy->isIn(StatusRunning); }, 1));
}

// The dice are thrown in a fixed order, so that one seed always makes the same fight.
TEST_F(Enemy, ComesInUnderEveryoneWithItsLooksThrownInOrder) {
    for (int i = 0; i < 6; ++i) {
        // A copy of the fight's generator, which foretells the throws of makeEnemy() below without
        // using them up. The draws must keep this order, and nothing may draw from the real one in
        // between.
        Random replay = Random::gameplay();
        const int zOrder = 1 + replay.between(0, 1);
        const int extraWidth = 5 * replay.between(0, 20);
        const int dir = replay.between(0, 1);
        const int baseZOrder = 9997 + replay.between(0, 1);

        const auto enemy = add(makeEnemy(kMushroom, 500));
        EXPECT_EQ(enemy->getLocalZOrder(), zOrder);
        // It is placed before its body is widened, and takes the extra width with its first move.
        EXPECT_EQ(enemy->getCollisionRect().size.width, enemy->getActorSize().width);
        enemy->setPosition(enemy->getPosition());
        EXPECT_EQ(enemy->getCollisionRect().size.width, enemy->getActorSize().width + extraWidth);
        EXPECT_EQ(enemy->getDir(), dir);
        EXPECT_EQ(enemy->getBaseZOrder(), baseZOrder);
        enemy->removeFromParent();
    }
}

TEST_F(Enemy, AFrozenEnemyFallsButStaysPutUntilItThaws) {
    const auto enemy = addEnemy(kMushroom, 500);
    // Thrown up and then frozen for 3 s, it lands within 1.5 s, is still frozen at 2.5 s and must
    // run by 3.5 s.
    enemy->setBlow(kFacingRight, 100, 240);
    enemy->addBingFenBuff(3);
    run(1.5f);
    const Vec2 landed = enemy->getPosition();
    EXPECT_EQ(landed.y, kGround);
    run(1);
    EXPECT_EQ(enemy->getStatus(), StatusStunned);
    EXPECT_EQ(enemy->getPosition(), landed);
    EXPECT_TRUE(runUntil([&] { return enemy->isIn(StatusRunning); }, 1));
}

TEST_F(Enemy, OnlyAMeleeEnemyFollowsOverALedge) {
    const auto melee = addEnemy(kMushroom, 500);
    const auto ranged = addEnemy(kDartFrog, 500);
    // The near ledge ends at 600 above a floor at 20, and the hero stands on the far ground, so
    // following him means dropping off the edge.
    setLines({{{0, kGround}, {600, kGround}}, {{600, 20}, {1500, 20}}, {{1500, kGround}, {kWidth, kGround}}});
    run(8);
    EXPECT_EQ(melee->getPositionY(), 20);
    EXPECT_EQ(ranged->getPositionY(), kGround);
    EXPECT_LE(ranged->getPositionX(), 600);
}

TEST_F(Enemy, AnAttackIsCalledOffOnlyEarlyInItsCharge) {
    // The hero's leaving 0.5 s into the charge still cancels the shot, while at 0.62 s the shot
    // goes off without him.
    for (const auto& [chargeSeconds, shots] : {std::pair{0.5f, 0u}, {0.62f, 1u}}) {
        // Brings back the hero, whom the round before sent to 500.
        dropHeroAt(kHeroX);
        const auto frog = addEnemy(kDartFrog, kHeroX + 300);
        frog->setAttackSpeedValue(0);
        ASSERT_TRUE(runUntil([&] { return frog->isIn(StatusAttack); }));
        run(chargeSeconds);
        hero->place({500, kGround});
        run(0.6f);
        EXPECT_EQ(childrenOf<EnemyBullet>(scene->getEffectLayer()).size(), shots);
        // Killed so that this frog can't add a shot to the next round's count.
        kill(*frog);
    }
}

TEST_F(Enemy, AShooterBacksAwayWhileItCoolsDown) {
    const auto frog = addEnemy(kDartFrog, kHeroX + 200);
    const float start = frog->getPositionX();
    run(1);
    EXPECT_EQ(frog->getRunStatus(), EnemyArmature::RunKeepAway);
    // Away from the hero is to the right here, and a second covers twice the speed in the row.
    EXPECT_NEAR(frog->getPositionX() - start, 2 * enemyRow(kDartFrog).getMoveSpeedValue(), 5);
}

TEST_F(Enemy, AStrikeOutsideAnAttackLooksForATargetAsATickWould) {
    const auto frog = addEnemy(kDartFrog, kHeroX + 200);
    frog->setAttackSpeedValue(1.5f);
    frog->doAttack();
    // Called outside an attack, doAttack() acts like a tick of 0.01 s: it takes that much off the
    // cooldown and picks a way to run, but fires nothing.
    EXPECT_FLOAT_EQ(frog->getAttackSpeedValue(), 1.49f);
    EXPECT_EQ(frog->getRunStatus(), EnemyArmature::RunKeepAway);
    EXPECT_TRUE(childrenOf<EnemyBullet>(scene->getEffectLayer()).empty());
}

TEST_F(Enemy, ARusherDashesPastItsTargetAndThenCoolsDown) {
    enemyRow(kMushroom).setAttackType(EnemyDataTable::kRush);
    enemyRow(kMushroom).setMoveSpeedValue(300);
    // The row counts in thousandths of a second, and 2999 becomes a cooldown of 2 because the
    // fraction is cut.
    enemyRow(kMushroom).setAttackSpeedValue(2999);
    const auto rusher = addEnemy(kMushroom, kHeroX - 200);
    rusher->setAttackSpeedValue(0);
    ASSERT_TRUE(runUntil([&] { return rusher->isIn(StatusAttack); }));
    const float start = rusher->getPositionX();
    ASSERT_TRUE(runUntil([&] { return !rusher->isIn(StatusAttack); }));
    EXPECT_NEAR(rusher->getPositionX() - start, 640, 18);
    EXPECT_EQ(rusher->getAttackSpeedValue(), 2);
}

TEST_F(Enemy, AStealthyHeroIsLeftAlone) {
    hero->setIsStealth(true);
    const auto enemy = addEnemy(kMushroom, kHeroX);
    enemy->setAttackSpeedValue(0);
    run(3);
    EXPECT_EQ(heroLoss(), 0);
    // The same enemy strikes once the hero can be seen, so it was the stealth that held it back.
    hero->setIsStealth(false);
    EXPECT_TRUE(runUntil([&] { return heroLoss() > 0; }));
}

TEST_F(Enemy, SomeKindsAnswerAHerosBlow) {
    // Returns the life an enemy loses to a blow of 10 and whether it can still be seen afterwards.
    // The probability of 100 takes chance out of its special effect.
    const auto lostTo = [&](int kind, int resistance) {
        const auto enemy = addEnemy(kind, 500);
        enemy->setSpecialEffectsProbability(100);
        hero->setDamageResistancePercent(resistance);
        strike(*enemy, 10);
        return std::pair(enemy->getTempHPValue() - enemy->getHPValue(), enemy->isVisible());
    };
    // The guard loses 3 of the 10, but the full 10 to a hero with a resistance of 100.
    EXPECT_EQ(lostTo(kTombGuard, 0), std::pair(3, true));
    EXPECT_EQ(lostTo(kTombGuard, 100), std::pair(10, true));
    EXPECT_EQ(lostTo(kBoar, 0), std::pair(10, true));
    EXPECT_EQ(lostTo(kShade, 0), std::pair(10, false));
    EXPECT_EQ(heroLoss(), 0);
    // The hedgehog comes last because it deals 3 back, which would spoil the check for no loss
    // above.
    lostTo(kHedgehog, 0);
    EXPECT_EQ(heroLoss(), 3);
    EXPECT_EQ(hero->getStatus(), StatusBlow);
}

TEST_F(Enemy, ARunningEnemyHealsAPercentASecond) {
    enemyRow(kMushroom).setHPValue(1000);
    const auto enemy = addEnemy(kMushroom, 500);
    enemy->setHPValue(975);
    run(2.1f);
    // Each full second heals 1 per cent of 1000, so 975 + 2 x 10 = 995. Two more would make 1015,
    // but life stops at its maximum.
    EXPECT_EQ(enemy->getHPValue(), 995);
    run(2);
    EXPECT_EQ(enemy->getHPValue(), 1000);
}

TEST_F(Enemy, ExperienceDependsOnTheMode) {
    struct Case {
        GameMode mode;
        int stage, floor, experience;
    };
    // The last expected value is read once, before the loop sets a stage. On a normal stage floor
    // 1 pays nothing, where floor 0 pays the stage's own value.
    for (const Case& c :
         std::initializer_list<Case>{{GameModeTask, 1, 0, 10},
                                     {GameModeVipTask, 1, 10, 14},
                                     {GameModeEndless, 0, 0, 765},
                                     {GameModeVipEndless, 0, 10, 1098},
                                     {GameModeMoku, 1, 0, 0},
                                     {GameModeNormal, 3, 1, 0},
                                     {GameModeNormal, 3, 0, scene->getStageData()->getOneDropExpValue()}}) {
        scene->setGameMode(c.mode);
        scene->setStageID(c.stage);
        scene->setSceneID(c.floor);
        EXPECT_EQ(enemyExperience(*scene), c.experience) << static_cast<int>(c.mode);
    }
}

TEST_F(Enemy, ExperienceIsSharedTwoToOne) {
    // Shares out 30 for a foe that many levels below the hero. The gains are cleared first, so
    // that one call's result doesn't include the last one's.
    const auto shares = [&](int levelGap) {
        for (HeroArmature* each : scene->getHeroVector()) each->setAddExpValue(0);
        shareExperience(*scene, 30, hero->getActorData()->getLevel() - levelGap);
        return std::pair(scene->getHeroOne()->getAddExpValue(), scene->getHeroTwo()->getAddExpValue());
    };
    EXPECT_EQ(shares(5), std::pair(20, 10));
    // Five levels below still pays in full, six pays a tenth: 3, split into 2 and 1. The
    // experience props set next double that.
    EXPECT_EQ(shares(6), std::pair(2, 1));
    UserPropsDataTable::setExpPropsCount(60);
    EXPECT_EQ(shares(6), std::pair(4, 2));
    scene->setIsUnLockHeroTwo(false);
    // Doubled to 60, the reward splits into 40 and 20, and the locked hero's 20 are not passed on
    // to the first.
    EXPECT_EQ(shares(0), std::pair(40, 0));
}

TEST_F(Enemy, ADeathCountsOnceExceptInTheTutorial) {
    const auto enemy = addEnemy(kMushroom, 500);
    kill(*enemy);
    // Setting the status again must not count the same death twice.
    enemy->setStatus(StatusDead);
    EXPECT_EQ(scene->getHeroKillEnemyCount(), 1);
    EXPECT_EQ(hero->getKillEnemyValue(), 1);
    EXPECT_TRUE(runUntil([&] { return !enemy->getParent(); }, 0.6f));

    const auto pupil = addEnemy(kMushroom, 500);
    scene->setGameMode(GameModeTeach);
    kill(*pupil);
    EXPECT_EQ(scene->getHeroKillEnemyCount(), 1);
}

TEST_F(Enemy, KillsAdvanceTheTasksOfTheirKind) {
    UserDataTable::player()->setStageID(kStageCount - 1);
    const auto progress = [](int type, int id) {
        return UserTaskDataTable::findRow(
                   [&](const UserTaskDataTable& row) { return row.getTaskType() == type && row.getTaskID() == id; })
            ->getProgressValue();
    };
    UserDataTable::player()->setMainTaskID(10);
    // Two kinds are reported but the task moves by one, so just one of them counts toward it. The
    // same holds for the two bosses below.
    advanceEnemyTasks(4);
    advanceEnemyTasks(100);
    EXPECT_EQ(progress(task::kMain, 10), 1);
    UserDataTable::player()->setMainTaskID(13);
    advanceBossTasks(BossArmature::TreeKing);
    advanceBossTasks(BossArmature::Witch);
    EXPECT_EQ(progress(task::kMain, 13), 1);
    // The four calls above have also moved daily tasks 5 and 7 by one, and no other of these
    // twenty.
    for (int daily = 0; daily < 20; ++daily)
        EXPECT_EQ(progress(task::kDaily, daily), daily == 5 || daily == 7) << daily;
}

using Villager = FoeArena;

TEST_F(Villager, LandsAndSaysARealClosingLineOnceTheMapIsCleared) {
    const auto said = [](const NpcArmature& villager) {
        return villager.getDialogueMsgNode()->getChildByName("msgBitmapFontLabel")->getShownText();
    };
    const auto talker = add(NpcArmature::createNPC(scene, 0, {500, 400}, "hello", "12345"));
    // The text null stands for having no closing line, so this villager keeps his greeting.
    const auto mute = add(NpcArmature::createNPC(scene, 0, {700, 400}, "hello", "null"));
    run(2);
    EXPECT_EQ(talker->getPosition(), Vec2(500, kGround));
    EXPECT_EQ(talker->getHPValue(), 1);
    EXPECT_EQ(said(*talker), "hello");

    scene->setEndTime(0);
    run(kTick);
    EXPECT_EQ(said(*talker), "12345");
    EXPECT_EQ(said(*mute), "hello");
}

// The life bar stays up for the whole of its five seconds and fades only once they are past.
TEST_F(Enemy, ItsLifeBarFadesOnlyOnceItsTimeIsPast) {
    const auto holder = add(makeEnemy(kMushroom, 500));
    const struct {
        float first, then;
        bool fades;
    } cases[] = {{5, 0, false}, {4.99f, 0.02f, true}};
    // Exactly 5 s is not yet past the limit, but 4.99 + 0.02 = 5.01 is.
    for (const auto& [first, then, fades] : cases) {
        auto* bars = make<EnemyBars>(*holder, "Lv 1 .Mushroom", colors::kWhite, 100);
        holder->addChild(bars);
        run(0.1f);  // the bar's fade at creation has begun
        const Node& lifeBar = *bars->getChildren().front();
        bars->showLife(50);
        bars->tick(first);
        bars->tick(then);
        run(0.5f);
        EXPECT_EQ(lifeBar.getOpacity() < 255, fades) << first;
    }
}

// A change of life in the tick that starts the fade leaves the bar, still fully opaque, to fade on; one during the
// fade shows it again at once.
TEST_F(Enemy, ItsLifeBarComesBackOnlyOnceItHasBegunToFade) {
    const auto holder = add(makeEnemy(kMushroom, 500));
    for (const auto& [faded, shown] : {std::pair{0.f, false}, {0.5f, true}}) {
        auto* bars = make<EnemyBars>(*holder, "Lv 1 .Mushroom", colors::kWhite, 100);
        holder->addChild(bars);
        run(0.1f);  // the bar's fade at creation has begun
        const Node& lifeBar = *bars->getChildren().front();
        bars->showLife(50);
        bars->tick(5.01f);
        // With faded at 0 no time passes between this and the next showLife().
        run(faded);
        bars->showLife(40);
        // Shorter than the five seconds a bar stays up, so one that was shown again has no reason
        // to fade yet.
        run(1.5f);
        EXPECT_EQ(lifeBar.getOpacity() == 255, shown) << faded;
    }
}

}  // namespace
}  // namespace zeko
