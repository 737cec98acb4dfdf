/*
 * Turns pictures, whole or in part, into single textured quads for `drawQuad`, leaving out their
 * trimmed margins.
 */
#include "engine/render/Renderer.h"

#include "engine/render/SpriteFrame.h"

namespace engine {

void Renderer::drawFrame(const SpriteFrame& frame, const Affine& toWorld, const Paint& paint) {
    drawQuad(frame.getTexture(), frame.getTexels(), frame.getTrimmedRect(), toWorld, paint);
}

void Renderer::drawFrame(const SpriteFrame& frame, const Rect& source, const Rect& target, const Affine& toWorld,
                         const Paint& paint) {
    const Rect& trimmed = frame.getTrimmedRect();
    const Vec2 low(std::max(source.minX(), trimmed.minX()), std::max(source.minY(), trimmed.minY()));
    const Vec2 high(std::min(source.maxX(), trimmed.maxX()), std::min(source.maxY(), trimmed.maxY()));
    // Nothing but trimmed margin was asked for. An empty `source` ends here too, before the
    // division by its size.
    if (high.x <= low.x || high.y <= low.y) return;

    const Vec2 stretch(target.size.width / source.size.width, target.size.height / source.size.height);
    const Size shown(high.x - low.x, high.y - low.y);
    // The target shrinks with the source: if 2 of 10 points at the left are margin and the target
    // is 20 wide, the quad starts 4 in.
    const Rect part(target.minX() + (low.x - source.minX()) * stretch.x,
                    target.minY() + (low.y - source.minY()) * stretch.y, shown.width * stretch.x,
                    shown.height * stretch.y);
    const Vec2 topLeft = frame.texelAt({low.x, high.y});
    const Vec2 extent = frame.texelAt({high.x, low.y}) - topLeft;
    drawQuad(frame.getTexture(), {topLeft, {extent.x, extent.y}}, part, toWorld, paint);
}

}  // namespace engine
