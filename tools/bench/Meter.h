#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "playtest/FrameObserver.h"
#include "playtest/Session.h"

namespace zeko::bench {

/// What one frame took. Times are in milliseconds.
struct FrameCost {
    // Processor time.
    double logic = 0;
    double submitting = 0;   ///< The engine thread's share of drawing.
    double rasterising = 0;  ///< The share of the GL driver's threads.
    double background = 0;   ///< The workers' jobs, by their own threads' clocks.
    /// The time that a player waits for logic and drawing.
    double elapsed = 0;
    double drawCalls = 0;
    double overdraw = 0;

    double processorTime() const { return logic + submitting + rasterising; }
};

/// Times the frames of a session for as long as it exists.
class Meter final : public playtest::FrameObserver {
public:
    /// `afterFrame` is not timed.
    explicit Meter(playtest::Session& session, std::function<void()> afterFrame = {});
    Meter(const Meter&) = delete;
    Meter& operator=(const Meter&) = delete;
    ~Meter() override { session_.setObserver(nullptr); }

    const std::vector<FrameCost>& getFrames() const { return frames_; }
    /// Times something that is not a frame of the game as if it were one.
    FrameCost timeDrawing(const std::function<void()>& draw);
    /// Books the times of `cost` to the next frame.
    void addToNextFrame(const FrameCost& cost);

    void switchTo(playtest::Work work) override;
    void onFrameEnd() override;

private:
    struct Clocks {
        double thread;
        double process;
        double wall;
        double workers;

        static Clocks read();
    };

    playtest::Session& session_;
    std::function<void()> afterFrame_;
    playtest::Work work_ = playtest::Work::Driver;
    Clocks since_ = Clocks::read();
    FrameCost current_;
    std::vector<FrameCost> frames_;
};

/// Picks one figure out of a frame.
using Figure = std::function<double(const FrameCost&)>;

double sum(std::span<const FrameCost> frames, const Figure& figure);
double mean(std::span<const FrameCost> frames, const Figure& figure);
double percentile(std::span<const FrameCost> frames, const Figure& figure, int percent);

/// The most memory that the process has had resident.
double peakMegabytes();
/// What is allocated and not yet freed.
double heapMegabytes();

}  // namespace zeko::bench
