#pragma once

#include <vector>

namespace zeko {

class ActorDataTable;
class ItemButton;
class UserEquipmentDataTable;

/// The hero screen, as the item dialogs that it opens see it. Over any other opener they only show their item.
class ItemKeeper {
public:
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
    /// Some guides run only on a visit from the world map.
    virtual bool isOverWorldMap() const = 0;

protected:
    ~ItemKeeper() = default;
};

}  // namespace zeko
