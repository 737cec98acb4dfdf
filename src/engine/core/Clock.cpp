/*
 * Tells the time from the system clock or, once inject() has run, from a counter that advance()
 * moves; both readers here go through nowMillis().
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;

// The web threads read the clock too.
std::atomic<bool> injected = false;
// Microseconds keep short frames accurate: 1/60 s adds 16667, where whole milliseconds would add
// 17.
std::atomic<int64_t> injectedMicros = 0;

}  // namespace

int64_t Clock::nowMillis() {
    using namespace std::chrono;
    if (injected) return injectedMicros / 1000;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::tm Clock::localTime() {
    const std::time_t time = now();
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

void Clock::inject(std::time_t time) {
    // Set before the flag, so a thread that sees the flag also sees this time.
    injectedMicros = time * kMicrosPerSecond;
    injected = true;
}

void Clock::advance(double seconds) {
    injectedMicros += std::llround(seconds * kMicrosPerSecond);
}

}  // namespace engine
