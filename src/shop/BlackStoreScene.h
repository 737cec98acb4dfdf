#pragma once

#include <array>

#include "shop/BlackEqData.h"
#include "ui/KZBaseLayer.h"

namespace engine::ui {
class ListView;
}

namespace zeko {

class EquipmentButton;

/// The black market: four rolled pieces of equipment, which stay on sale until the player pays for a new roll.
class BlackStoreScene : public KZBaseLayer {
public:
    using BlackEqData = zeko::BlackEqData;

    /// The opener adds it as its child.
    static BlackStoreScene* createScene(Node* opener);

    void releasedScene() override;

private:
    static constexpr int kOfferCount = 4;

    void initScene();
    /// Rolls new offers, stores them and shows them.
    void resetEqID();
    void resetItemList();
    void addOffer(const BlackEqData& offer);
    void refresh();
    void buy(const BlackEqData& offer, EquipmentButton* icon);

    Node* rootNode_ = nullptr;
    ui::ListView* itemListView_ = nullptr;
    std::array<BlackEqData, kOfferCount> offers_{};
};

}  // namespace zeko
