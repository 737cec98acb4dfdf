#pragma once

#include <limits>

namespace zeko {

/// Truncates toward zero; what does not fit becomes the nearest int. Tower floors scale foes far enough to need it.
constexpr int saturatingInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max()) return Limits::max();
    return value > Limits::min() ? static_cast<int>(value) : Limits::min();
}

constexpr int saturatingAdd(int a, int b) {
    return saturatingInt(static_cast<double>(a) + b);
}

}  // namespace zeko
