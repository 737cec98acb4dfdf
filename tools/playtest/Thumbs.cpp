#include "playtest/Thumbs.h"

#include "fight/AttackPad.h"
#include "fight/FightScene.h"
#include "fight/VirtualStick.h"
#include "playtest/Session.h"

namespace zeko::playtest {
namespace {

// Finger 0 is the script's own.
constexpr int kLeftThumb = 1;
constexpr int kRightThumb = 2;
constexpr float kStickPush = 40;

}  // namespace

void Thumbs::steer(int dir) {
    const Vec2 point = scene_.getStick().getHome() + Vec2(signOf(dir) * kStickPush, 0);
    // The fight ignores a finger that came down while it held the controls, so that one must come down again.
    if (dir_ != kNoDirection && (dir == kNoDirection || !scene_.getIsTouchLeft())) {
        session_.touch(TouchPhase::Ended, point, kLeftThumb);
        dir_ = kNoDirection;
    }
    if (dir != kNoDirection)
        session_.touch(dir_ == kNoDirection ? TouchPhase::Began : TouchPhase::Moved, point, kLeftThumb);
    dir_ = dir;
}

void Thumbs::swipe(Vec2 by) {
    // The tutorial must be playable with a mouse, which cannot be in two places.
    if (scene_.getGameMode() == GameModeTeach) steer(kNoDirection);
    const Vec2 start = scene_.getAttackPad().getHome() + Vec2(-60, 20);
    session_.touch(TouchPhase::Began, start, kRightThumb);
    if (by != Vec2()) session_.touch(TouchPhase::Moved, start + by, kRightThumb);
    session_.touch(TouchPhase::Ended, start + by, kRightThumb);
}

void Thumbs::tap(const Node& widget) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        session_.touch(phase, widget.getWorldBox().center(), kRightThumb);
    }
}

}  // namespace zeko::playtest
