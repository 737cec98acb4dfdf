#pragma once

#include <string>

#include "Prelude.h"
#include "engine/action/Action.h"
#include "engine/ui/ImageView.h"

namespace zeko {

class FightScene;

/// What the tutorial lays over the fight to show the player a move: the father's words, a pointing hand, and a thumb
/// that demonstrates a swipe.
class LessonHints {
public:
    explicit LessonHints(FightScene& scene) : scene_(scene) {}

    void showMove();
    void showAttack();
    void showJump();
    void showDownAttack();
    void showLeap();

    /// Fades the swipe's picture out; the next swipe brings it back.
    void fadeSwipe(float delay, float seconds);
    /// The same, for good.
    void removeSwipe(float delay, float seconds);
    /// Shows the swipe's picture in full, unless it is fading in or out.
    void restoreSwipe();

private:
    void showTeachDialogue(const char* sound, bool onRight, const char* portrait, const char* textKey);
    Node* addPointer(Vec2 target, float rotation, Vec2 retreat, std::function<void(int)> setTargetOpacity);
    void showSwipe(const char* picture, float y, ActionPtr gesture);

    FightScene& scene_;
    WeakPtr<ui::ImageView> rightTeachTipImageView_;
};

}  // namespace zeko
