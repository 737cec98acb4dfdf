#pragma once

#include <string>

#include "effects/Bullet.h"

// The bosses' shots. They fly the way their boss faces and can hit only the steered hero. The caller adds them to the
// effect layer.
namespace zeko {

// The bear's boulder: flies level, and breaks on the first floor or wall.
class BossOneBullet : public Bullet {
public:
    static BossOneBullet* createBossOneBullet(ActorBase* boss, int hurtValue, const std::string& hurtID, Vec2 position);
    void checkStatus(float dt) override;

    PROPERTY(std::string, HurtID);  // also names the flash it breaks with
    PROPERTY(float, MoveDis, 0);    // its wear, by the tick
};

// One flame of the witch's volley. Its path is its actor type. A spent flame flashes and leaves on the tick after.
class BossMoNvBullet : public Bullet {
public:
    // `angle` in degrees clockwise from the right; `percent` of the boss's attack.
    static BossMoNvBullet* createBossMoNvBullet(BulletPath kind, ActorBase* boss, int hurtValue,
                                                const std::string& hurtID, Vec2 position, float angle, float moveHeight,
                                                float percent);
    void initActor();
    void checkStatus(float dt) override;

    PROPERTY(int, HurtValue, 0);
    PROPERTY(std::string, HurtID);
    PROPERTY(float, Angle, 0);
    PROPERTY(Vec2, SpanPoint);  // a straight flame's step in one tick
    PROPERTY(float, MoveDis, 0);
    PROPERTY(float, BulletMoveHeight, 0);

private:
    BulletPath kind() const { return static_cast<BulletPath>(getActorType()); }
    void advance(float dt);
    void advanceOnArc(float dt);
    void hit(ActorBase& hero);
    void onSpent() override;

    float damagePercent_ = 100;
    Vec2 startPoint_;
    Vec2 endPoint_;
    Parabola arc_;
    float arcSpeed_ = 0;  // across, a second
    int isTowardsRight_ = 1;
};

}  // namespace zeko
