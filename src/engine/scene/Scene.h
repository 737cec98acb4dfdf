#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the visible area, placed by its lower left corner and scaled about its centre.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// The root of what is on the screen.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

}  // namespace engine
