#pragma once

#include <cstddef>

namespace engine {

/// The size of a cache line.
inline constexpr std::size_t kCacheLine = 64;

/// Whether the frame at work follows a drawn one. The rasteriser has been through the caches since, so what the logic
/// reads is mostly out of them and worth asking for ahead; after a frame that was not drawn it is mostly at hand, and
/// asking would only cost. The director tells at the start of every frame.
class FrameCaches {
public:
    static bool areCold() { return cold_; }
    static void setCold(bool cold) { cold_ = cold; }

private:
    static inline bool cold_ = true;
};

/// Asks for the cache lines of `bytes` bytes from `begin` without waiting for them. A frame that is drawn finds
/// little of what its logic reads in the caches, and asking for what a loop will read before it starts lets the misses
/// overlap rather than come one after another. It never faults, so it may reach past what is read.
inline void prefetchBytes(const void* begin, std::size_t bytes) {
    const auto* line = static_cast<const char*>(begin);
    for (const char* const end = line + bytes; line < end; line += kCacheLine) __builtin_prefetch(line);
}

}  // namespace engine
