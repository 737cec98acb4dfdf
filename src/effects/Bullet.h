#pragma once

#include <string>

#include "effects/Arc.h"
#include "effects/Projectile.h"

namespace zeko {

enum class BulletPath { Straight, ArcUp, ArcDown };

// A projectile that somebody has shot. Its look, a picture or an armature, is drawn pointing right.
class Bullet : public Projectile {
public:
    void setStatus(ActorStatusEnum status) override;

    ActorBase* getFromActor() const { return FromActor_.get(); }
    // Null when the look is an armature.
    Sprite* getBulletSprite() const { return bulletSprite_; }

    PROPERTY(bool, IsAutoRota, true);  // the look turns along the path

protected:
    static constexpr int kZOrder = 9999;
    static constexpr Size kBulletSize{50, 10};

    // Takes the shooter's scene and facing, and starts flying, through walls and floors.
    void initBullet(ActorBase* shooter, Vec2 position, Size size = kBulletSize);
    void addPicture(const std::string& picture);
    // Null when the file is unusable.
    Node* addTrail(const std::string& particleFile);
    // Turns the look along the step and takes the trail with it.
    void flyTo(Vec2 position);
    bool hasLeftMap() const;
    bool isShooterGone() const;
    void onSpent() override;
    // A shot that lingers when spent stays as it is for the rest of the tick, and its next tick lets it go.
    void setLingersWhenSpent() { lingersWhenSpent_ = true; }
    // Off the layer at once, with what it leaves behind when spent.
    void leave();
    // Flies straight across: `angle` is in degrees clockwise from the right.
    static bool isLevel(float angle);
    // A shot that flew at a slant shakes the screen as it ends; one that burned out leaves a flash.
    void showEnd(float angle, bool isBurntOut);

private:
    RefPtr<ActorBase> FromActor_;
    RefPtr<Node> trailParticle_;
    Sprite* bulletSprite_ = nullptr;
    bool lingersWhenSpent_ = false;
};

}  // namespace zeko
