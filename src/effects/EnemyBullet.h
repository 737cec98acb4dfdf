#pragma once

#include <string>

#include "effects/Bullet.h"

namespace zeko {

// What a ranged enemy sends at the player's side. It ends with its shooter. The caller adds it to the effect layer.
class EnemyBullet : public Bullet {
public:
    enum class BulletType { BulletParabola, BulletBeeline, BulletTwining };
    enum class BulletAnimType { AnimSprite, AnimArmature };

    struct Shot {
        ActorBase* shooter;
        int hurtValue;
        std::string hurtID;
        BulletAnimType animType;
        std::string look;  // a picture, or the name of an armature
    };

    // Lobbed through `target`.
    static EnemyBullet* createParabolaBullet(const Shot& shot, Vec2 start, Vec2 target);
    // `angle` is in degrees clockwise from the right.
    static EnemyBullet* createBeelineBullet(const Shot& shot, Vec2 start, float angle);
    // Stays where it is put, and strikes the heroes within `size` at its armature's "attack" events.
    static EnemyBullet* createTwiningBullet(const Shot& shot, Vec2 position, Size size);

    void checkStatus(float dt) override;
    // A green trail.
    void setBulletParticle(const std::string& particleFile);
    // The knock-back of an "attack" event; none unless this is called.
    void setBlowValue(int blowX, int blowY);

private:
    static EnemyBullet* createBulletAttr(BulletType type, const Shot& shot, Vec2 position, Size size = kBulletSize);
    void initEventListener();
    bool isOutOfBounds(Vec2 position) const;
    void hitFirstTarget();
    void strikeHeroes();
    bool hit(ActorBase& target);

    BulletType BulletType_ = BulletType::BulletParabola;
    int HurtValue_ = 0;
    std::string HurtID_;
    Arc arc_;
    Vec2 SpanPoint_;  // a beeline's step in one tick
    int blowX_ = 0;
    int blowY_ = 0;
};

}  // namespace zeko
