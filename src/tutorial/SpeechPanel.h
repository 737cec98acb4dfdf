#pragma once

#include <string>

#include "Prelude.h"
#include "engine/ui/Layout.h"

// The panel in which one line is spoken: in a talk, or alone as a teaching tip.
namespace zeko::speech {

enum class Side { Left, Right, Center };

/// The name of a teaching tip's panel. Whoever asked for the tip removes it.
inline constexpr const char* kTipName = "dialogueTipLayer";

/// A panel that pops open and types its text. The right one is anchored on its bottom right corner and the centre one
/// on its bottom middle; the left one keeps the anchor of its layout.
ui::Layout* createPanel(Side side, const std::string& speaker, const std::string& text);
void setPortrait(Node* panel, const std::string& picture);
/// Stands a rig where the portrait would be.
void setPortrait(Node* panel, Node* figure);

/// Adds a teaching tip to `parent`, against one edge of the screen. It takes no touches.
Node* showTip(Node* parent, Side side, const std::string& portrait, const std::string& speaker, const std::string& text,
              Vec2 offset = {});

}  // namespace zeko::speech
