#pragma once

#include "engine/render/NullRenderer.h"
#include "engine/scene/View.h"

namespace engine {

/// A view of a given size that needs no graphics and shows nothing.
class HeadlessView final : public View {
public:
    explicit HeadlessView(Size pixels) : pixels_(pixels) {}

    Size getFramePixels() const override { return pixels_; }
    Renderer& getRenderer() override { return renderer_; }

private:
    Size pixels_;
    NullRenderer renderer_;
};

}  // namespace engine
