/*
 * Generates repeatable numbers from a 64-bit state that each draw advances; the ranged draws all
 * scale the result of `next`. Two shared streams are reseeded together.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

std::optional<uint32_t> injectedSeed;

}  // namespace

Random& Random::gameplay() {
    static Random stream;
    return stream;
}

Random& Random::cosmetic() {
    static Random stream(2);
    return stream;
}

void Random::seedAll(uint32_t seed) {
    const uint64_t chosen = injectedSeed.value_or(seed);
    gameplay() = Random(chosen);
    // The complement is taken in 64 bits, so its upper half is all ones and the two streams never
    // start from the same state.
    cosmetic() = Random(~chosen);
}

void Random::injectSeed(uint32_t seed) {
    injectedSeed = seed;
    seedAll(seed);
}

// SplitMix64: any seed is a good one, which suits seeds typed by hand.
uint32_t Random::next() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

double Random::unit() {
    return next() / 4294967296.0;
}

int Random::between(int low, int high) {
    // Worked out in double, since the span may exceed an int. For 1 to 6 the span is 6, and a draw
    // of 0.5 gives 1 + 3 = 4.
    const double span = static_cast<double>(high) - low + 1;
    return static_cast<int>(low + std::trunc(unit() * span));
}

float Random::uniform(float low, float high) {
    return low + static_cast<float>(unit()) * (high - low);
}

}  // namespace engine
