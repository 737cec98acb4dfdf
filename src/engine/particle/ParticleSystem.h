#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/PaintedNode.h"

namespace engine {

class ParticleEmitter;

/// An effect from a particle file (docs/content/particles.md). It emits from its position as soon as it is on stage.
class ParticleSystem : public PaintedNode {
public:
    enum class PositionType {
        Free,     ///< Particles stay behind when the system moves.
        Grouped,  ///< Particles move with the system.
    };

    /// Null, with a logged error, for a missing or malformed file.
    static ParticleSystem* create(const std::string& path);

    explicit ParticleSystem(std::vector<ParticleEmitter> emitters);
    ~ParticleSystem() override;

    void setPositionType(PositionType type) { positionType_ = type; }
    /// Leaves its parent once it has stopped and its last particle has gone.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    /// How far from the system's position, to either side, particles may start.
    void setPosVar(Vec2 variance) { variance_ = variance; }
    /// The direction of emission, in degrees counter-clockwise from the right.
    void setAngle(float degrees) { angle_ = degrees; }
    float getAngle() const { return angle_; }

    /// Emits no more; living particles play out.
    void stopSystem();
    bool isActive() const;
    int getParticleCount() const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void leave();

    std::vector<ParticleEmitter> emitters_;
    PositionType positionType_ = PositionType::Free;
    bool autoRemove_ = false;
    Vec2 variance_;
    float angle_;
    std::optional<Vec2> lastWorldPosition_;
};

/// A holder that tags, scales and removes particle systems. Batching needs no help from it: the renderer does that.
/// It leaves its parent together with the last system that removes itself from it.
class ParticleBatchNode : public Node {
public:
    /// A holder with `system` as its child; null when that is null.
    static ParticleBatchNode* create(ParticleSystem* system);
};

}  // namespace engine
