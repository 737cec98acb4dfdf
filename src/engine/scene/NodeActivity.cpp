#include "engine/scene/NodeActivity.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/Prefetch.h"

namespace engine {
namespace {

/// Sums of frame times fall a hair short of round deadlines.
constexpr float kTimeTolerance = 1e-5f;

/// Counts the passes over actions and over timers, to tell what was started during the present one.
uint64_t currentPass = 0;

/// Every activity with something to do, oldest first.
std::vector<NodeActivity*>& roster() {
    static auto* activities = new std::vector<NodeActivity*>;
    return *activities;
}

/// How deep into the actions the warming goes: a repeated series of eased steps is four levels.
constexpr int kWarmedLevels = 4;

/// What a frame reads of an action or a timer lies in its first two cache lines.
constexpr size_t kHeadBytes = 2 * kCacheLine;
/// Of a node that updates in every frame: its own fields and the first of its class's, which its update reads.
constexpr size_t kUpdatedBytes = 6 * kCacheLine;

}  // namespace

NodeActivity::~NodeActivity() {
    if (enlisted_) std::erase(roster(), this);
}

void NodeActivity::advanceAll(float dt) {
    // The nodes are held for the whole pass, since a callback may remove any of them; a held node keeps its activity,
    // so the passes go to the activities straight. The list keeps its room from frame to frame; one taken over by a
    // pass within this one is simply made anew.
    struct Held {
        RefPtr<Node> node;
        NodeActivity* activity;
    };
    static std::vector<Held> kept;
    std::vector<Held> held = std::move(kept);
    held.clear();
    held.reserve(roster().size());
    for (NodeActivity* activity : roster()) held.push_back({RefPtr<Node>(&activity->node_), activity});
    if (FrameCaches::areCold()) warmUp();

    ++currentPass;
    for (const Held& each : held) each.activity->advanceActions(dt);
    for (const Held& each : held) {
        if (each.activity->updating_ && each.activity->isAwake()) each.node->update(dt);
    }
    ++currentPass;
    for (const Held& each : held) each.activity->advanceTimers(dt);

    for (const Held& each : held) each.activity->enlisted_ = each.activity->sweep();
    std::erase_if(roster(), [](const NodeActivity* activity) { return !activity->enlisted_; });
    held.clear();  // lets go of the nodes now, as they may go with what their stopped actions held
    kept = std::move(held);
}

// A run goes from its activity to its action and from there to the steps, each somewhere else in memory, and a drawn
// frame finds little of it in the caches, since the rasteriser has been through them. Looked at run by run, each miss
// waits for the one before. Asked for a level at a time over every activity, before any run begins, the misses of a
// level overlap, and the runs then find what they read at hand; so do the timers and the nodes that update. Nothing is
// changed, so everything goes as it would.
void NodeActivity::warmUp() {
    for (const NodeActivity* activity : roster()) {
        if (!activity->runs_.empty()) __builtin_prefetch(activity->runs_.data());
        if (!activity->timers_.empty()) __builtin_prefetch(activity->timers_.data());
    }
    static std::vector<const Action*> level;
    level.clear();
    for (const NodeActivity* activity : roster()) {
        for (const Run& run : activity->runs_) {
            prefetchBytes(run.action.get(), kHeadBytes);
            level.push_back(run.action.get());
        }
        for (const auto& timer : activity->timers_) prefetchBytes(timer.get(), kHeadBytes);
        if (activity->updating_) prefetchBytes(&activity->node_, kUpdatedBytes);
    }
    for (int depth = 1; depth < kWarmedLevels && !level.empty(); ++depth) {
        size_t kept = 0;
        for (const Action* action : level) {
            if (const Action* part = action->getUpcomingPart()) {
                prefetchBytes(part, kHeadBytes);
                level[kept++] = part;
            }
        }
        level.resize(kept);
    }
}

bool NodeActivity::isAwake() const {
    return node_.isRunning() && !node_.isPaused();
}

void NodeActivity::enlist() {
    if (!std::exchange(enlisted_, true)) roster().push_back(this);
}

bool NodeActivity::sweep() {
    if (std::exchange(somethingStopped_, false)) {
        std::erase_if(runs_, [](const Run& run) { return run.stopped; });
        std::erase_if(timers_, [](const auto& timer) { return timer->stopped; });
    }
    return updating_ || !runs_.empty() || !timers_.empty();
}

void NodeActivity::runAction(ActionPtr action, int tag) {
    stopAction(action);
    action->start(node_);
    runs_.push_back({.action = std::move(action), .startedInPass = currentPass, .tag = tag});
    enlist();
}

void NodeActivity::advanceActions(float dt) {
    for (size_t i = 0; i < runs_.size() && isAwake(); ++i) {
        if (runs_[i].stopped || runs_[i].startedInPass == currentPass) continue;
        Action& action = *runs_[i].action;
        const auto elapsed = static_cast<float>(runs_[i].elapsed += dt);
        const bool ends = elapsed + kTimeTolerance >= action.getDuration();
        action.seek(node_, ends ? action.getDuration() : elapsed);
        if (ends) runs_[i].stopped = somethingStopped_ = true;
    }
}

void NodeActivity::stopAction(const Action* action) {
    for (Run& run : runs_) {
        if (run.action.get() == action) run.stopped = somethingStopped_ = true;
    }
}

void NodeActivity::stopActionByTag(int tag) {
    const auto run = std::ranges::find_if(runs_, [tag](const Run& run) { return !run.stopped && run.tag == tag; });
    if (run != runs_.end()) run->stopped = somethingStopped_ = true;
}

void NodeActivity::stopAllActions() {
    for (Run& run : runs_) run.stopped = somethingStopped_ = true;
}

int NodeActivity::countActions() const {
    return static_cast<int>(std::ranges::count(runs_, false, &Run::stopped));
}

NodeActivity::Timer* NodeActivity::findTimer(std::string_view key) const {
    for (const auto& timer : timers_) {
        if (!timer->stopped && timer->key == key) return timer.get();
    }
    return nullptr;
}

void NodeActivity::schedule(std::string_view key, float interval, bool repeats, std::function<void(float)> callback) {
    if (Timer* pending = findTimer(key)) {
        if (pending->repeats) pending->interval = interval;
        return;
    }
    timers_.push_back(std::make_unique<Timer>(Timer{.interval = interval,
                                                    .startedInPass = currentPass,
                                                    .repeats = repeats,
                                                    .callback = std::move(callback),
                                                    .key = std::string(key)}));
    enlist();
}

void NodeActivity::advanceTimers(float dt) {
    for (size_t i = 0; i < timers_.size() && isAwake(); ++i) {
        Timer& timer = *timers_[i];
        if (timer.stopped || timer.startedInPass == currentPass) continue;
        timer.elapsed += dt;
        if (timer.elapsed + kTimeTolerance < timer.interval) continue;
        timer.stopped = !timer.repeats;
        somethingStopped_ = somethingStopped_ || timer.stopped;
        timer.callback(std::exchange(timer.elapsed, 0));
    }
}

void NodeActivity::unschedule(std::string_view key) {
    if (Timer* timer = findTimer(key)) timer->stopped = somethingStopped_ = true;
}

bool NodeActivity::isScheduled(std::string_view key) const {
    return findTimer(key) != nullptr;
}

void NodeActivity::unscheduleAll() {
    for (const auto& timer : timers_) timer->stopped = somethingStopped_ = true;
    updating_ = false;
}

void NodeActivity::setUpdating(bool updating) {
    updating_ = updating;
    if (updating) enlist();
}

}  // namespace engine
