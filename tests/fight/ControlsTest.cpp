/*
 * Drives the fight through raw touches and keys and checks what the hero and the scene make of
 * them: steering, swipes, holds, and the keys that do the same. A typical test sends input, lets
 * the fight run for a stretch or until the hero waits, then reads his status, direction or
 * position. What is held down carries over from step to step, so the order of presses and releases
 * is part of each case.
 */
#include "fight/FightFixture.h"
#include "fight/VirtualStick.h"

namespace zeko {
namespace {

using enum TouchPhase;

class FightControls : public FightFixture {
protected:
    // A point where a touch attacks, swipes or blocks instead of steering.
    static constexpr Vec2 kPad{700, 250};
    static constexpr int kSecondFinger = 1;

    // Measured from the stick's home, so a positive push steers right and a negative one left.
    Vec2 stick(float push) { return scene->getStick().getHome() + Vec2(push, 0); }

    // No frame runs between the three touches, so a swipe cannot turn into a hold. It uses the
    // second finger, which leaves the first free to stay on the stick.
    static void swipe(Vec2 by) {
        touch(Began, kPad, kSecondFinger);
        touch(Moved, kPad + by, kSecondFinger);
        touch(Ended, kPad + by, kSecondFinger);
    }

    // On a timeout ASSERT_TRUE leaves only this helper; the calling test goes on with the failure
    // recorded.
    void comeToRest() {
        ASSERT_TRUE(runUntil([&] { return hero->isIn(StatusWaiting); }));
    }
};

TEST_F(FightControls, OneFingerSteersWhileAnotherJumps) {
    touch(Began, stick(40));
    run(0.5f);
    EXPECT_EQ(hero->getStatus(), StatusRunning);
    // 160 points in half a second is a pace of 320 a second; the slack of 4 allows for frame
    // steps.
    EXPECT_NEAR(hero->getPositionX(), kStart.x + 160, 4);

    // The swipe must not take the stick from the first finger, which still turns the hero in
    // mid-air and has him running again once he lands.
    swipe({0, 80});
    touch(Moved, stick(-40));
    run(0.25f);
    EXPECT_GT(hero->getPositionY(), kGround + 80);
    EXPECT_EQ(hero->getDir(), kFacingLeft);

    EXPECT_TRUE(runUntil([&] { return hero->isIn(StatusRunning); }));
    // No frame runs after the lift, so status and direction have to change within the touch call
    // itself.
    touch(Ended, stick(-40));
    EXPECT_EQ(hero->getStatus(), StatusWaiting);
    EXPECT_EQ(scene->getLeftContorlDir(), kNoDirection);
}

TEST_F(FightControls, TheStickComesToTheFingerAndIsDraggedAlong) {
    // The centre settles 64 points short of the finger, at 300 - 64 = 236, so the touch alone
    // already pushes to the right.
    touch(Began, {300, 300});
    EXPECT_EQ(scene->getStick().getCenter(), Vec2(236, 300));
    EXPECT_EQ(scene->getLeftContorlDir(), kFacingRight);

    touch(Moved, {400, 300});
    EXPECT_NEAR(scene->getStick().getCenter().x, 336, 0.01f);
    // The centre was dragged to 400 - 64 = 336, so a finger at 320 is now left of it and steers
    // left, although it is still to the right of where it first came down.
    touch(Moved, {320, 300});
    EXPECT_EQ(scene->getLeftContorlDir(), kFacingLeft);

    touch(Cancelled, {320, 300});
    EXPECT_EQ(scene->getStick().getCenter(), scene->getStick().getHome());
}

TEST_F(FightControls, TheRingsKeepTheirTurnWhenTheStickIsLetGo) {
    touch(Began, {300, 300});
    touch(Moved, {320, 360});
    touch(Moved, {330, 360});  // the ring turns towards where the knob was
    const float turn = scene->getStick().getRing()->getRotation();
    // With a turn of zero, a ring that sprang back on release would pass the check below
    // unnoticed.
    ASSERT_NE(turn, 0);
    touch(Ended, {330, 360});
    EXPECT_EQ(scene->getStick().getRing()->getRotation(), turn);
}

TEST_F(FightControls, TheStickIsDraggedByItsOwnDegreesToRadians) {
    // The moves are oblique to bring the angle into play. The two factors' results differ by less
    // than 0.0001, so the expected figures must not be rounded.
    touch(Began, {300, 300});
    touch(Moved, {320, 330});
    touch(Moved, {400, 420});
    // The actors' factor, 0.017453292, would leave it at (349.400757, 340.500244).
    EXPECT_EQ(scene->getStick().getCenter(), Vec2(349.400726f, 340.500336f));
}

TEST_F(FightControls, AThirdFingerCannotLetGoOfTheStick) {
    touch(Began, stick(40));
    // The stick already has its finger, so this one's lift must not be mistaken for the lift of
    // the finger that steers.
    touch(Began, {400, 300}, kSecondFinger);
    touch(Ended, {400, 300}, kSecondFinger);
    EXPECT_EQ(scene->getLeftContorlDir(), kFacingRight);
}

TEST_F(FightControls, OnlyAQuickSecondTouchStartsTheFastRun) {
    // The limit is 0.3 seconds: 0.29 and 0.31 pin it from both sides.
    for (const float gap : {0.25f, 0.29f, 0.31f, 0.35f}) {
        touch(Began, stick(40));
        touch(Ended, stick(40));
        run(gap);
        touch(Began, stick(40));
        EXPECT_EQ(hero->getIsRunDouble(), gap < 0.3f) << gap;
        touch(Ended, stick(40));
        EXPECT_FALSE(hero->getIsRunDouble());
        // Keeps this round's last touch from counting as the first of a quick pair in the next
        // round.
        run(1);
    }
}

TEST_F(FightControls, SwipesBecomeMoves) {
    // A drag counts as a swipe from 65 points on; at 64 it is still a tap and attacks. In the last
    // case 65 sideways passes the limit while 64 upwards does not, so he leaps.
    const std::pair<Vec2, ActorBase::ActorStatusEnum> cases[] = {{{0, 64}, StatusAttack},
                                                                 {{0, 65}, StatusJump},
                                                                 {{0, -65}, StatusDownAttack},
                                                                 {{65, 0}, StatusLeap},
                                                                 {{-65, 64}, StatusLeap}};
    for (const auto& [by, status] : cases) {
        swipe(by);
        EXPECT_EQ(hero->getStatus(), status) << by.x << ", " << by.y;
        comeToRest();
    }
    EXPECT_EQ(hero->getDir(), kFacingLeft);
}

TEST_F(FightControls, ThereAreTwoJumpsAndTheDiveCostsATenthOfTheMp) {
    // A tenth of 45 is 4.5, so 4 MP are too few for the dive, while 6 are enough and leave 1.
    hero->setTempMPValue(45);
    hero->setMPValue(4);
    // The third swipe finds both jumps used up, and the index stays at 2.
    for (int i = 0; i < 3; ++i) {
        swipe({0, 80});
        run(0.1f);
    }
    EXPECT_EQ(hero->getJumpIndex(), 2);

    swipe({0, -80});
    EXPECT_NE(hero->getStatus(), StatusJumpDownAttack);
    EXPECT_TRUE(scene->getChildByName("toastPanel"));

    hero->setMPValue(6);
    swipe({0, -80});
    EXPECT_EQ(hero->getStatus(), StatusJumpDownAttack);
    EXPECT_EQ(hero->getMPValue(), 1);
}

TEST_F(FightControls, HoldingBlocksAndLettingGoStrikes) {
    touch(Began, kPad);
    comeToRest();
    // Counted from the moment he rests, the hold has not become a block after 0.4 seconds but has
    // after 0.55.
    run(0.4f);
    EXPECT_EQ(hero->getStatus(), StatusWaiting);
    run(0.15f);
    EXPECT_EQ(hero->getStatus(), StatusDefense);
    touch(Ended, kPad);
    EXPECT_EQ(hero->getStatus(), StatusAttack);
}

TEST_F(FightControls, TheTopPanelKeepsTouchesFromTheAttackAreaEvenBetweenItsButtons) {
    run(0.6f);  // the panel has slid in
    const Node* panel = findDeep(scene, "topMsgPanel");
    const Rect bar = findDeep(panel, "imgTopBar")->getWorldBox();
    const Rect supplies = findDeep(panel, "goodsPanel")->getWorldBox();
    // Halfway across the gap between the bar and the supplies, where neither of them lies under
    // the finger.
    const Vec2 between((bar.maxX() + supplies.minX()) / 2, bar.midY());
    ASSERT_GT(between.x, CommonUtil::getVisibleSize().width / 2);  // over the attack area
    touch(Began, between);
    EXPECT_FALSE(scene->getIsTouchRight());
    touch(Ended, between);
}

TEST_F(FightControls, KeysActOnRelease) {
    const std::pair<Key, ActorBase::ActorStatusEnum> cases[] = {
        {Key::J, StatusAttack}, {Key::K, StatusJump}, {Key::L, StatusLeap}};
    for (const auto& [key, status] : cases) {
        press(key);
        EXPECT_EQ(hero->getStatus(), StatusWaiting);
        release(key);
        EXPECT_EQ(hero->getStatus(), status);
        comeToRest();
    }

    // S stays down to the end: on the ground it turns J into the down attack, in the air into the
    // dive.
    press(Key::S);
    hit(Key::J);
    EXPECT_EQ(hero->getStatus(), StatusDownAttack);
    comeToRest();
    hit(Key::K);
    run(0.2f);
    hit(Key::J);
    EXPECT_EQ(hero->getStatus(), StatusJumpDownAttack);
}

TEST_F(FightControls, TheHeroWalksOnlyWhileAWalkKeyIsDown) {
    press(Key::A);
    press(Key::D);
    EXPECT_EQ(scene->getLeftContorlDir(), kFacingRight);
    // The later of two held walk keys wins; releasing it hands the direction back to the one still
    // down.
    release(Key::D);
    EXPECT_EQ(scene->getLeftContorlDir(), kFacingLeft);

    // S is no walk key, so holding it does not keep the hero going once A is up.
    press(Key::S);
    release(Key::A);
    EXPECT_EQ(scene->getLeftContorlDir(), kNoDirection);
    EXPECT_EQ(hero->getStatus(), StatusWaiting);
}

TEST_F(FightControls, LettingGoCountsEvenWhileTheFightIsPaused) {
    // Waits for the block, then lets go while the scene is paused and its key listener is gone.
    // Had the release been missed, the hero would block or walk on after the resume, which the
    // status and the unchanged x one second later rule out.
    const auto expectRestAfter = [&](const std::function<void()>& letGo) {
        ASSERT_TRUE(runUntil([&] { return hero->isIn(StatusDefense); }));
        scene->pause();
        scene->removeKeyEventListener();
        letGo();
        scene->resetKeyEventListener();
        scene->resume();
        const float x = hero->getPositionX();
        run(1);
        EXPECT_EQ(hero->getStatus(), StatusWaiting);
        EXPECT_EQ(hero->getPositionX(), x);
    };
    touch(Began, stick(40));
    touch(Began, kPad, kSecondFinger);
    expectRestAfter([&] {
        touch(Ended, stick(40));
        touch(Ended, kPad, kSecondFinger);
    });
    press(Key::D);
    // A held K leads to a block just as a held finger does.
    press(Key::K);
    expectRestAfter([] {
        release(Key::K);
        release(Key::D);
    });
}

TEST_F(FightControls, AScriptShutsOutNewInputAndIsNotDisturbedByOld) {
    press(Key::D);
    scene->setIsTeaching(true);
    // D is still physically down here; its hold on the hero ends now, and its real release comes
    // later.
    scene->releaseControls();
    swipe({0, 80});
    hit(Key::J);
    touch(Began, stick(-40));
    EXPECT_EQ(hero->getStatus(), StatusWaiting);

    // The script now steers by itself. The late releases of D and of the stick's finger must not
    // reset the direction it has set.
    scene->setLeftContorlDir(kFacingRight);
    release(Key::D);
    touch(Ended, stick(-40));
    EXPECT_EQ(scene->getLeftContorlDir(), kFacingRight);
}

TEST_F(FightControls, TheBackKeyPausesOnlyOnceStageSixIsWon) {
    UserDataTable::player()->setStageID(6);
    hit(Key::Back);
    EXPECT_EQ(scene->getGameStatus(), GameStatusRunning);

    // The stage ID names the stage the player has reached, so six counts as won only from 7 on.
    UserDataTable::player()->setStageID(7);
    hit(Key::Back);
    EXPECT_EQ(scene->getGameStatus(), GameStatusPause);
    const float time = scene->getGameTime();
    run(1);
    EXPECT_EQ(scene->getGameTime(), time);
}

}  // namespace
}  // namespace zeko
