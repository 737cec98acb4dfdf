#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/PaintedNode.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"

namespace engine {

class Texture;

/// What SkeletonAnimation and Armature share: a node that plays one animation of a rig at a time and draws it. Colour
/// and opacity reach every slot; a negative scale mirrors it.
///
/// Events and completions are reported in time order, however long the step. A listener may do anything, such as start
/// another animation (which drops what the old one had left to report) or remove the node.
class RigNode : public PaintedNode {
public:
    using EventListener = std::function<void(const std::string& event)>;

    ~RigNode() override;

    /// Hears the named events of the animations ("attack").
    void setEventListener(EventListener listener) { eventListener_ = std::move(listener); }

    /// The speed of play: 1 is as drawn.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    /// Empty until one has been started; an animation that has run out remains the current one.
    const std::string& getAnimationName() const;
    bool isLooping() const { return loop_; }

    /// Seconds of animation since the current one began, all passes counted.
    double getTrackTime() const { return trackTime_; }
    /// Jumps there without reporting anything on the way.
    void setTrackTime(double time);

    /// Called every frame while the node runs. The pose always matches the track time, so a step of 0 is never needed.
    void update(float dt) override;
    void onEnter() override;
    void draw(Renderer& renderer, const Affine& toWorld) override;
    void prepareToDraw() override;

    const SkeletonDataPtr& getData() const { return data_; }
    const SkeletonPose& getPose();

protected:
    explicit RigNode(SkeletonDataPtr data);

    /// Starts an animation from its beginning, fading over from the present pose for `mixDuration` seconds.
    void start(int animation, bool loop, float mixDuration);
    /// Moves on to a later track time. False when a listener changed what is playing.
    bool advanceTo(double time);
    /// The index of an animation; kNone, with an error logged, when the rig lacks it.
    int requireAnimation(std::string_view name) const;
    void reportMissing(std::string_view animation) const;
    int currentAnimation() const { return current_; }
    SkeletonPose& wardrobe() { return pose_; }
    /// Where in the node's own space the rig's origin lies.
    void setRigOrigin(Vec2 origin) { origin_ = origin; }

    virtual void onPassCompleted() = 0;

    /// Takes a copy of the listener, which may replace itself while it runs.
    template <typename Listener, typename... Args>
    static void notify(Listener listener, const Args&... args) {
        if (listener) listener(args...);
    }

private:
    /// Whether drawing would show anything of it.
    bool isShown() const;
    void markPoseStale();
    void findNextDue();
    const SkeletonData::Animation& animation() const { return data_->animations[current_]; }
    double passStart() const { return passes_ * static_cast<double>(animation().duration); }

    // What moving on and posing read in every frame comes first, then the pose that posing reads in every frame.
    SkeletonDataPtr data_;
    RefPtr<Texture> texture_;
    double trackTime_ = 0;
    /// The track time of the next event or end of a pass, while there is one to come.
    double nextDue_ = 0;
    size_t nextEvent_ = 0;
    int current_ = SkeletonData::kNone;
    int passes_ = 0;
    float timeScale_ = 1;
    float mixDuration_ = 0;
    unsigned restarts_ = 0;  ///< Lets `advanceTo` notice that a listener has taken over.
    bool loop_ = false;
    bool poseIsStale_ = true;
    SkeletonPose pose_;
    EventListener eventListener_;
    Vec2 origin_;
};

}  // namespace engine
