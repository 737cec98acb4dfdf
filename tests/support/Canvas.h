/*
 * Renders a scene graph into an offscreen picture and lets a test check single pixels of it.
 * draw() runs one whole frame, from beginFrame to capture, and keeps the image; at() then reads
 * that image, so it answers for the last drawing and not for later changes to the nodes. PrintTo
 * and IsRgb serve assertions on those pixels.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/platform/SdlView.h"
#include "engine/render/BatchingRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {
// The unary plus promotes each channel to int, so a byte-sized channel prints as a number instead
// of a character.
inline void PrintTo(const Color4& color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}
}  // namespace engine

/// Matches a pixel of about this colour; rasterisers differ in rounding.
MATCHER_P3(IsRgb, red, green, blue, "") {
    // A channel wanted as 100 accepts 97 to 103. Alpha is not compared.
    constexpr int kTolerance = 3;
    return std::abs(arg.r - red) <= kTolerance && std::abs(arg.g - green) <= kTolerance &&
           std::abs(arg.b - blue) <= kTolerance;
}

/// Really draws nodes, offscreen, at one pixel a point.
class Canvas {
public:
    explicit Canvas(engine::PixelSize size = {256, 256})
        : view_(engine::SdlView::open({.size = size, .offscreen = true})) {
        if (!view_) std::abort();
    }

    const engine::Image& draw(engine::Node* root) {
        engine::Renderer& renderer = view_->getRenderer();
        renderer.beginFrame(engine::Viewport::fit(view_->getFramePixels(), view_->getFramePixels()));
        root->visit(renderer, {});
        renderer.endFrame();
        // The answer refers to the member, which the next draw() overwrites; copy it to compare
        // two drawings.
        return picture_ = renderer.capture();
    }

    /// Of the last drawing, y up.
    engine::Color4 at(int x, int y) const { return picture_.at(x, picture_.getHeight() - 1 - y); }
    engine::FrameStats stats() const { return view_->getRenderer().getStats(); }
    engine::Renderer& renderer() { return view_->getRenderer(); }
    void setTrimming(bool trimming) {
        dynamic_cast<engine::BatchingRenderer&>(view_->getRenderer()).setTrimming(trimming);
    }

private:
    std::unique_ptr<engine::SdlView> view_;
    engine::Image picture_;
};
