#pragma once

#include <cstdint>

namespace engine {

/// A stream of pseudo-random numbers that is the same on every platform.
class Random {
public:
    /// The stream that rules draw from.
    static Random& gameplay();
    /// The stream for particles and other looks, so that drawing never changes what happens.
    static Random& cosmetic();
    /// Seeds both streams, with the injected seed if there is one.
    static void seedAll(uint32_t seed);
    static void injectSeed(uint32_t seed);

    explicit Random(uint64_t seed = 1) : state_(seed) {}

    uint32_t next();
    /// In [0, 1).
    double unit();
    /// In [low, high], both included.
    int between(int low, int high);
    float uniform(float low, float high);

private:
    uint64_t state_;
};

}  // namespace engine
