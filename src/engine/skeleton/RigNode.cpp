/*
 * Plays skeletal animations on a node: it keeps a track time, reports the events and pass ends
 * that time crosses, and draws the pose slot by slot. start and setTrackTime set the position and
 * work out the next due moment; update moves on from there through advanceTo. Moving the time only
 * marks the pose stale, and getPose samples it once somebody needs it.
 */
#include "engine/skeleton/RigNode.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Prefetch.h"

namespace engine {
namespace {

// Swaps null for empty data, so the rest of the class can use data_ unchecked.
SkeletonDataPtr orEmpty(SkeletonDataPtr data) {
    return data ? std::move(data) : std::make_shared<SkeletonData>();
}

Color4 tinted(Color4 color, const SkeletonPose& pose, int slot) {
    const auto scaled = [&](uint8_t value, SkeletonData::SlotChannel channel) {
        // The clamp keeps the product within a byte: 200 at 0.5 gives 100, at 1.5 still 200.
        return static_cast<uint8_t>(value * std::clamp(pose.slotValue(slot, channel), 0.f, 1.f));
    };
    return {scaled(color.r, SkeletonData::kRed), scaled(color.g, SkeletonData::kGreen),
            scaled(color.b, SkeletonData::kBlue), scaled(color.a, SkeletonData::kAlpha)};
}

}  // namespace

RigNode::RigNode(SkeletonDataPtr data) : data_(orEmpty(std::move(data))), pose_(*data_) {
    if (!data_->picture.empty()) texture_ = TextureCache::instance().load(data_->picture);
}

RigNode::~RigNode() = default;

void RigNode::onEnter() {
    PaintedNode::onEnter();
    scheduleUpdate();
}

const std::string& RigNode::getAnimationName() const {
    static const std::string none;
    return current_ == SkeletonData::kNone ? none : animation().name;
}

int RigNode::requireAnimation(std::string_view name) const {
    const int index = data_->findAnimation(name);
    if (index == SkeletonData::kNone) reportMissing(name);
    return index;
}

void RigNode::reportMissing(std::string_view animation) const {
    // A rig that failed to load has been reported once already.
    if (!data_->file.empty()) logError("{} has no animation \"{}\"", data_->file, animation);
}

void RigNode::start(int animation, bool loop, float mixDuration) {
    if (mixDuration > 0) {
        // Must come before current_ changes, so that the held pose is the old animation's at its
        // latest time.
        getPose();
        pose_.hold();
    }
    current_ = animation;
    loop_ = loop;
    mixDuration_ = mixDuration;
    // Comes last, since it reads the animation and loop flag set above.
    setTrackTime(0);
}

void RigNode::setTrackTime(double time) {
    if (current_ == SkeletonData::kNone) return;
    trackTime_ = std::max(time, 0.0);
    passes_ = static_cast<int>(trackTime_ / animation().duration);
    const auto& events = animation().events;
    // An event exactly at this time counts as still to come, so one at 0 is reported after a start
    // from 0.
    const auto next = std::ranges::lower_bound(events, trackTime_ - passStart(), {}, &SkeletonData::Event::time);
    nextEvent_ = next - events.begin();
    findNextDue();
    markPoseStale();
    // Lets advanceTo notice that a callback has moved the track.
    ++restarts_;
}

void RigNode::findNextDue() {
    if (!loop_ && passes_ > 0) {
        // A finished animation that does not loop has nothing more to report.
        nextDue_ = std::numeric_limits<double>::infinity();
        return;
    }
    const auto& events = animation().events;
    // After the last event, the end of the pass is what is due.
    nextDue_ = passStart() + (nextEvent_ < events.size() ? events[nextEvent_].time : animation().duration);
}

void RigNode::update(float dt) {
    // The walk that poses the rig comes later in the frame; what sampling will write is asked for now, so that its
    // misses overlap with the rest of the frame's work rather than come rig after rig.
    if (FrameCaches::areCold() && isShown()) pose_.prefetch();
    advanceTo(trackTime_ + dt * timeScale_);
}

// Stops at each due moment on the way. With a looping duration of 1 and an event at 0.4, going
// from 0.3 to 1.5 stops at 0.4, 1.0 and 1.4. Returns false if a callback restarted the track.
bool RigNode::advanceTo(double time) {
    if (current_ == SkeletonData::kNone || time <= trackTime_) return true;
    const unsigned run = restarts_;
    // Most frames pass no event and no end, and then the animation itself is not looked at.
    while (nextDue_ <= time) {
        trackTime_ = nextDue_;
        markPoseStale();
        const auto& events = animation().events;
        if (nextEvent_ < events.size()) {
            const std::string& event = events[nextEvent_++].name;
            // The next due moment is set before the listener runs, because the listener may start
            // another animation and its values must stand.
            findNextDue();
            notify(eventListener_, event);
        } else {
            ++passes_;
            nextEvent_ = 0;
            findNextDue();
            onPassCompleted();
        }
        // The target time belonged to the old track, so the rest of the step is dropped.
        if (restarts_ != run) return false;
    }
    trackTime_ = time;
    markPoseStale();
    return true;
}

// Posing waits until somebody looks, so hidden rigs and runs that draw nothing never pay for it.
const SkeletonPose& RigNode::getPose() {
    if (!std::exchange(poseIsStale_, false)) return pose_;
    if (current_ == SkeletonData::kNone) {
        pose_.sample(nullptr, 0, 1);
    } else {
        // Past its end, an animation that does not loop stays on its last moment.
        const double time = loop_ ? trackTime_ - passStart() : std::min<double>(trackTime_, animation().duration);
        // 0.1 into a mix of 0.4 weighs 0.25; with no mix the division is never reached.
        const double weight = trackTime_ < mixDuration_ ? trackTime_ / mixDuration_ : 1;
        pose_.sample(&animation(), static_cast<float>(time), static_cast<float>(weight));
    }
    return pose_;
}

bool RigNode::isShown() const {
    return texture_ && getDisplayedColor().a > 0;
}

void RigNode::markPoseStale() {
    poseIsStale_ = true;
    requestPreparing();
}

void RigNode::prepareToDraw() {
    if (isShown()) {
        getPose();
    } else if (poseIsStale_) {
        requestPreparing();  // for when it shows again
    }
}

void RigNode::draw(Renderer& renderer, const Affine& toWorld) {
    if (!isShown()) return;
    const Paint nodePaint = getPaint();
    const SkeletonPose& pose = getPose();
    const Affine rigToWorld = toWorld * Affine::translation(origin_);
    for (int index = 0; index < std::ssize(data_->slots); ++index) {
        const SkeletonData::Slot& slot = data_->slots[index];
        const SkeletonData::Attachment* attachment = pose.attachment(index);
        const Paint paint{tinted(nodePaint.color, pose, index), slot.additive ? BlendMode::Additive : nodePaint.blend,
                          nodePaint.shader};
        // A slot with no attachment or a fully transparent tint costs no quad.
        if (!attachment || paint.color.a == 0) continue;
        renderer.drawQuad(*texture_, attachment->texels, attachment->box, rigToWorld * pose.bone(slot.bone), paint);
    }
}

}  // namespace engine
