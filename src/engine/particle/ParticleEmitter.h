#pragma once

#include <memory>
#include <vector>

#include "engine/particle/EmitterRecipe.h"

namespace engine {

/// The living particles of one `EmitterRecipe`.
class ParticleEmitter {
public:
    /// What the system that owns the emitter adds to its recipe.
    struct Placement {
        Vec2 worldFrom;  ///< Where the system was when the step began.
        Vec2 worldTo;
        Vec2 variance;
        float turn = 0;
    };

    explicit ParticleEmitter(std::shared_ptr<const EmitterRecipe> recipe) : recipe_(std::move(recipe)) {}

    const EmitterRecipe& getRecipe() const { return *recipe_; }
    void advance(float dt, const Placement& placement);
    void stop() { active_ = false; }
    bool isActive() const { return active_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

    /// With `free`, each particle is drawn from where the system was at its birth.
    void draw(Renderer& renderer, const Affine& toWorld, const Paint& paint, bool free) const;

private:
    struct Particle {
        Vec2 birthplace;  ///< In the world.
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
    };

    void start(const Placement& placement);
    void step(float dt, const Placement& placement);
    void emit(int count, const Placement& placement);

    std::shared_ptr<const EmitterRecipe> recipe_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;  ///< The fraction of a particle that is due.
    bool started_ = false;
    bool active_ = true;
};

}  // namespace engine
