#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Fills its content box with the node's colour and opacity. Its position is its bottom left corner.
class ColorLayer : public Node {
public:
    static ColorLayer* create(Color4 color, Size size);

    ColorLayer(Color4 color, Size size);

    void draw(Renderer& renderer, const Affine& toWorld) override;
};

}  // namespace engine
