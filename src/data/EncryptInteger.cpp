#include "data/EncryptInteger.h"

#include <cstdlib>
#include <ctime>

namespace zeko {
namespace {

constexpr int kLargestScrambled = 1 << 30;
constexpr std::uint32_t kSeedModulus = 1 << 16;
constexpr std::uint32_t kSeedStepModulus = 1 << 8;
constexpr std::uint32_t kKeyOffset = 1 << 30;

// Not the game's random streams: how often a value is stored must not change what happens in a fight.
std::uint32_t draw() {
    return static_cast<std::uint32_t>(lrand48());
}

/// A key that shows the value neither itself nor when added to the sum.
std::uint32_t drawKey(std::uint32_t value, std::uint32_t sum) {
    for (;;) {
        const std::uint32_t key = draw() - kKeyOffset;
        if (key != 0 && key != value && sum + key != value) return key;
    }
}

}  // namespace

void EncryptInteger::EncryptAndStore(int value) {
    const auto bits = static_cast<std::uint32_t>(value);
    if (value > kLargestScrambled || value < -kLargestScrambled) {
        firstKey_ = secondKey_ = seed_ = 0;
        sum_ = bits;
        return;
    }
    seed_ = static_cast<std::uint32_t>(std::time(nullptr));
    if (seed_ == bits) seed_ -= draw() % kSeedStepModulus + 1;
    sum_ = seed_ % kSeedModulus + bits;
    firstKey_ = drawKey(bits, sum_);
    sum_ += firstKey_;
    secondKey_ = drawKey(bits, sum_);
    sum_ += secondKey_;
}

int EncryptInteger::GetDecryptedValue() const {
    return static_cast<int>(sum_ - secondKey_ - firstKey_ - seed_ % kSeedModulus);
}

}  // namespace zeko
