/*
 * Whatever the stencil draws between beginMask and pushMask becomes the mask for this node's tree,
 * until popClip ends it.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    return make<ClippingNode>(stencil);
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    const Affine toWorld = parentToWorld * getNodeToParent();
    renderer.beginMask(alphaThreshold_);
    // With no stencil the mask stays empty and hides everything, unless inverted.
    if (stencil_) stencil_->visit(renderer, toWorld);
    renderer.pushMask(inverted_);
    drawTree(renderer, toWorld);
    renderer.popClip();
}

}  // namespace engine
