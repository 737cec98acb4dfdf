#pragma once

#include <string>

#include "actors/ActorBase.h"

namespace zeko {

// Loot on the actor layer. It is thrown out of a foe (StatusBlow, StatusLand), bounces until it lands, and ends with
// the steered hero. StatusDead does not end a pickup: it calls it to the hero. One that is spent has no HP.
class DropActorBase : public ActorBase {
public:
    void setStatus(ActorStatusEnum status) override;
    void checkStatus(float dt) override;

    // Whether it comes when called; the others stay where they are.
    virtual bool canFlyToHero() const { return true; }

protected:
    struct Icon {
        Node* holder;
        Sprite* blinking;
    };

    void launch(FightScene* scene, Vec2 position, Size size, float shadowScale);
    // A bobbing, shimmering picture that stands on the pickup's position: a steady copy and a blinking one, each at
    // its own drawing order within the holder.
    Icon addIcon(const std::string& picture, int steadyZOrder = 0, int blinkingZOrder = 0);
    void flyAtHero(float dt);
    bool isOffMap() const;
    bool touchesHero() const;
    void spend();

    // The last bounce is over.
    virtual void land() = 0;
    // One tick of a pickup that is neither bouncing nor spent.
    virtual void tickLanded(float dt) = 0;

private:
    void tumble(float dt);
    void age(float dt);

    float LifeTime_ = 10;  // seconds that it may still lie at rest
};

}  // namespace zeko
