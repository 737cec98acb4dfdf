#pragma once

#include <string>

#include "engine/ui/Layout.h"

namespace engine::ui {

/// Builds the widgets of a compiled layout ("scene/tipDialogLayer.csb"); docs/content/layouts.md tells how they are
/// written. The root is named after the path. Never null: a missing or malformed file is logged and gives an empty
/// layout.
Layout* loadLayout(const std::string& path);

}  // namespace engine::ui
