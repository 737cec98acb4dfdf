#pragma once

#include "Prelude.h"
#include "actors/Facing.h"

namespace engine {
class Node;
}

namespace zeko {
class FightScene;
}

namespace zeko::playtest {

class Session;

/// A player's two thumbs on a fight: one rests on the stick, the other taps and swipes. No gesture takes game time.
class Thumbs {
public:
    Thumbs(Session& session, FightScene& scene) : session_(session), scene_(scene) {}
    Thumbs(const Thumbs&) = delete;
    Thumbs& operator=(const Thumbs&) = delete;
    ~Thumbs() { steer(kNoDirection); }

    /// Holds the stick that way until told otherwise.
    void steer(int dir);
    void attack() { swipe({}); }
    void jump() { swipe({0, kSwipeLength}); }
    void downAttack() { swipe({0, -kSwipeLength}); }
    void leap(int dir) { swipe({signOf(dir) * kSwipeLength, 0}); }
    void tap(const Node& widget);

private:
    static constexpr float kSwipeLength = 80;

    void swipe(Vec2 by);

    Session& session_;
    FightScene& scene_;
    int dir_ = kNoDirection;
};

}  // namespace zeko::playtest
