#pragma once

namespace engine {

enum class Ease {
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    ExpoIn,
    ExpoOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticOut,
    ElasticInOut,
    BounceOut,
};

/// Maps progress in [0, 1] to eased progress; 0 and 1 map to themselves.
float applyEase(Ease ease, float t);

}  // namespace engine
