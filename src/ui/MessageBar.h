#pragma once

#include <string>

#include "Prelude.h"

namespace engine {
class Node;
}

namespace engine::ui {
class ImageView;
class Layout;
class TextBMFont;
}  // namespace engine::ui

// The strip across the screen that carries both toasts and the please-wait message.
namespace zeko::message_bar {

struct Bar {
    ui::Layout* root;
    ui::ImageView* strip;
    ui::TextBMFont* label;
};

/// A bar as wide as the screen that pops open once it is in a scene.
Bar create(const std::string& text);
/// Lets the bar drift upwards as it fades, then takes `owner` out of the scene.
void driftAway(ui::Layout* root, float distance, Node* owner);

void showToast(const std::string& text, float seconds);
void removeToast();

}  // namespace zeko::message_bar
