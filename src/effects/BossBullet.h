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

private:
    std::string HurtID_;
    float MoveDis_ = 0;
};

// One flame of the witch's volley.
class BossMoNvBullet : public Bullet {
public:
    static BossMoNvBullet* createBossMoNvBullet(BulletPath path, ActorBase* boss, int hurtValue,
                                                const std::string& hurtID, Vec2 position, float moveHeight);
    void checkStatus(float dt) override;

private:
    bool advance(float dt);
    void hit(ActorBase& hero);
    void onSpent() override;

    BulletPath path_ = BulletPath::Straight;
    std::string HurtID_;
    Arc arc_;
    float MoveDis_ = 0;
    bool hasHit_ = false;
};

}  // namespace zeko
