/*
 * Plays a rig's movements by name or index, taking the looping flag from the data. Both ways of
 * playing end in playWithIndex, which also lifts a hold set by pauseAt. The rig's passes come back
 * through onPassCompleted, which tells the listener.
 */
#include "engine/skeleton/Armature.h"

#include "engine/core/Scheduler.h"
#include "engine/skeleton/ArmatureDataManager.h"

namespace engine {

Armature* Armature::create(const std::string& name) {
    return make<Armature>(ArmatureDataManager::getInstance()->getArmatureData(name));
}

Armature* Armature::createPlaying(const std::string& name) {
    Armature* armature = create(name);
    armature->playWithIndex(0);
    return armature;
}

Armature::Armature(SkeletonDataPtr data) : RigNode(std::move(data)) {
    const Rect& bounds = getData()->bounds;
    // Empty bounds would make the anchor below a division by zero.
    if (bounds.size.width <= 0 || bounds.size.height <= 0) return;
    const Vec2 origin = -bounds.origin;
    setRigOrigin(origin);
    setContentSize(bounds.size);
    // Bounds from (-50, 0) sized 100x200 give origin (50, 0) and anchor (0.5, 0).
    setAnchorPoint({origin.x / bounds.size.width, origin.y / bounds.size.height});
}

void Armature::play(std::string_view movement) {
    const int index = requireAnimation(movement);
    if (index != SkeletonData::kNone) playWithIndex(index);
}

void Armature::playWithIndex(int index) {
    const auto& movements = getData()->animations;
    if (index < 0 || index >= std::ssize(movements)) return reportMissing(std::to_string(index));
    held_ = false;
    start(index, movements[index].loop, 0);
}

void Armature::pauseAt(double time) {
    setTrackTime(time);
    held_ = true;
}

void Armature::update(float dt) {
    if (!held_) RigNode::update(dt);
}

void Armature::onPassCompleted() {
    const bool finished = !isLooping();
    if (finished && removesOnComplete_) {
        // Posted because advanceTo still reads this rig after the call returns.
        Scheduler::post(keepAlive(this, [this] { removeFromParent(); }));
    }
    notify(movementListener_, finished ? MovementEvent::Complete : MovementEvent::LoopComplete, getAnimationName());
}

}  // namespace engine
