/*
 * Draws one rectangle from the node's own origin, reading size and displayed colour afresh at each
 * draw.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Color4 color, Size size) {
    return make<ColorLayer>(color, size);
}

ColorLayer::ColorLayer(Color4 color, Size size) {
    setAnchorPoint(kAnchorCenter);
    // Otherwise the centre, not the bottom left corner, would sit at the position.
    setIgnoreAnchorForPosition(true);
    setContentSize(size);
    setColor(color.rgb());
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    renderer.fillRect({{}, getContentSize()}, toWorld, getDisplayedColor());
}

}  // namespace engine
