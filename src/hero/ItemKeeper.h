#pragma once

#include <vector>

namespace zeko {

class ActorDataTable;
class ItemButton;
class UserEquipmentDataTable;

/// The hero screen, as the item dialogs that it opens see it. Over any other opener they only show their item.
class ItemKeeper {
public:
    /// The guides whose last step is taken in the equipment dialog.
    enum class Guide { Wear, RankUp };

    virtual ActorDataTable* getSelActorData() const = 0;
    /// The icons on the open page of the backpack.
    virtual std::vector<ItemButton*> getBackpackIcons() const = 0;

    virtual void resetActorAttr() = 0;
    /// Rebuilds the worn pieces and the pet, and recomputes the hero.
    virtual void resetActorPanel() = 0;
    virtual void resetBackPagePanel() = 0;
    virtual void showSellGold(int gold) = 0;
    /// `difference` is what a change of equipment has added to each attribute.
    virtual void showInstallMsg(UserEquipmentDataTable* difference) = 0;

    virtual void checkOptTip() = 0;
    /// Sets the world map's copy of the guide's flag, if the world map opened this screen; answers whether it did.
    virtual bool finishGuideOnWorldMap(Guide guide) = 0;

protected:
    ~ItemKeeper() = default;
};

}  // namespace zeko
