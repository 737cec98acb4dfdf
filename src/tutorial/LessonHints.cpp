/*
 * Lays the teaching hints for five moves over the fight. Every hint plays a sound and puts up the
 * father's tip; moving and attacking then get a bobbing hand on the control itself, while jump,
 * dive and leap get a picture with a thumb that acts out the swipe. The swipe picture is held by a
 * weak pointer shared by the fade, remove and restore calls, so those act on the latest one. The
 * scene owns all the nodes.
 */
#include "tutorial/LessonHints.h"

#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "engine/action/Actions.h"
#include "fight/AttackPad.h"
#include "fight/FightScene.h"
#include "fight/VirtualStick.h"
#include "tutorial/FightScript.h"
#include "tutorial/SpeechPanel.h"

namespace zeko {
namespace {

constexpr const char* kCalmFather = "ui/dialogueScene/2-0.png";
constexpr const char* kFierceFather = "ui/dialogueScene/2-1.png";

constexpr const char* kHandPicture = "ui/imgLocalTip_0.png";
constexpr int kPointerZ = 100;
/// The hand is drawn pointing down; turned by this it reaches in from the lower right.
constexpr float kHandTurn = 145;

/// Where the thumb rests in a swipe's picture.
constexpr Vec2 kThumbHome{240, 272};
constexpr float kUprightSwipe = 220;
constexpr float kSidewaysSwipe = 200;

// One round takes 2.3 seconds: wait, slide, hold, then jump home. Setting the home position
// outright hides the way back, so the thumb appears to swipe in one direction only. For a jump it
// goes from y 272 to 492, for a dive down to 52.
ActionPtr swipeAndReturn(Vec2 by) {
    return act::sequence(act::delay(1), act::moveBy(1, by), act::delay(0.3f),
                         act::callWith([](Node* thumb) { thumb->setPosition(kThumbHome); }));
}

Node* createThumb() {
    auto* thumb = ui::ImageView::create("ui/fightScene/btUI_fightAttack.png");
    thumb->setPosition(kThumbHome);
    thumb->setScale(0.7f);
    thumb->getRenderer()->setOpacity(125);
    auto* hand = ui::ImageView::create(kHandPicture);
    hand->setPosition({108, 24});
    hand->setRotation(kHandTurn);
    thumb->addChild(hand, kPointerZ);
    return thumb;
}

}  // namespace

void LessonHints::showMove() {
    showTeachDialogue("audio/optMoveSound.mp3", true, kCalmFather, "teachMoveTip");
    VirtualStick& stick = scene_.getStick();
    // Mirrors the attack hint: the turn, the sideways retreat and the x scale all change sign, so
    // the hand reaches in from the lower left. The lambda refers to the scene's own stick and
    // outlives this call, so the stick must outlive the hand.
    addPointer(stick.getHome(), -kHandTurn, {-18, -18}, [&stick](int opacity) {
        stick.setOpacity(opacity);
    })->setScaleX(-1);
}

void LessonHints::showAttack() {
    showTeachDialogue("audio/optAttackSound.mp3", false, kFierceFather, "teachAttackTip");
    const AttackPad& pad = scene_.getAttackPad();
    addPointer(pad.getHome(), kHandTurn, {18, -18}, [&pad](int opacity) { pad.getPicture()->setOpacity(opacity); });
}

void LessonHints::showJump() {
    showTeachDialogue("audio/optJumpSound.mp3", false, kCalmFather, "teachJumpTip");
    showSwipe("ui/fightScene/imgUI_rightJumpTeachTip.png", 200, swipeAndReturn({0, kUprightSwipe}));
}

void LessonHints::showDownAttack() {
    showTeachDialogue("audio/optDownAttackSound.mp3", false, kCalmFather, "teachDownAttackTip");
    showSwipe("ui/fightScene/imgUI_rightDownAttackTeachTip.png", 420, swipeAndReturn({0, -kUprightSwipe}));
}

void LessonHints::showLeap() {
    // A leap works both ways, so the thumb shows both: x runs 240, 40, 240, 440, 240. The four
    // moves add up to zero, so the loop needs no reset to the home position.
    constexpr Vec2 kRight{kSidewaysSwipe, 0};
    showTeachDialogue("audio/optLeapSound.mp3", false, kCalmFather, "teachLeapTip");
    showSwipe("ui/fightScene/imgUI_rightLeapTeachTip.png", 360,
              act::sequence(act::moveBy(1, -kRight), act::moveBy(1, kRight), act::moveBy(1, kRight),
                            act::moveBy(1, -kRight)));
}

void LessonHints::showTeachDialogue(const char* sound, bool onRight, const char* portrait, const char* textKey) {
    playEffect(sound);
    Node* panel = speech::showTip(&scene_, onRight ? speech::Side::Right : speech::Side::Left, portrait,
                                  CommonUtil::GetTextValue("actorName_2"), CommonUtil::GetTextValue(textKey));
    // On a narrow screen a swipe's picture reaches over it.
    panel->setLocalZOrder(0);
}

/// The control lights up each time that the hand comes down on it.
Node* LessonHints::addPointer(Vec2 target, float rotation, Vec2 retreat, std::function<void(int)> setTargetOpacity) {
    constexpr float kBobSeconds = 0.75f;
    constexpr float kFlashSeconds = 0.45f;
    constexpr int kDimOpacity = 120;
    auto* pointer = ui::ImageView::create(kHandPicture);
    // The anchor is the bottom middle, the end at which the drawn hand points, so the turn pivots
    // on the target and the fingertip stays there.
    pointer->setAnchorPoint({0.5f, 0});
    pointer->setPosition(target);
    pointer->setRotation(rotation);
    // The dimming runs on the scene, not on the pointer: if the step ends in mid-flash and takes
    // the hand away, the control still goes back to its dim opacity. It comes 0.45 seconds after
    // the flash, well before the next one, as a full bob takes 1.5 seconds.
    const auto flash = [this, setOpacity = std::move(setTargetOpacity)] {
        setOpacity(255);
        scene_.runAction(act::after(kFlashSeconds, [setOpacity] { setOpacity(kDimOpacity); }));
    };
    pointer->runAction(
        act::forever(act::sequence(act::moveBy(kBobSeconds, retreat),
                                   act::ease(Ease::BackIn, act::moveBy(kBobSeconds, -retreat)), act::call(flash))));
    scene_.addChild(pointer, kPointerZ, kStepPointerName);
    return pointer;
}

void LessonHints::showSwipe(const char* picture, float y, ActionPtr gesture) {
    constexpr float kRightMargin = 64;
    // A picture that was only faded out is still in the scene, so it is taken off before its
    // successor goes up. The pointer is null if there was none or it has already gone.
    if (rightTeachTipImageView_) rightTeachTipImageView_->removeFromParent();
    auto* view = ui::ImageView::create(picture);
    view->setPosition({CommonUtil::getVisibleSize().width - view->getContentSize().width / 2 - kRightMargin, y});
    view->setOpacity(0);
    view->runAction(act::fadeIn(1));
    scene_.addChild(view, 0, "rightTeachTip");
    rightTeachTipImageView_ = view;

    Node* thumb = createThumb();
    thumb->runAction(act::forever(std::move(gesture)));
    view->addChild(thumb, kPointerZ, kStepPointerName);
    scene_.getAttackPad().getPicture()->setVisible(false);
}

// Needs a swipe picture in the scene. The picture stays there at zero opacity, which is what lets
// restoreSwipe bring it back.
void LessonHints::fadeSwipe(float delay, float seconds) {
    rightTeachTipImageView_->runAction(act::sequence(act::delay(delay), act::fadeOut(seconds)));
}

// Has the same precondition as fadeSwipe, but the picture leaves the scene at the end, after which
// restoreSwipe finds nothing to show.
void LessonHints::removeSwipe(float delay, float seconds) {
    rightTeachTipImageView_->runAction(act::sequence(act::delay(delay), act::fadeOut(seconds), act::removeSelf()));
}

void LessonHints::restoreSwipe() {
    // A waiting or running fade counts as an action on the picture. The thumb's endless gesture
    // does not, because it runs on the child.
    if (rightTeachTipImageView_ && rightTeachTipImageView_->getNumberOfRunningActions() == 0)
        rightTeachTipImageView_->setOpacity(255);
}

}  // namespace zeko
