#pragma once

#include <string>

#include "engine/render/PaintedNode.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// Shows a sector of a picture, clockwise from twelve o'clock. Anchored at its centre; starts at 0 percent.
class ProgressTimer : public PaintedNode {
public:
    static ProgressTimer* create(const std::string& picture);

    explicit ProgressTimer(SpriteFrame* frame);

    /// Clamped to 0..100.
    void setPercentage(float percentage);

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    RefPtr<SpriteFrame> frame_;
    float percentage_ = 0;
};

}  // namespace engine
