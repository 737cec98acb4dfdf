#pragma once

#include "Prelude.h"

namespace engine {
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

namespace zeko {

/// Gives the layout's button "btGift_<giftID>" its sparks and red dot, and makes it open that gift pack on `dialog`.
/// It is hidden in an edition that has no gifts.
ui::Widget* initGiftButton(Node* root, int giftID, Node* dialog);

}  // namespace zeko
