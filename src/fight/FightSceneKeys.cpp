#include "actors/HeroArmature.h"
#include "data/UserDataTable.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

using enum ActorBase::ActorStatusEnum;

constexpr Key kLeftKey = Key::A;
constexpr Key kRightKey = Key::D;
constexpr Key kUpKey = Key::W;
constexpr Key kDownKey = Key::S;
constexpr Key kAttackKey = Key::J;
constexpr Key kJumpKey = Key::K;
constexpr Key kLeapKey = Key::L;

/// A beginner cannot back out of a fight by key until this stage has been won.
constexpr int kLastStageWithoutBackKey = 6;

bool isOneOf(Key key, std::initializer_list<Key> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

// The listener sits on a node of its own and is never removed, so that a key let go while the scene is paused, or
// under a dialog, is still heard.
void FightScene::addKeyboard() {
    auto* keyboard = Node::create();
    keyboard->addKeyListener({.pressed = [this](Key key) { onKeyPressed(key); },
                              .released = [this](Key key) { onKeyReleased(key); },
                              .typed = {}});
    addChild(keyboard);
}

void FightScene::resetKeyEventListener() {
    hasKeys_ = true;
}

void FightScene::removeKeyEventListener() {
    hasKeys_ = false;
}

void FightScene::onKeyPressed(Key key) {
    if (!hasKeys_ || !acceptsInput()) return;
    heldKeys_.insert(key);
    if (isOneOf(key, {kLeftKey, kRightKey})) {
        LeftContorlDir_ = key == kLeftKey ? kFacingLeft : kFacingRight;
        startWalking();
    } else if (isOneOf(key, {kAttackKey, kJumpKey, kLeapKey}) && !IsTouchRight_) {
        // They act on release, because holding any of them blocks.
        IsTouchRight_ = true;
        TouchRightTime_ = 0;
    }
}

void FightScene::onKeyReleased(Key key) {
    if (heldKeys_.erase(key) == 0) return;
    const bool mayAct = hasKeys_ && acceptsInput();

    if (isOneOf(key, {kLeftKey, kRightKey})) {
        releaseWalkKey();
    } else if (isOneOf(key, {kUpKey, kDownKey})) {
        if (!IsTouchLeft_) releaseWalkKey();
    } else if (isOneOf(key, {Key::Back, Key::Backspace})) {
        if (mayAct) onBackKey();
    } else if (isOneOf(key, {kAttackKey, kJumpKey, kLeapKey}) && releaseAttack()) {
        if (mayAct) actOnKey(key);
        // A key let go without a move, or while the fight takes no input, must not leave the hero blocking for good.
        if (Hero_->isIn(StatusDefense)) Hero_->setStatus(StatusWaiting);
    }
}

// Up and down never walk: a hero who went on walking while one of them is held would also walk on once it is let go.
void FightScene::releaseWalkKey() {
    if (!heldKeys_.contains(kLeftKey) && !heldKeys_.contains(kRightKey)) return stopWalking();
    LeftContorlDir_ = heldKeys_.contains(kLeftKey) ? kFacingLeft : kFacingRight;
    startWalking();
}

void FightScene::actOnKey(Key key) {
    if (Hero_->isIn(StatusUpAttack, StatusDownAttack, StatusJumpDownAttack, StatusLeap, StatusSkillShow)) return;

    if (key == kJumpKey) {
        jump();
    } else if (key == kLeapKey) {
        if (Hero_->getNowLeapDir() != Hero_->getDir()) Hero_->setStatus(StatusLeap);
    } else if (!heldKeys_.contains(kDownKey)) {
        if (!Hero_->isIn(StatusAttack)) Hero_->setStatus(StatusAttack);
    } else if (Hero_->getIsLineIntersect()) {
        Hero_->setStatus(StatusDownAttack);
    } else if (Hero_->getIsCanUseLeap()) {
        Hero_->setStatus(StatusJumpDownAttack);
    }
}

void FightScene::onBackKey() {
    if (UserDataTable::player()->getStageID() <= kLastStageWithoutBackKey) return;
    if ((isTaskMode(GameMode_) || isEndlessMode(GameMode_)) && !NextStageEnterArmature_) return;
    setGameStatus(GameStatusPause);
}

}  // namespace zeko
