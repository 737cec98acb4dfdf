/*
 * Simulates and draws the particles of one recipe. The first advance runs the warm-up and the
 * burst; each advance then moves the living particles, drops the dead and emits what the rate has
 * made due. Positions are kept relative to the system, with the world position at birth stored
 * beside them, so drawing can either follow the system or leave particles behind. Stopping ends
 * emission only: the living particles go on until their life is over.
 */
#include "engine/particle/ParticleEmitter.h"

#include "engine/core/Random.h"

namespace engine {
namespace {

// Counts for each emitter, not for the whole system.
constexpr int kMaxParticles = 500;
/// The width that a rate "per width" is given for.
constexpr float kRateWidth = 1000;
constexpr float kWarmUpStep = 0.1f;

float roll(EmitterRecipe::Range range) {
    return Random::cosmetic().uniform(range.low, range.high);
}

float rollAround(float centre, float variance) {
    return roll({centre - variance, centre + variance});
}

float blend(float from, float to, float share) {
    return from + (to - from) * share;
}

// Blends each channel as a float and drops the fraction.
Color4 blend(Color4 from, Color4 to, float share) {
    const auto channel = [&](uint8_t Color4::*which) {
        return static_cast<uint8_t>(blend(from.*which, to.*which, share));
    };
    return {channel(&Color4::r), channel(&Color4::g), channel(&Color4::b), channel(&Color4::a)};
}

// Spaces the stops evenly over progress 0 to 1. With three stops, progress 0.75 gives place 1.5,
// halfway between the second and the third. Progress 1 or a single stop gives the last one. The
// list must not be empty.
template <typename T>
T sample(const std::vector<T>& stops, float progress) {
    const float place = progress * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<size_t>(place);
    return index + 1 < stops.size() ? blend(stops[index], stops[index + 1], place - index) : stops.back();
}

}  // namespace

void ParticleEmitter::advance(float dt, const Placement& placement) {
    // The flag is set even if the emitter was stopped before its first step, which then skips both
    // warm-up and burst.
    if (!std::exchange(started_, true) && active_) start(placement);
    step(dt, placement);
}

// Warm-up steps count towards the duration: a warm-up of 2 leaves 1 second of a duration of 3. The
// burst comes afterwards, so its particles have not aged during the warm-up.
void ParticleEmitter::start(const Placement& placement) {
    for (int steps = static_cast<int>(recipe_->warmUp / kWarmUpStep); steps > 0; --steps) step(kWarmUpStep, placement);
    emit(recipe_->burst, placement);
}

void ParticleEmitter::step(float dt, const Placement& placement) {
    // Exponential decay makes the loss of speed from drag independent of the step length: a drag
    // of 2 over half a second keeps about 37%, in one step or in many.
    const float keptSpeed = std::exp(-recipe_->drag * dt);
    const Vec2 pull = recipe_->gravity * dt;
    // One pass moves the particles and closes up behind those that have died.
    auto living = particles_.begin();
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity = particle.velocity * keptSpeed + pull;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
        if (particle.age >= particle.life) continue;
        // Nothing has died so far while both are the same particle, so no copy is needed.
        if (&*living != &particle) *living = particle;
        ++living;
    }
    particles_.erase(living, particles_.end());
    if (!active_) return;

    const bool endless = recipe_->duration < 0;
    // Only the part of the step within the duration emits: with 0.05 seconds left, a step of 0.1
    // counts as 0.05. A duration of 0 leaves just the burst.
    const float emitting = endless ? dt : std::min(dt, recipe_->duration - elapsed_);
    // The variance reaches to both sides, so the width is twice it: 1500 gives 3000, three times
    // the rate. Widths below 1000 keep the plain rate.
    const float widths = recipe_->ratePerWidth ? std::max(1.f, 2 * placement.variance.x / kRateWidth) : 1;
    owed_ += recipe_->rate * widths * emitting;
    // Whole particles are emitted and the rest is carried over. At 50 a second and 60 steps a
    // second, the first step owes 0.83 and emits none; the second owes 1.67, emits one and keeps
    // 0.67.
    const int due = static_cast<int>(owed_);
    owed_ -= due;
    emit(due, placement);
    elapsed_ += dt;
    active_ = endless || elapsed_ < recipe_->duration;
}

void ParticleEmitter::emit(int count, const Placement& placement) {
    const EmitterRecipe& recipe = *recipe_;
    // Particles over the limit are dropped and not made up for later.
    count = std::min(count, kMaxParticles - getParticleCount());
    for (int i = 1; i <= count; ++i) {
        const float angle = toRadians(rollAround(recipe.angle + placement.turn, recipe.spread));
        const Vec2 direction(std::cos(angle), std::sin(angle));
        Particle& particle = particles_.emplace_back();
        // Spread along the way that the system came, so that a fast one leaves a line and not beads.
        particle.birthplace = placement.worldFrom + (placement.worldTo - placement.worldFrom) * i / count;
        particle.position = direction * roll(recipe.radius);
        // A point from the recipe's own range, then shifted by up to the system's variance either
        // way.
        particle.position.x += rollAround(roll(recipe.x), placement.variance.x);
        particle.position.y += rollAround(roll(recipe.y), placement.variance.y);
        particle.velocity = direction * roll(recipe.speed);
        particle.life = roll(recipe.life);
        particle.size = roll(recipe.size);
        particle.rotation = roll(recipe.rotation);
        particle.spin = roll(recipe.spin);
    }
}

void ParticleEmitter::draw(Renderer& renderer, const Affine& toWorld, const Paint& paint, bool free) const {
    const SpriteFrame& picture = *recipe_->picture;
    // Applied to the picture first, so that it turns and scales about its middle.
    const Affine centred = Affine::translation(-picture.getSize().center());
    Affine base = toWorld;
    for (const Particle& particle : particles_) {
        if (free) {
            // Only the translation is replaced; the system's rotation and scale still apply.
            base.tx = particle.birthplace.x;
            base.ty = particle.birthplace.y;
        }
        // Stays below 1, because a step removes each particle whose age has reached its life.
        const float progress = particle.age / particle.life;
        // Size is the drawn width: a picture 64 wide with size 32 and a stop of 1 is scaled by
        // 0.5, in height too.
        const float scale = particle.size * sample(recipe_->scales, progress) / picture.getSize().width;
        const float rotation =
            recipe_->facesMotion ? -toDegrees(std::atan2(particle.velocity.y, particle.velocity.x)) : particle.rotation;
        const Color4 color = sample(recipe_->colors, progress);
        const Color4 tinted(color.rgb() * paint.color.rgb(), static_cast<uint8_t>(color.a * paint.color.a / 255));
        renderer.drawFrame(picture, base * Affine::placement(particle.position, rotation, scale, scale) * centred,
                           {tinted, recipe_->blend, paint.shader});
    }
}

}  // namespace engine
