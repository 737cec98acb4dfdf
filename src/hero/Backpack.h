#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Prelude.h"

namespace engine {
class Node;
namespace ui {
class Button;
}
}  // namespace engine

namespace zeko {

class ActorDataTable;
class ItemButton;

/// The hero screen's pages of everything that the player owns and no hero wears. In a sale each item has a check box,
/// and the page buttons are hidden: a sale is always of the page shown.
class Backpack {
public:
    static constexpr int kBoxCount = 20;
    using TapHandler = std::function<void(ItemButton*)>;

    Backpack(Node* backPackPanel, TapHandler onItemTapped);

    /// Fills the page from the player's tables. Equipment is judged for `hero`.
    void rebuild(ActorDataTable* hero);
    /// Answers whether there is such a page; the caller rebuilds.
    bool turnPage(int step);
    /// In the order of their boxes.
    std::vector<ItemButton*> getIcons() const;

    /// Takes effect with the next rebuild.
    PROPERTY(bool, IsOneKeySell);
    /// Ticks or unticks the item; false when it is not for sale.
    bool toggle(ItemButton* icon);
    /// Takes the ticked items from the player and answers what they fetch, or nothing when none is ticked.
    std::optional<int> removeTickedItems();

private:
    ui::Button* getBox(int index) const;
    std::vector<ItemButton*> getTickedIcons() const;
    int getSellTotal() const;
    void resetFooter();

    Node* backPackPanel_;
    TapHandler onItemTapped_;
    int pageIndex_ = 0;
    int pageCount_ = 1;
};

}  // namespace zeko
