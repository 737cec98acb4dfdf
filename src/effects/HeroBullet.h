#pragma once

#include <string>

#include "effects/Bullet.h"

namespace zeko {

struct HeroShot {
    ActorBase* shooter = nullptr;
    int attack = 0;
    Vec2 position = {};
    float angle = 0;  // degrees clockwise from the right
    float arcHeight = 0;
    std::string hitEffect = "0016";
    float percent = 100;
    std::string picture = "actor/imgHeroTwobullet.png";
};

// What the mage's bolts share: they hit every foe they first touch, and a kill may split one into two more.
class HeroBolt : public Bullet {
public:
    void checkStatus(float dt) override;

    PROPERTY(bool, IsNormalAttack, true);  // a kill trains the split skill and splits the bolt
    PROPERTY(bool, IgnoreDefense, false);

protected:
    void launch(const HeroShot& shot);
    const HeroShot& shot() const { return shot_; }

    // One tick of flight; false once the path has run out.
    virtual bool advance(float dt) = 0;
    virtual void afterHit(ActorBase& foe, bool landed) = 0;
    virtual void playImpactSound() {}

    struct Split {
        int bonusAttack;
        bool splitsAgain;
    };
    virtual Split splitAt(int skillLevel) const = 0;

private:
    bool hitFoes();
    void split();
    void onSpent() override;

    HeroShot shot_;
    bool hasTouched_ = false;
};

// A bolt of the mage's plain attack. The caller adds it to the effect layer.
class HeroBullet : public HeroBolt {
public:
    static HeroBullet* createHeroBullet(BulletPath path, const HeroShot& shot);

private:
    bool advance(float dt) override;
    void afterHit(ActorBase& foe, bool landed) override;
    void playImpactSound() override;
    Split splitAt(int skillLevel) const override { return {35 * skillLevel + 350, false}; }

    BulletPath path_ = BulletPath::Straight;
    Vec2 SpanPoint_;  // a straight shot's step in one tick
    float MoveDis_ = 0;
};

// A bolt of the mage's jump-down attack: it falls, bowing sideways by its arc height.
class HeroJumpDownBullet : public HeroBolt {
public:
    static HeroJumpDownBullet* createHeroBullet(const HeroShot& shot);

private:
    bool advance(float dt) override;
    void afterHit(ActorBase& foe, bool landed) override;
    Split splitAt(int skillLevel) const override { return {30 * skillLevel, true}; }
};

}  // namespace zeko
