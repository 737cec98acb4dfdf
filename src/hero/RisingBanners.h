#pragma once

#include "Prelude.h"

namespace engine {
class Node;
}

// Strips that unfold in the middle of the hero screen, float up and remove themselves.
namespace zeko {

class UserEquipmentDataTable;

void showSaleBanner(Node* parent, int gold);
/// One banner after another, for each attribute that changes by a whole point or more.
void showChangeBanners(Node* parent, const UserEquipmentDataTable& difference);

}  // namespace zeko
