/*
 * Shows what no hero is using, page by page, in a fixed set of boxes, and runs the sale of ticked
 * items. A rebuild lists all entries, corrects the page index and makes icons for the current page
 * only. In sale mode each icon that can be sold also gets a check box, and those check boxes are
 * the only record of what is ticked. The total and the removal both read them from the page shown,
 * so a rebuild starts the selection anew.
 */
#include "hero/Backpack.h"

#include <algorithm>

#include "data/Saturating.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widgets.h"
#include "hero/ItemButtons.h"

namespace zeko {
namespace {

constexpr Size kBoxSize{80, 80};
constexpr const char* kCheckBoxName = "checkBox";
constexpr int kPropsSellValue = 100;
// Sets the order of the props in the backpack. A sort not listed here isn't shown.
constexpr int kPropsSorts[] = {props_sort::kStone, props_sort::kPill, props_sort::kStarStone, props_sort::kNewYear,
                               props_sort::kCostumeToken};

/// Makes the icon of one entry. Only the entries of the page shown are ever made.
using Entry = std::function<ItemButton*(Node* box)>;

/// One stack for each kind, in the order in which the kinds were found.
std::vector<RowList<UserGemDataTable>> stackLooseGems() {
    std::vector<RowList<UserGemDataTable>> stacks;
    for (const auto& gem : UserGemDataTable::getDataList()) {
        if (!gem->isLoose()) continue;
        // Reading gems[0] is sound because a new stack gets its first gem in the very next
        // statement. Gems with the IDs 3, 7, 3 become a stack of two 3s followed by one 7.
        auto stack = std::ranges::find(stacks, gem->getGemID(), [](const auto& gems) { return gems[0]->getGemID(); });
        (stack == stacks.end() ? stacks.emplace_back() : *stack).push_back(gem);
    }
    return stacks;
}

// The order here is the order in the boxes: equipment, pets, gems, props. The hero doesn't filter
// the list. He is passed on to the equipment and pet icons.
std::vector<Entry> listEntries(ActorDataTable* hero) {
    const auto isSpare = [](const auto& row) { return row.getUsedHeroID() == kNoHero; };
    std::vector<Entry> entries;
    for (const auto& piece : UserEquipmentDataTable::findRows(isSpare)) {
        entries.emplace_back(
            [=](Node* box) { return EquipmentButton::createButton(box, piece, 1, hero, kBoxSize, false); });
    }
    for (const auto& pet : UserPetDataTable::findRows(isSpare)) {
        entries.emplace_back([=](Node* box) { return PetButton::createButton(box, pet, hero, kBoxSize); });
    }
    for (const auto& stack : stackLooseGems()) {
        entries.emplace_back([gem = stack.front(), count = static_cast<int>(stack.size())](Node* box) {
            return GemButton::createButton(box, gem, count, kBoxSize);
        });
    }
    for (const int sort : kPropsSorts) {
        for (const auto& props : UserPropsDataTable::getItemDataListByPropsSortID(sort)) {
            // Selling props sets their count to 0 and leaves the row in place, so used-up rows
            // have to be skipped here.
            if (props->getCount() <= 0) continue;
            entries.emplace_back([=](Node* box) { return PropsButton::createButton(box, props, true, kBoxSize); });
        }
    }
    return entries;
}

// ---- The sale ----

/// What selling an icon means.
struct Offer {
    // A double, so that large stacks and sums don't overflow before getSellTotal limits them to an
    // int.
    double gold;
    std::function<void()> removeItem;
};

// Works out the price and prepares the removal, but removes nothing until removeItem is called.
// That lets getSellTotal use it freely just to add up the gold.
Offer offerFor(ItemButton* icon) {
    if (auto* equipment = dynamic_cast<EquipmentButton*>(icon)) {
        const UserEquipmentDataTable* piece = equipment->getEqData();
        return {double(piece->getSellValue()),
                [piece] { UserEquipmentDataTable::removeEquipmentData(piece->getID()); }};
    }
    if (auto* button = dynamic_cast<PetButton*>(icon)) {
        const UserPetDataTable* pet = button->getPetData();
        return {double(pet->getSellValue()), [pet] { UserPetDataTable::removePetData(pet->getID()); }};
    }
    if (auto* stack = dynamic_cast<GemButton*>(icon)) {
        // The whole stack goes, so every gem in it is paid for.
        const UserGemDataTable* gem = stack->getGemData();
        return {double(gem->getSellValue()) * stack->getCount(),
                [gem] { UserGemDataTable::removeGemDataByGemID(gem->getGemID()); }};
    }
    // The three casts above leave props as the one kind remaining. A new kind of ItemButton needs
    // its own branch before this unchecked cast.
    UserPropsDataTable* props = static_cast<PropsButton*>(icon)->getPropData();
    // Each unit brings 100 gold, so a row with a count of 7 brings 700.
    return {double(kPropsSellValue) * props->getCount(), [props] {
                props->setCount(0);
                UserPropsDataTable::setDBUpdateSql();
            }};
}

// Null for an icon that is not for sale, or outside sale mode. The callers treat that as not
// ticked.
ui::CheckBox* findCheckBox(const ItemButton* icon) {
    return ui::find<ui::CheckBox>(icon->getParentNode(), kCheckBoxName);
}

/// What the player keeps is dimmed.
void setTicked(ItemButton* icon, bool ticked) {
    if (ui::CheckBox* checkBox = findCheckBox(icon)) checkBox->setSelected(ticked);
    // Fades the renderer of the box and not the box node, and gives the icon its own, milder
    // opacity.
    static_cast<ui::Button*>(icon->getParentNode().get())->getRenderer()->setOpacity(ticked ? 255 : 48);
    icon->setOpacity(ticked ? 255 : 160);
}

void addCheckBox(Node* box) {
    constexpr int kOverDecorations = 100;
    auto* checkBox = ui::CheckBox::create("ui/imgUI_checkBox.png", "ui/imgUI_checkBoxSel.png");
    checkBox->setFixedSize({24, 24});
    checkBox->setPosition({16, 16});
    checkBox->setTouchEnabled(false);  // the whole icon takes the tap
    checkBox->setRotation(-10);
    // Starting from -10 degrees, a turn by 20 and back swings the check box between -10 and 10.
    const ActionPtr rock = act::rotateBy(0.3f, 20);
    checkBox->runAction(act::forever(act::sequence(rock, rock->reversed())));
    box->addChild(checkBox, kOverDecorations, kCheckBoxName);
}

/// Growing pieces and costumes are not for sale. Plain pieces that were hardly strengthened start ticked.
void markForSale(ItemButton* icon) {
    constexpr int kLastJunkLevel = 5;
    // These defaults hold for pets, gems and props: they can be sold but start unticked.
    bool forSale = true;
    bool junk = false;
    if (auto* equipment = dynamic_cast<EquipmentButton*>(icon)) {
        const UserEquipmentDataTable& piece = *equipment->getEqData();
        // Both tests have to pass, the grade and the sort. A plain piece at level 5 then starts
        // ticked, and one at level 6 doesn't.
        forSale = piece.getEqLevelID() <= equipment::kLastOrdinaryGrade && piece.getEqSortID() < eq_sort::kCostume;
        junk = forSale && !piece.getIsBestQuality() && piece.getLevel() <= kLastJunkLevel;
    }
    if (forSale) addCheckBox(icon->getParentNode());
    // Comes after addCheckBox, because setTicked looks the check box up in the parent. Pieces not
    // for sale have none and are merely dimmed.
    setTicked(icon, junk);
}

}  // namespace

Backpack::Backpack(Node* backPackPanel, TapHandler onItemTapped)
    : backPackPanel_(backPackPanel), onItemTapped_(std::move(onItemTapped)) {}

void Backpack::rebuild(ActorDataTable* hero) {
    // Made anew each time, so the list reflects sales, changes of equipment and used-up props. It
    // is dropped again at the end of this call.
    const std::vector<Entry> entries = listEntries(hero);
    // There is always an empty box: full pages are followed by an empty one.
    pageCount_ = static_cast<int>(entries.size()) / kBoxCount + 1;
    // A sale or a switch of hero can empty the last page; we never stand on a page past the end, as in 3/2.
    pageIndex_ = std::min(pageIndex_, pageCount_ - 1);

    for (int index = 0; index < kBoxCount; ++index) {
        const int entry = pageIndex_ * kBoxCount + index;
        const bool filled = entry < std::ssize(entries);
        ui::Button* box = getBox(index);
        // Takes the old icons and check boxes away, so pointers from an earlier getIcons must not
        // be used after a rebuild.
        box->removeAllChildren();
        box->getRenderer()->setOpacity(255);
        box->loadTextureNormal(filled ? "ui/actorScene/imgUI_eqBox_0.png" : "ui/actorScene/imgUI_eqBox_1.png");
        if (!filled) continue;

        ItemButton* icon = entries[static_cast<size_t>(entry)](box);
        icon->addToBox();
        icon->onClick([this, icon] { onItemTapped_(icon); });
        // Has to follow addToBox, since the check box is added to the icon's parent.
        if (IsOneKeySell_) markForSale(icon);
    }
    // Comes last, because the sale total is summed from the check boxes just made.
    resetFooter();
}

void Backpack::resetFooter() {
    for (const char* name : {"btPrevious", "pageBitmapFontLabel", "btNext"}) {
        ui::child(backPackPanel_, name)->setVisible(!IsOneKeySell_);
    }
    for (const char* name : {"imgSellGoldIcon", "sellValueTextBMFont", "cancleButton"}) {
        ui::child(backPackPanel_, name)->setVisible(IsOneKeySell_);
    }
    ui::child(backPackPanel_, "btOneKeySell")->setPositionX(IsOneKeySell_ ? 220 : 110);
    ui::child<ui::TextWidget>(backPackPanel_, "pageBitmapFontLabel")
        ->setString(fmt::format("{}/{}", pageIndex_ + 1, pageCount_));
    ui::child<ui::TextWidget>(backPackPanel_, "sellValueTextBMFont")->setString(std::to_string(getSellTotal()));
}

// Moves the index but draws nothing, so the caller has to rebuild when this returns true. With
// three pages the indexes 0 to 2 are accepted, and a step to -1 or 3 leaves the page as it was.
bool Backpack::turnPage(int step) {
    const int page = pageIndex_ + step;
    if (page < 0 || page >= pageCount_) return false;
    pageIndex_ = page;
    return true;
}

ui::Button* Backpack::getBox(int index) const {
    return ui::child<ui::Button>(backPackPanel_, fmt::format("btItemBox_{}", index));
}

std::vector<ItemButton*> Backpack::getIcons() const {
    std::vector<ItemButton*> icons;
    for (int index = 0; index < kBoxCount; ++index) {
        for (Node* child : getBox(index)->getChildren()) {
            // The cast passes over the check boxes, which are children of the same box.
            if (auto* icon = dynamic_cast<ItemButton*>(child)) icons.push_back(icon);
        }
    }
    return icons;
}

std::vector<ItemButton*> Backpack::getTickedIcons() const {
    std::vector<ItemButton*> icons = getIcons();
    std::erase_if(icons, [](const ItemButton* icon) {
        const ui::CheckBox* checkBox = findCheckBox(icon);
        return !checkBox || !checkBox->isSelected();
    });
    return icons;
}

// Summed afresh each time, because a worn piece's dialog can use up ticked stones in the middle of a sale.
int Backpack::getSellTotal() const {
    double sellTotal = 0;
    for (ItemButton* icon : getTickedIcons()) sellTotal += offerFor(icon).gold;
    // A sum too large for an int is held at the limit instead of overflowing.
    return saturatingInt(sellTotal);
}

bool Backpack::toggle(ItemButton* icon) {
    const ui::CheckBox* checkBox = findCheckBox(icon);
    // No check box means that the item can't be sold, and false lets the caller say so.
    if (!checkBox) return false;
    setTicked(icon, !checkBox->isSelected());
    resetFooter();
    return true;
}

std::optional<int> Backpack::removeTickedItems() {
    const std::vector<ItemButton*> ticked = getTickedIcons();
    if (ticked.empty()) return std::nullopt;
    // Added up before the removal, because the prices are read from the rows about to go.
    const int gold = getSellTotal();
    // Only the data goes here. The icons stay in their boxes with their rows removed, so the
    // caller has to rebuild before they are used again.
    for (ItemButton* icon : ticked) offerFor(icon).removeItem();
    return gold;
}

}  // namespace zeko
