#pragma once

#include "Prelude.h"
#include "engine/render/ProgressTimer.h"

namespace zeko {

/// Adds the dark sector that covers a button while it cools down.
inline ProgressTimer* addCoolDownSweep(Node* button, const std::string& picture) {
    auto* sweep = ProgressTimer::create(picture);
    const Size area = button->getContentSize();
    const Size drawn = sweep->getContentSize();
    if (drawn.width > 0) sweep->setScale(area.width / drawn.width, area.height / drawn.height);
    sweep->setPosition(area.center());
    button->addChild(sweep);
    return sweep;
}

}  // namespace zeko
