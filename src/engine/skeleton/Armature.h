#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/skeleton/RigNode.h"

namespace engine {

enum class MovementEvent {
    Complete,      ///< A movement that does not loop has reached its end.
    LoopComplete,  ///< A looping one has finished a pass.
};

/// A rig made by name, whose movements (animations) know whether they loop: foes, pets and effects. See RigNode for
/// frame events (`setEventListener`), speed (`setTimeScale`) and the current movement.
///
/// Its content size is what the rig covers. The anchor starts on the rig's origin (a creature's feet), so anchor
/// (0.5, 0.5) centres the picture on the position.
class Armature : public RigNode {
public:
    using MovementListener = std::function<void(MovementEvent event, const std::string& movement)>;

    /// `name` is the file's base name; data not loaded yet is read now. An unknown name is logged and gives a node that
    /// shows nothing, so that callers need no check. Nothing plays until it is asked to.
    static Armature* create(const std::string& name);
    /// Creates it and plays its first movement.
    static Armature* createPlaying(const std::string& name);
    explicit Armature(SkeletonDataPtr data);

    /// Starts a movement from its beginning. An unknown one is logged and changes nothing.
    void play(std::string_view movement);
    void playWithIndex(int index);
    /// Holds a moment (a track time) of the current movement until the next is played.
    void pauseAt(double time);

    void setMovementListener(MovementListener listener) { movementListener_ = std::move(listener); }
    /// For one-shot effects: the armature leaves its parent, outside any update, once a movement completes.
    void removeOnComplete() { removesOnComplete_ = true; }

    void update(float dt) override;

private:
    void onPassCompleted() override;

    MovementListener movementListener_;
    bool held_ = false;
    bool removesOnComplete_ = false;
};

}  // namespace engine
