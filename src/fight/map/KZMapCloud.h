#pragma once

#include "Prelude.h"
#include "engine/ui/ImageView.h"

namespace zeko {

class KZObjectTMXLayer;

/// A cloud that drifts to the left and comes back from the right edge with a new look.
class KZMapCloud : public ui::ImageView {
public:
    /// The distance between the places where the clouds of a layer may start.
    static constexpr float kSpan = 360;
    static constexpr float kForegroundSpan = 480;
    /// The faintest a cloud in front of the actors gets; they all start so.
    static constexpr int kForegroundOpacity = 20;

    static KZMapCloud* create() { return make<KZMapCloud>(); }

    /// Draws a new place, size, picture, speed and opacity.
    void initCloud(const KZObjectTMXLayer* map, float span);
    void check(const KZObjectTMXLayer* map, float dt);

    /// Points drifted to the left in 0.01 s.
    PROPERTY(float, DriftSpeed, 0.5f);
};

}  // namespace zeko
