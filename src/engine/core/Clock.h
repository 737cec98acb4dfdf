#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

/// The date and time of day. Tools can replace the real clock by one that moves with the frames.
class Clock {
public:
    /// Since the epoch.
    static int64_t nowMillis();
    static std::time_t now() { return static_cast<std::time_t>(nowMillis() / 1000); }
    static std::tm localTime();

    /// From here on the clock starts at `time` and moves only through `advance`.
    static void inject(std::time_t time);
    /// Moves an injected clock; the real one is unaffected.
    static void advance(double seconds);
};

}  // namespace engine
