// The actions that are made of other actions.
#include <algorithm>
#include <limits>
#include <utility>

#include "engine/action/Actions.h"

namespace engine::act {
namespace {

// Infinity serves as a pass count: each index compares below it, and a body's positive length
// times infinity is an infinite duration.
constexpr float kForever = std::numeric_limits<float>::infinity();

/// Steps one after another. A frame that passes the end of a step finishes it and gives the rest to the next.
class Series : public Action {
public:
    // Rewinds the bookkeeping without starting a step. Steps are started by seek() when their turn
    // comes, so each one's start() sees the node as the step before left it.
    void start(Node&) override {
        index_ = 0;
        stepBegin_ = 0;
        stepStarted_ = false;
    }

    // Walks forward from the current step, finishing those that `time` has passed. With steps of 1
    // s and 2 s, seek(1.5) seeks the first to 1, starts the second and seeks it to 0.5. Finished
    // steps are not revisited until start(). With no steps it does nothing.
    void seek(Node& target, float time) override {
        for (; hasStep(index_); ++index_) {
            Action& step = getStep(index_);
            // The exchange tests and sets the flag at once, so a step starts once per turn.
            if (!std::exchange(stepStarted_, true)) step.start(target);
            const float length = step.getDuration();
            const float stepEnd = stepBegin_ + length;
            // At the exact total, steps run to their full length whatever the sums say: stepBegin_
            // adds up lengths one by one, and rounding can leave it slightly off the total.
            const bool ending = time == getDuration();
            // The last step stays current, since an easing may pass its end and come back.
            if (!hasStep(index_ + 1)) return step.seek(target, ending ? length : time - stepBegin_);
            if (time < stepEnd && !ending) return step.seek(target, time - stepBegin_);
            step.seek(target, length);
            stepBegin_ = stepEnd;
            // Cleared for the next step, which in a repeat is the same body and has to be started
            // afresh.
            stepStarted_ = false;
        }
    }

protected:
    /// The present step, which the next seek goes on with if there is one.
    size_t getIndex() const { return index_; }

private:
    // Must hold for an unbroken run of indices from 0; seek() asks about index + 1 to recognise
    // the last step.
    virtual bool hasStep(size_t index) const = 0;
    virtual Action& getStep(size_t index) const = 0;

    size_t index_ = 0;
    // The summed lengths of the finished steps, which turns the series' time into the step's own.
    float stepBegin_ = 0;
    bool stepStarted_ = false;
};

class Sequence final : public Series {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {
        // Nulls go before the sum below, so no later code needs to test for them.
        std::erase(steps_, nullptr);
        for (const auto& step : steps_) duration_ += step->getDuration();
    }

    float getDuration() const override { return duration_; }
    // Here rather than in the series, so that the steps are called without a lookup.
    const Action* getUpcomingPart() const override { return hasStep(getIndex()) ? &getStep(getIndex()) : nullptr; }

    // Reverses both the order and each step. A step whose reversed() gives null is dropped by the
    // new sequence's constructor.
    ActionPtr reversed() const override {
        std::vector<ActionPtr> steps;
        for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) steps.push_back((*step)->reversed());
        return sequence(std::move(steps));
    }

private:
    bool hasStep(size_t index) const override { return index < steps_.size(); }
    Action& getStep(size_t index) const override { return *steps_[index]; }

    std::vector<ActionPtr> steps_;
    float duration_ = 0;
};

class Repeat final : public Series {
public:
    /// `times` may be infinite.
    Repeat(ActionPtr body, float times) : body_(std::move(body)), times_(times) {}

    float getDuration() const override { return body_->getDuration() * times_; }
    const Action* getUpcomingPart() const override { return hasStep(getIndex()) ? &getStep(getIndex()) : nullptr; }

private:
    bool hasStep(size_t index) const override { return static_cast<float>(index) < times_; }
    // The index is ignored, since each pass plays the one body again.
    Action& getStep(size_t) const override { return *body_; }

    ActionPtr body_;
    float times_;
};

class Spawn final : public Action {
public:
    explicit Spawn(const std::vector<ActionPtr>& parts) {
        for (const auto& action : parts) {
            if (!action) continue;
            parts_.push_back({action});
            duration_ = std::max(duration_, action->getDuration());
        }
    }

    float getDuration() const override { return duration_; }

    void start(Node& target) override {
        for (Part& part : parts_) {
            part.finished = false;
            part.action->start(target);
        }
    }

    // The longest part is never marked finished, so null comes only from an empty group.
    const Action* getUpcomingPart() const override {
        const auto part = std::ranges::find(parts_, false, &Part::finished);
        return part == parts_.end() ? nullptr : part->action.get();
    }

    void seek(Node& target, float time) override {
        for (Part& part : parts_) {
            if (part.finished) continue;
            const float length = part.action->getDuration();
            // A shorter part gets one last seek at its exact length and is then skipped. With
            // parts of 1 s and 3 s, seek(1.2) puts the first at 1 and closes it. The longest stays
            // open and gets the raw time, so an easing around the group can overshoot and return.
            part.finished = length < duration_ && time >= length;
            part.action->seek(target, part.finished ? length : time);
        }
    }

private:
    struct Part {
        ActionPtr action;
        bool finished = false;
    };

    std::vector<Part> parts_;
    float duration_ = 0;
};

class Eased final : public Action {
public:
    Eased(Ease ease, ActionPtr body) : ease_(ease), body_(std::move(body)) {}

    float getDuration() const override { return body_->getDuration(); }
    const Action* getUpcomingPart() const override { return body_; }
    void start(Node& target) override { body_->start(target); }
    void seek(Node& target, float time) override {
        const float length = getDuration();
        // Bends the time, not the body's result: QuadIn halfway through a 2 s body seeks it to
        // 0.25 * 2 = 0.5 s. BackIn at the same moment gives about -0.18 s, so bodies must accept
        // times outside their length. A body without length is sought to 0, which avoids 0 / 0.
        body_->seek(target, length > 0 ? applyEase(ease_, time / length) * length : 0);
    }
    ActionPtr reversed() const override {
        const ActionPtr body = body_->reversed();
        return body ? ease(ease_, body) : nullptr;
    }

private:
    Ease ease_;
    ActionPtr body_;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return makeRef<Sequence>(std::move(steps));
}

ActionPtr spawn(const std::vector<ActionPtr>& parts) {
    return makeRef<Spawn>(parts);
}

ActionPtr repeat(ActionPtr body, int times) {
    // A negative count becomes 0, which makes a repeat with no steps and no duration.
    return makeRef<Repeat>(std::move(body), static_cast<float>(std::max(times, 0)));
}

ActionPtr forever(ActionPtr body) {
    // A body that takes no time would never let the frame end.
    constexpr float kShortestPass = 1.f / 60;
    // Zero length times infinity would also make the duration NaN. The added delay gives such a
    // body a pass of 1/60 s. The body must not be null, as its duration is read here.
    if (body->getDuration() <= 0) body = sequence(body, delay(kShortestPass));
    return makeRef<Repeat>(std::move(body), kForever);
}

ActionPtr ease(Ease ease, ActionPtr body) {
    return makeRef<Eased>(ease, std::move(body));
}

}  // namespace engine::act
