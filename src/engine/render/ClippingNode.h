#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil would draw or, inverted, everywhere else. Touches are not affected.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    /// The stencil is no child, so a walk that only prepares must come by to reach it.
    explicit ClippingNode(Node* stencil = nullptr) : stencil_(stencil) { prepareEveryFrame(); }

    /// The stencil is placed like a child but is not one: it runs no actions.
    Node* getStencil() const { return stencil_.get(); }
    void setInverted(bool inverted) { inverted_ = inverted; }
    /// Only stencil pixels with more alpha than this (0 to 1) count. The default, 1, takes whole rectangles.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace engine
