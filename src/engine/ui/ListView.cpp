/*
 * Lines nodes up inside a scroll view's inner container. items_ keeps the order and the size each
 * item had when last arranged, and an entry counts only while its node's parent is the inner
 * container. Nodes removed by other means are thus skipped by the getters and erased by the next
 * arrangeItems. visit compares the sizes before drawing and arranges again if one differs.
 */
#include "engine/ui/ListView.h"

namespace engine::ui {

ListView* ListView::create(Size size) {
    auto* view = make<ListView>();
    view->setContentSize(size);
    return view;
}

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    arrangeItems();
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    arrangeItems();
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    arrangeItems();
}

void ListView::pushBackCustomItem(Node* item) {
    insertCustomItem(item, static_cast<int>(items_.size()));
}

void ListView::insertCustomItem(Node* item, int index) {
    // Stale entries go first, so that the index counts live items only. It also has to precede
    // addChild: a node that was removed and is now inserted again would otherwise make its old
    // entry valid and be listed twice.
    std::erase_if(items_, [this](const Item& each) { return !holds(each); });
    // Read before addChild, which gives the node a parent.
    const bool isFree = item && !item->getParent();
    addChild(item);  // Logs the error for one that is not free.
    if (!isFree) return;
    // An index out of range is clamped: in a list of three, -1 inserts at the front and 9 at the
    // end.
    items_.insert(items_.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(items_)), Item{item, {}});
    arrangeItems();
}

void ListView::removeItem(int index) {
    removeItem(getItem(index));
}

void ListView::removeItem(Node* item) {
    if (getIndex(item) < 0) return;
    removeChild(item);
    arrangeItems();
}

void ListView::removeAllItems() {
    removeAllChildren();
    arrangeItems();
    setInnerContainerPosition({});
}

std::vector<Node*> ListView::getItems() const {
    std::vector<Node*> nodes;
    for (const Item& item : items_) {
        if (holds(item)) nodes.push_back(item.node);
    }
    return nodes;
}

int ListView::getItemCount() const {
    return static_cast<int>(getItems().size());
}

Node* ListView::getItem(int index) const {
    const std::vector<Node*> nodes = getItems();
    return index >= 0 && index < std::ssize(nodes) ? nodes[index] : nullptr;
}

int ListView::getIndex(const Node* item) const {
    const std::vector<Node*> nodes = getItems();
    const auto found = std::ranges::find(nodes, item);
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

void ListView::visit(Renderer& renderer, const Affine& parentToWorld) {
    const auto changed = [this](const Item& item) {
        return !holds(item) || item.node->getContentSize() != item.arrangedSize;
    };
    if (std::ranges::any_of(items_, changed)) arrangeItems();
    ScrollView::visit(renderer, parentToWorld);
}

void ListView::layOutParts() {
    ScrollView::layOutParts();
    arrangeItems();
}

// An item's scale is left out, so that one that pulses does not shake its neighbours.
void ListView::arrangeItems() {
    std::erase_if(items_, [this](const Item& item) { return !holds(item); });
    const bool horizontal = getDirection() == Direction::Horizontal;
    const auto lengthOf = [horizontal](Size size) { return horizontal ? size.width : size.height; };

    // The loop adds a margin for each item, one more than there are gaps. Starting at minus one
    // margin evens that out: three items of 50 with a margin of 10 give -10 + 3 * 60 = 170.
    float length = items_.empty() ? 0 : -margin_;
    for (Item& item : items_) {
        item.arrangedSize = item.node->getContentSize();
        length += lengthOf(item.arrangedSize) + margin_;
    }
    setInnerContainerSize(horizontal ? Size(length, 0) : Size(0, length));

    // The size across was passed as 0, so the real room is read back from the container.
    const Size room = getInnerContainerSize();
    const float across = gravity_ == Gravity::Start ? 0 : gravity_ == Gravity::Center ? 0.5f : 1;
    float along = 0;
    for (const auto& [node, size] : items_) {
        // The y axis points up, so a vertical list subtracts from the height: with a room of 170,
        // the items above start at 120, 60 and 0. For the same reason a horizontal list uses 1 -
        // across, which puts Start at the top.
        const Vec2 corner = horizontal ? Vec2(along, (room.height - size.height) * (1 - across))
                                       : Vec2((room.width - size.width) * across, room.height - along - size.height);
        const Vec2 anchor = node->getAnchorPoint();
        node->setPosition(corner + Vec2(anchor.x * size.width, anchor.y * size.height));
        along += lengthOf(size) + margin_;
    }
}

}  // namespace engine::ui
