/*
 * Runs the emitters of one particle file as a node in the scene. Each update works out how the
 * system moved and turned, passes that to every emitter, and may then take the finished system off
 * the stage. A batch node is a plain holder that goes when its last system leaves.
 */
#include "engine/particle/ParticleSystem.h"

#include "engine/particle/ParticleEmitter.h"

namespace engine {

ParticleSystem* ParticleSystem::create(const std::string& path) {
    const std::shared_ptr<const ParticleFile> file = loadParticleFile(path);
    if (!file) return nullptr;
    std::vector<ParticleEmitter> emitters;
    // Each pointer names one recipe but shares ownership of the whole file, which keeps the recipe
    // alive as long as its emitter.
    for (const EmitterRecipe& recipe : *file)
        emitters.emplace_back(std::shared_ptr<const EmitterRecipe>(file, &recipe));
    return make<ParticleSystem>(std::move(emitters));
}

// Needs at least one emitter, which holds for a loaded file because an empty one is rejected.
ParticleSystem::ParticleSystem(std::vector<ParticleEmitter> emitters)
    : emitters_(std::move(emitters)), angle_(emitters_.front().getRecipe().angle) {}

ParticleSystem::~ParticleSystem() = default;

// On every entry: a system that left the stage with its parent, such as a hero's aura, has lost its timers.
void ParticleSystem::onEnter() {
    PaintedNode::onEnter();
    scheduleUpdate();
}

void ParticleSystem::stopSystem() {
    for (ParticleEmitter& emitter : emitters_) emitter.stop();
}

bool ParticleSystem::isActive() const {
    return std::ranges::any_of(emitters_, &ParticleEmitter::isActive);
}

int ParticleSystem::getParticleCount() const {
    int count = 0;
    for (const ParticleEmitter& emitter : emitters_) count += emitter.getParticleCount();
    return count;
}

void ParticleSystem::update(float dt) {
    const Vec2 here = convertToWorldSpace({});
    // The first update has no earlier position and so no movement. The turn is measured from the
    // first emitter's angle and added to all: 90 in the file and 120 now turn each emitter by 30.
    const ParticleEmitter::Placement placement{lastWorldPosition_.value_or(here), here, variance_,
                                               angle_ - emitters_.front().getRecipe().angle};
    lastWorldPosition_ = here;
    for (ParticleEmitter& emitter : emitters_) emitter.advance(dt, placement);
    // Waits for the last particle to die, not just for emission to end.
    if (autoRemove_ && !isActive() && getParticleCount() == 0) leave();
}

void ParticleSystem::leave() {
    // Fetched before the removal, which ends the link to the parent. After it only this local is
    // used, no member.
    auto* holder = dynamic_cast<ParticleBatchNode*>(getParent());
    removeFromParent();
    if (holder && holder->getChildrenCount() == 0) holder->removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
    for (const ParticleEmitter& emitter : emitters_) {
        emitter.draw(renderer, toWorld, getPaint(), positionType_ == PositionType::Free);
    }
}

ParticleBatchNode* ParticleBatchNode::create(ParticleSystem* system) {
    // Passes a failed load on, so the result of ParticleSystem::create can be handed in unchecked.
    if (!system) return nullptr;
    auto* holder = make<ParticleBatchNode>();
    holder->addChild(system);
    return holder;
}

}  // namespace engine
