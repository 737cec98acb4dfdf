/*
 * Draws a sector of a picture as a fan of triangles round the centre of its trimmed box, built
 * afresh from the percentage at every draw.
 */
#include "engine/render/ProgressTimer.h"

#include <vector>

namespace engine {
namespace {

/// Where a ray from the centre leaves the square from (-1, -1) to (1, 1).
Vec2 squareEdgeAt(float degreesFromTop) {
    // Sine gives x and cosine y, so 0 points up and 90 to the right. Dividing by the longer side
    // then reaches the edge: 45 degrees, about (0.71, 0.71), becomes (1, 1).
    const Vec2 ray(std::sin(toRadians(degreesFromTop)), std::cos(toRadians(degreesFromTop)));
    return ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

}  // namespace

ProgressTimer* ProgressTimer::create(const std::string& picture) {
    return make<ProgressTimer>(SpriteFrameCache::instance().get(picture));
}

ProgressTimer::ProgressTimer(SpriteFrame* frame) : frame_(frame) {
    setAnchorPoint(kAnchorCenter);
    if (frame) setContentSize(frame->getSize());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.f, 100.f);
}

void ProgressTimer::draw(Renderer& renderer, const Affine& toWorld) {
    if (!frame_) return;
    const Rect& box = frame_->getTrimmedRect();
    const auto pointAt = [&](Vec2 inSquare) {
        const Vec2 position = box.center() + Vec2(inSquare.x * box.size.width, inSquare.y * box.size.height) / 2;
        return MeshPoint{position, frame_->texelAt(position)};
    };

    // No wedge of an eighth spans a corner of the square.
    constexpr int kWedgeDegrees = 45;
    // 30 percent sweeps 108 degrees, in wedges 0 to 45, 45 to 90 and 90 to 108. At 0 percent the
    // loop adds no points.
    const float sweep = percentage_ * 360 / 100;
    std::vector<MeshPoint> points;
    for (int from = 0; from < sweep; from += kWedgeDegrees) {
        const float to = std::min<float>(from + kWedgeDegrees, sweep);
        points.insert(points.end(), {pointAt({}), pointAt(squareEdgeAt(from)), pointAt(squareEdgeAt(to))});
    }
    renderer.drawTriangles(frame_->getTexture(), points, toWorld, getPaint());
}

}  // namespace engine
