#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that draws pictures, and so can have a shader and a blend mode. Neither passes to its children.
class PaintedNode : public Node {
public:
    /// Null gives the normal shader back.
    void setShader(const Shader* shader) { shader_ = shader; }
    const Shader* getShader() const { return shader_; }
    void setBlendMode(BlendMode blend) { blend_ = blend; }

protected:
    /// The displayed colour and opacity, with the shader and the blend mode.
    Paint getPaint() const { return {getDisplayedColor(), blend_, shader_}; }

private:
    const Shader* shader_ = nullptr;
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace engine
