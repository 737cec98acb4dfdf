/*
 * Plays the ways in which the two heroes take each other's place: a tap on the partner's box, a
 * death, a paid revival, the rescue and the step to the next map. `hero` stays on the one the
 * fight began with unless a test sets it again, while the scene's getHero() is whoever is steered
 * now. Tests therefore ask the scene anew after each change. Changes take time, so the fight has
 * to run between a tap and its result.
 */
#include "fight/FightFixture.h"
#include "fight/HeroMsgBox.h"
#include "fight/StageEvents.h"

namespace zeko {
namespace {

class FightHeroes : public FightFixture {
protected:
    // One minus the steered hero's type is his partner's, which works only because the types are 0
    // and 1.
    void tapPartner() { tap(scene->getHeroMsgBox(1 - scene->getHero()->getActorType())->getTouchPanel()); }

    // Returns as soon as the mage is steered; tests that then tap or bring her down first let
    // about a second more pass.
    void loseTheWarrior() {
        hero->setHPValue(0);
        ASSERT_TRUE(runUntil([&] { return scene->getHero()->isMage(); }));
    }

    // The dialog gets 0.6 seconds to appear before its button is looked up and tapped.
    void answerDialog(const char* button) {
        run(0.6f);
        tap(findDeep(scene, button));
    }
};

TEST_F(FightHeroes, TheyChangePlacesWithALeapAndBackAgain) {
    dropHeroAt(1500);
    hero->setDir(kFacingLeft);
    // The second round brings back the hero who left in the first, so leaving must not have harmed
    // him.
    for (const int incoming : {kHeroTwo, kHeroOne}) {
        const HeroArmature* outgoing = scene->getHero();
        tapPartner();
        run(0.3f);
        // A tap in the middle of the leap must not start another change, or the wrong hero would
        // be steered at the end.
        tapPartner();
        ASSERT_TRUE(runUntil([&] { return !scene->getIsPauseWithoutDialog(); }));

        HeroArmature* steered = scene->getHero();
        EXPECT_EQ(steered->getActorType(), incoming);
        EXPECT_EQ(defaults().getInt(keys::kNowSelHeroID), incoming);
        EXPECT_FALSE(outgoing->getParent());
        EXPECT_EQ(steered->getPositionX(), 1500);
        EXPECT_EQ(steered->getDir(), kFacingLeft);
        EXPECT_NEAR(steered->getInvincibleTime(), 3, 0.02f);

        // An attack only ends if his skeleton has come back to life with him.
        run(0.5f);
        hit(Key::J);
        ASSERT_EQ(steered->getStatus(), StatusAttack);
        EXPECT_TRUE(runUntil([&] { return steered->isIn(StatusWaiting); }));
    }
}

TEST_F(FightHeroes, TheyLeapOutAndInAtTheSameSpotLeftOfTheView) {
    dropHeroAt(1500);
    scene->setMapShowScale(0.75f);
    // The offset less 200 is used as a map position as it stands, not divided by the scale of
    // 0.75. The check below makes sure the map has scrolled, so the spot is not simply -200.
    const float offScreen = scene->getOffsetPoint().x - 200;
    ASSERT_LT(scene->getOffsetPoint().x, 0);
    const HeroArmature* outgoing = hero;
    tapPartner();
    ASSERT_TRUE(runUntil([&] { return scene->getHero() != outgoing; }));
    EXPECT_EQ(outgoing->getPositionX(), offScreen);
    EXPECT_NEAR(scene->getHero()->getPositionX(), offScreen, 0.1f);
}

TEST_F(FightHeroes, OneWhoLeftKnockedDownComesBackWhereHisPartnerStood) {
    hero->setFallDown(kFacingRight, 100, 200, 1.5f, 2);
    run(0.1f);
    tapPartner();
    run(2);
    // Moves the partner well away from where the hero fell, so that coming back to the old spot,
    // or still falling, would show.
    scene->getHero()->place({2000, kGround});
    tapPartner();
    run(4);
    EXPECT_EQ(scene->getHero(), hero);
    EXPECT_EQ(hero->getStatus(), StatusWaiting);
    EXPECT_NEAR(hero->getPositionX(), 2000, 1);
}

TEST_F(FightHeroes, ALossDuringTheLeapStands) {
    tapPartner();
    hero->setHPValue(0);
    run(0.9f);
    scene->getHero()->setHPValue(0);
    // The condition is never true, so this simply plays a full second. The change already under
    // way must not set the lost fight running again.
    playUntil([] { return false; }, 1);
    EXPECT_EQ(scene->getGameStatus(), GameStatusLose);
    EXPECT_TRUE(scene->isPaused());
}

TEST_F(FightHeroes, ThePartnerTakesOverAtTheStartAndTheSecondDeathLoses) {
    dropHeroAt(1500);
    loseTheWarrior();
    // After a death the partner begins at the start, not at 1500 where the warrior fell, and is
    // invincible for 5 seconds instead of the 3 after a tap.
    EXPECT_EQ(scene->getHero()->getPositionX(), kStart.x);
    EXPECT_NEAR(scene->getHero()->getInvincibleTime(), 5, 0.02f);

    run(1);
    scene->getHero()->setHPValue(0);
    EXPECT_EQ(scene->getGameStatus(), GameStatusLose);
    // The loss is saved by a background writer, so it is waited for before the database is read.
    EXPECT_TRUE(playUntil([&] { return defaults().getInt(keys::loseCount(1)) == 1; }));
    EXPECT_EQ(data.sql("select progressValue from usertaskdata where taskType = 2 and taskID = 7"), "2");
}

TEST_F(FightHeroes, ALockedMageNeitherStartsNorTakesOver) {
    // The saved choice names the mage, but the lock has to win. Both are set before the scene is
    // created, because that is when the starting hero is chosen.
    defaults().setBool(keys::kIsUnLockHeroTwo, false);
    defaults().setInt(keys::kNowSelHeroID, kHeroTwo);
    scene = FightScene::createScene(GameModeNormal, 1, 1, 0);
    Director::getInstance()->replaceScene(scene);
    hero = scene->getHero();
    EXPECT_FALSE(hero->isMage());
    EXPECT_FALSE(scene->changeHero());

    run(1);
    // With no partner to take over, the first death already loses the fight.
    hero->setHPValue(0);
    EXPECT_TRUE(runUntil([&] { return scene->getGameStatus() == GameStatusLose; }));
}

TEST_F(FightHeroes, ARevivalCostsTwentyIngots) {
    UserDataTable::player()->setIngotValue(20);
    loseTheWarrior();
    run(1.1f);
    tapPartner();
    EXPECT_TRUE(scene->getIsShowTip());
    // Closing the dialog must leave the warrior dead and the offer open for another tap.
    answerDialog("btClose");
    EXPECT_FALSE(scene->getIsShowTip());
    EXPECT_EQ(hero->getHPValue(), 0);

    tapPartner();
    answerDialog("btDo");
    // Waiting this way also lets the save's writer finish, so the price has reached the database
    // when it is queried.
    ASSERT_TRUE(playUntil([&] { return !scene->getIsShowTip(); }));
    EXPECT_EQ(hero->getHPValue(), hero->getTempHPValue());
    EXPECT_EQ(data.sql("select ingotValue from userdata"), "0");

    // The revival alone does not bring him back into the fight; it takes another tap to change
    // places.
    run(0.5f);
    tapPartner();
    EXPECT_TRUE(runUntil([&] { return scene->getHero() == hero && hero->isIn(StatusWaiting); }));
}

TEST_F(FightHeroes, NineteenIngotsBuyNoRevival) {
    UserDataTable::player()->setIngotValue(19);
    loseTheWarrior();
    run(1.1f);
    tapPartner();
    answerDialog("btDo");
    // Plays a whole second so that a late revival or a late charge would still be caught.
    playUntil([] { return false; }, 1);
    EXPECT_EQ(hero->getHPValue(), 0);
    EXPECT_EQ(UserDataTable::player()->getIngotValue(), 19);
}

TEST_F(FightHeroes, TheRescueComesEvenWithoutItsTalk) {
    // With no lines to show, the rescue cannot depend on a talk coming to its end.
    DialogueDataTable::clearDataList();
    scene->setStageID(story::kMageStage);
    loseTheWarrior();
    run(1);
    // On this stage the second death, which elsewhere loses the fight, brings the rescue.
    scene->getHero()->setHPValue(0);
    run(1);

    EXPECT_EQ(scene->getGameStatus(), GameStatusRunning);
    EXPECT_FALSE(scene->getIsShowTip());
    EXPECT_TRUE(scene->getIsUseEq6Skin());
    for (const HeroArmature* rescued : scene->getHeroVector()) {
        EXPECT_GT(rescued->getHPValue(), 10000);
        EXPECT_GT(rescued->getAttackValue(), 10000);
    }
    EXPECT_FALSE(hero->getParent());
    EXPECT_EQ(scene->getHero()->getStatus(), StatusWaiting);
}

TEST_F(FightHeroes, TheNextMapTakesTheHeroesAsTheyAre) {
    loseTheWarrior();
    // The next map's ID is one higher, so starting from 0 makes it 1.
    scene->setSceneID(0);
    HeroArmature* mage = scene->getHero();
    // Values a fresh hero would hardly have, so that each one found on the next map must have been
    // carried over.
    mage->setHPValue(7);
    mage->setSlayValue(40);
    mage->setKillEnemyValue(5);
    mage->setMaxComboValue(33);
    scene->setGameTime(60);
    // Setting this status is what starts the move to the next map.
    scene->setGameStatus(GameStatusNextMap);
    ASSERT_TRUE(playUntil([&] { return CommonUtil::getRunningScene() != scene; }));

    const auto* next = dynamic_cast<FightScene*>(CommonUtil::getRunningScene());
    ASSERT_TRUE(next);
    EXPECT_EQ(next->getSceneID(), 1);
    EXPECT_NEAR(next->getGameTime(), 60, 0.1f);
    EXPECT_EQ(next->getHero(), next->getHeroTwo());
    EXPECT_EQ(next->getHero()->getHPValue(), 7);
    EXPECT_EQ(next->getHero()->getSlayValue(), 40);
    EXPECT_EQ(next->getHero()->getKillEnemyValue(), 5);
    EXPECT_EQ(next->getHero()->getMaxComboValue(), 33);
    // Out of slay mode, a seasoned hero shows his change back on the new map.
    EXPECT_FALSE(next->getHero()->getIsUpSlayBar());
    EXPECT_GT(next->getBlackBgTime(), 0);
    // The warrior arrives as dead as he left, yet the new map counts its deaths from zero.
    EXPECT_EQ(next->getHeroOne()->getHPValue(), 0);
    EXPECT_EQ(next->getHeroDeadCount(), 0);
}

}  // namespace
}  // namespace zeko
