#pragma once

#include "Prelude.h"
#include "engine/scene/Node.h"

namespace zeko {

/// Moves a layout's "tipPanel" to the screen's left edge and scrolls the advice on healthy play through it for ever.
void startHealthAdvice(Node* layoutRoot);

}  // namespace zeko
