#pragma once

#include <string>

#include "effects/Projectile.h"

namespace zeko {

// How far a parabola bows out from the straight line between its ends, at `progress` 0 to 1 along it.
constexpr float arcBulge(float progress, float height) {
    return 4 * height * progress * (1 - progress);
}

// A projectile that is a picture, drawn pointing right, with a particle trail.
class Bullet : public Projectile {
public:
    ActorBase* getFromActor() const { return FromActor_.get(); }

protected:
    // Takes the shooter's scene and facing, and starts flying.
    void initBullet(ActorBase* shooter, Vec2 position, const std::string& picture, const std::string& trail);
    // Turns the picture along the step and takes the trail with it.
    void flyTo(Vec2 position);
    bool hasLeftMap() const;
    void onSpent() override;

    static constexpr int kZOrder = 9999;

private:
    RefPtr<ActorBase> FromActor_;
    RefPtr<Node> trailParticle_;
    Sprite* bulletSprite_ = nullptr;
};

}  // namespace zeko
