/*
 * Gives a new layer the director's visible size, read once at construction.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint(kAnchorCenter);
    Node::setContentSize(Director::getInstance()->getVisibleSize());
}

}  // namespace engine
