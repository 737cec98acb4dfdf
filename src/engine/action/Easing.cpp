#include "engine/action/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Overshoots by a tenth.
constexpr float kBackOvershoot = 1.70158f;

// Each curve is written once, as its "in" form; the other forms mirror it.
using Curve = float (*)(float);

float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float quad(float t) {
    return t * t;
}
float expo(float t) {
    return std::exp2(10 * (t - 1));
}
float back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}
float back(float t) {
    return back(t, kBackOvershoot);
}
/// For the in-out form, whose halves are half as tall.
float deepBack(float t) {
    return back(t, kBackOvershoot * 1.525f);
}

float elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// A fall, then three hops of a quarter of the height before.
float bounceOut(float t) {
    struct Hop {
        float end, apex, height;
    };
    constexpr Hop kHops[] = {{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {2.75f, 2.625f, 0.015625f}};
    const float x = t * 2.75f;
    for (const Hop& hop : kHops) {
        if (x < hop.end) return 1 - hop.height + quad(x - hop.apex);
    }
    return 1;
}

float out(Curve curve, float t) {
    return 1 - curve(1 - t);
}
float inOut(Curve curve, float t) {
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace

float applyEase(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::SineIn: return sine(t);
        case Ease::SineOut: return out(sine, t);
        case Ease::SineInOut: return inOut(sine, t);
        case Ease::QuadIn: return quad(t);
        case Ease::QuadOut: return out(quad, t);
        case Ease::QuadInOut: return inOut(quad, t);
        case Ease::ExpoIn: return expo(t);
        case Ease::ExpoOut: return out(expo, t);
        case Ease::BackIn: return back(t);
        case Ease::BackOut: return out(back, t);
        case Ease::BackInOut: return inOut(deepBack, t);
        case Ease::ElasticOut: return out(elastic, t);
        case Ease::ElasticInOut: return inOut(elastic, t);
        case Ease::BounceOut: return bounceOut(t);
    }
    return t;
}

}  // namespace engine
