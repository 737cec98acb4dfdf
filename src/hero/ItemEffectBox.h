#pragma once

#include <vector>

#include "Prelude.h"
#include "engine/scene/Node.h"

namespace engine {
class ParticleSystem;
}

namespace zeko {

/// Sparks that circle whatever the player has chosen, or is to press. They take no touches.
class ItemHighlight : public Node {
public:
    static constexpr const char* kName = "itemEffectBox";

    void onEnter() override;

    /// Kept for the callers that set it; the sparks go by the item scale.
    PROPERTY(float, ScaleValue, 1);
    /// How large the sparks are drawn.
    PROPERTY(float, ItemScaleValue, 1);

protected:
    ItemHighlight(int particleStyle, int emitterCount, float itemScale);

    virtual void initEffectBox() = 0;
    virtual void moveUpdate(float dt) = 0;

    /// Adds an emitter inside a holder of that scale and tag; `position` is in the holder's units. Null for a bad
    /// file.
    ParticleSystem* addEmitter(Vec2 position, float scale, int tag = 0);
    int getEmitterCount() const { return emitterCount_; }

private:
    int particleStyle_;
    int emitterCount_;
};

/// Runs clockwise round a rectangle.
class ItemEffectBox : public ItemHighlight {
public:
    /// Placed so that it is centred in a parent of that size.
    static ItemEffectBox* createItemEffectBox(Size boxSize, int particleStyle = 0, int emitterCount = 2,
                                              float itemScale = 1);
    ItemEffectBox(Size boxSize, int particleStyle, int emitterCount, float itemScale);

    PROPERTY(Size, BoxSize);
    PROPERTY(float, MoveSpan, 180);  ///< Speed, before the item scale.

private:
    void initEffectBox() override;
    void moveUpdate(float dt) override;
    /// The holder's tag is the side that its emitter runs along: left, top, right, bottom.
    void resetParticle(Node* holder);

    /// One holder for each emitter, in the order that they were made.
    std::vector<RefPtr<Node>> batchNodes_;
};

/// Turns counter-clockwise on a circle about its position.
class ItemRoundEffectBox : public ItemHighlight {
public:
    static ItemRoundEffectBox* createItemEffectBox(float radius, int particleStyle = 1, int emitterCount = 2,
                                                   float itemScale = 1);
    /// Adds one to the middle of a round button; by default it runs along the button's rim.
    static ItemRoundEffectBox* addTo(Node* button, float radius = 0, int particleStyle = 1);
    ItemRoundEffectBox(float radius, int particleStyle, int emitterCount, float itemScale);

    PROPERTY(float, RadiusValue);
    PROPERTY(float, MoveAngle, 1.5f);  ///< Degrees in a hundredth of a second.

private:
    void initEffectBox() override;
    void moveUpdate(float dt) override;
    void turnTo(ParticleSystem* emitter, float degrees) const;

    std::vector<RefPtr<ParticleSystem>> emitters_;
};

}  // namespace zeko
