#pragma once

#include <memory>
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
    void setPosVar(Vec2 variance);
    /// The direction of emission, in degrees counter-clockwise from the right.
    void setAngle(float degrees);
    float getAngle() const;

    /// Emits no more; living particles play out.
    void stopSystem();
    bool isActive() const;
    int getParticleCount() const;

    void onEnter() override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void advance(float dt);

    std::vector<ParticleEmitter> emitters_;
    PositionType positionType_ = PositionType::Free;
    bool autoRemove_ = false;
    bool started_ = false;
};

/// A holder that tags, scales and removes particle systems. Batching needs no help from it: the renderer does that.
/// It leaves its parent together with the last system that removes itself from it.
class ParticleBatchNode : public Node {
public:
    /// A holder with `system` as its child; null when that is null.
    static ParticleBatchNode* create(ParticleSystem* system);
};

}  // namespace engine
