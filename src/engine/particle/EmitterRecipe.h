#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// How one emitter of a particle file behaves; docs/content/particles.md explains each field.
struct EmitterRecipe {
    /// Each particle draws its own value.
    struct Range {
        float low = 0;
        float high = 0;
    };

    RefPtr<SpriteFrame> picture;
    BlendMode blend = BlendMode::Normal;

    int burst = 0;
    float rate = 0;
    bool ratePerWidth = false;
    float duration = 0;  ///< Negative for ever.
    float warmUp = 0;

    Range life, x, y, radius, speed, size, rotation, spin;
    float angle = 0;
    float spread = 0;
    Vec2 gravity;
    float drag = 0;
    bool facesMotion = false;

    // Evenly spaced over a particle's life; never empty.
    std::vector<float> scales;
    std::vector<Color4> colors;
};

using ParticleFile = std::vector<EmitterRecipe>;

/// Reads each file once. Null, with a logged error, when it is missing or malformed.
std::shared_ptr<const ParticleFile> loadParticleFile(const std::string& path);

}  // namespace engine
