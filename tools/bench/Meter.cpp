/*
 * Splits the cost of each frame by kind of work. As the session's observer, the meter reads four
 * clocks at each switch and books the time since the last switch to the work that has just ended.
 * The sums gather in current_ until the end of the frame moves them to frames_, and the functions
 * at the end reduce such frames to single figures.
 */
#include "bench/Meter.h"

#include <ctime>
#include <utility>

#include <malloc.h>
#include <sys/resource.h>

#include "engine/core/Worker.h"
#include "engine/scene/View.h"

namespace zeko::bench {
namespace {

using playtest::Work;

constexpr double kKilo = 1024;

double readMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

Meter::Clocks Meter::Clocks::read() {
    // The first clock is that of the calling thread, so the switches must all come from the same
    // thread to be comparable.
    return {readMilliseconds(CLOCK_THREAD_CPUTIME_ID), readMilliseconds(CLOCK_PROCESS_CPUTIME_ID),
            readMilliseconds(CLOCK_MONOTONIC), Worker::getJobMilliseconds()};
}

Meter::Meter(playtest::Session& session, std::function<void()> afterFrame)
    : session_(session), afterFrame_(std::move(afterFrame)) {
    session_.setObserver(this);
}

void Meter::switchTo(Work work) {
    const Clocks now = Clocks::read();
    const Clocks before = std::exchange(since_, now);
    const double thread = now.thread - before.thread;
    const double workers = now.workers - before.workers;
    // The rest of the process: the GL driver's threads, which are booked as they go to sleep, just after a frame is
    // finished. A frame is rasterised while the next one is worked out, so that may be at any time.
    const double driver = now.process - before.process - thread - workers;
    current_.rasterising += driver;
    // The work that ends decides where the time goes, and the new one is only remembered. Driver
    // and Background return early, so their wall time is not part of elapsed.
    switch (std::exchange(work_, work)) {
        case Work::Driver: return;
        case Work::Background: current_.background += workers; return;
        case Work::Logic:
            current_.logic += thread;
            current_.background += workers;
            break;
        case Work::Drawing:
            current_.submitting += thread;
            current_.background += workers;
            break;
    }
    current_.elapsed += now.wall - before.wall;
}

void Meter::onFrameEnd() {
    const FrameStats stats = session_.getView().getRenderer().getStats();
    current_.drawCalls = stats.drawCalls;
    current_.overdraw = stats.overdraw();
    // Leaves an empty cost behind for the next frame. The callback runs after that, so it finds
    // this frame complete, and whatever it adds counts for the next.
    frames_.push_back(std::exchange(current_, {}));
    if (afterFrame_) afterFrame_();
}

// Measures a drawing in the middle of a frame without charging that frame: its cost so far is set
// aside, the drawing is booked to an empty one, and the first is put back.
FrameCost Meter::timeDrawing(const std::function<void()>& draw) {
    switchTo(Work::Drawing);  // what the driver did until now is the frame's
    const FrameCost interrupted = std::exchange(current_, {});
    draw();
    switchTo(Work::Driver);
    return std::exchange(current_, interrupted);
}

// Draw calls and overdraw are left out, since onFrameEnd overwrites them.
void Meter::addToNextFrame(const FrameCost& cost) {
    current_.logic += cost.logic;
    current_.submitting += cost.submitting;
    current_.rasterising += cost.rasterising;
    current_.background += cost.background;
    current_.elapsed += cost.elapsed;
}

double sum(std::span<const FrameCost> frames, const Figure& figure) {
    double total = 0;
    for (const FrameCost& frame : frames) total += figure(frame);
    return total;
}

// Needs at least one frame, or the result is not a number.
double mean(std::span<const FrameCost> frames, const Figure& figure) {
    return sum(frames, figure) / static_cast<double>(frames.size());
}

double percentile(std::span<const FrameCost> frames, const Figure& figure, int percent) {
    std::vector<double> values(frames.size());
    std::ranges::transform(frames, values.begin(), figure);
    std::ranges::sort(values);
    // The index is rounded down: of 10 values, 95 percent gives 9 * 95 / 100 = 8, the second
    // largest.
    return values.at((values.size() - 1) * percent / 100);
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in kilobytes, so one division is enough.
    return static_cast<double>(usage.ru_maxrss) / kKilo;
}

double heapMegabytes() {
    const auto heap = mallinfo2();
    // Blocks that malloc maps on their own are not in uordblks and have to be added. Both are in
    // bytes.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kKilo / kKilo;
}

}  // namespace zeko::bench
