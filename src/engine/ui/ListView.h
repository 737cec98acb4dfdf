#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine::ui {

/// A scroll view that lines its items up, from the top or from the left. Positions, indices and the count are right
/// after every call; an item that is resized later is put right before the next drawing.
class ListView : public ScrollView {
public:
    /// Where items sit across the list: Start is the left of a vertical list and the top of a horizontal one.
    enum class Gravity { Start, Center, End };
    static constexpr const char* kKind = "list view";

    static ListView* create(Size size = {});
    /// Items may change size at any time, so every frame looks them over.
    ListView() { prepareEveryFrame(); }

    void setDirection(Direction direction) override;
    void setGravity(Gravity gravity);
    void setItemsMargin(float margin);

    void pushBackCustomItem(Node* item);
    void insertCustomItem(Node* item, int index);
    /// These ignore an index or a node that is not in the list. An item's own `removeFromParent` works too.
    void removeItem(int index);
    void removeItem(Node* item);
    void removeAllItems();

    int getItemCount() const;
    /// Null for an index outside the list.
    Node* getItem(int index) const;
    /// -1 for a node that is not an item.
    int getIndex(const Node* item) const;
    /// A copy, so items may be removed while walking it.
    std::vector<Node*> getItems() const;

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

protected:
    void layOutParts() override;

private:
    struct Item {
        RefPtr<Node> node;
        Size arrangedSize;
    };

    bool holds(const Item& item) const { return item.node->getParent() == getInnerContainer(); }
    void arrangeItems();

    std::vector<Item> items_;
    Gravity gravity_ = Gravity::Start;
    float margin_ = 0;
};

}  // namespace engine::ui
