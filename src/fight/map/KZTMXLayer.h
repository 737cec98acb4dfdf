#pragma once

#include <string>

#include "Prelude.h"
#include "engine/scene/Scene.h"

namespace zeko {

/// One layer of the stage map. The camera shifts it by its offset times the layer's scroll speeds.
class KZTMXLayer : public Layer {
public:
    static KZTMXLayer* create() { return make<KZTMXLayer>(); }

    PROPERTY(std::string, LayerName);
    PROPERTY(float, ScrollSpeedX, 1.0f);
    PROPERTY(float, ScrollSpeedY, 1.0f);
};

}  // namespace zeko
