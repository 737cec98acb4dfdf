#pragma once

#include <optional>

#include "Prelude.h"
#include "engine/render/ProgressTimer.h"

namespace zeko {

/// Adds the dark sector that covers a button while it cools down: the whole button, or a square of `side` points from
/// its lower left corner.
inline ProgressTimer* addCoolDownSweep(Node* button, const std::string& picture, std::optional<float> side = {}) {
    auto* sweep = ProgressTimer::create(picture);
    const Size area = side ? Size(*side, *side) : button->getContentSize();
    const Size drawn = sweep->getContentSize();
    if (drawn.width > 0) sweep->setScale(area.width / drawn.width, area.height / drawn.height);
    sweep->setPosition(area.center());
    button->addChild(sweep);
    return sweep;
}

}  // namespace zeko
