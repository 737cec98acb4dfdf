// The boxes around the hero: what he wears, or his VX pieces.

#include "app/CommonUtil.h"
#include "engine/ui/Widgets.h"
#include "hero/ActorMainScene.h"
#include "hero/ItemButtons.h"
#include "hero/VxEqMsgDialog.h"

namespace zeko {
namespace {

// Shares one number range with the equipment sorts, so a single int can name any box.
constexpr int kPetSlot = 5;
constexpr int kSlots[] = {eq_sort::kWeapon,   eq_sort::kClothes, eq_sort::kHead,   eq_sort::kHitItem,
                          eq_sort::kMissItem, kPetSlot,          eq_sort::kCostume};

// The position is the box's place in the equipment view. The lift is added to its y in the VX
// view.
struct Placement {
    Vec2 position;
    float vxLift;  ///< The larger VX boxes need more room.
};
/// By equipment sort.
constexpr Placement kPlacements[eq_sort::kSlotCount] = {
    {{146.5f, 397}, 30}, {{420.5f, 397}, 30}, {{165.5f, 478}, 60}, {{154.5f, 316}, 0}, {{412.5f, 316}, 0}};

constexpr Size kSlotSize{64, 64};
constexpr Size kVxSize{80, 80};
constexpr Color3 kEmptyTint{245, 228, 202};

/// As the slot is known in the names of widgets, pictures and texts.
int slotNumber(int slot) {
    // The costume box is btActorEq_20 and its text notFoundCanEq_20, while other slots use their
    // own number.
    constexpr int kCostumeNumber = 20;
    return slot == eq_sort::kCostume ? kCostumeNumber : slot;
}

// With its touch off, the box no longer answers with offerItemFor, and the icon inside takes the
// tap instead.
void markFilled(ui::Button* box) {
    box->setColor(colors::kWhite);
    box->setTouchEnabled(false);
}

// Nothing here turns off the icon's touch, so a locked piece can still open its dialog. The
// padlock goes with the box's other children in clearSlots, but the grey has to be removed there
// explicitly.
void lock(ui::Button* box, ui::Button* icon) {
    CommonUtil::AddColorGray(box);
    CommonUtil::AddColorGray(icon);
    auto* padlock = ui::ImageView::create("ui/imgUI_lock.png");
    padlock->setScale(0.25f);
    padlock->setPosition({64, 16});
    box->addChild(padlock, 0, "imgLock");
}

}  // namespace

ui::Button* ActorMainScene::getSlotBox(int slot) const {
    return ui::child<ui::Button>(getRootNode(), fmt::format("btActorEq_{}", slotNumber(slot)));
}

void ActorMainScene::initSlots() {
    // Registered once. clearSlots empties the boxes but keeps them, so the handlers last as long
    // as the boxes do.
    for (const int slot : kSlots) onTap(getSlotBox(slot), [this, slot] { offerItemFor(slot); });
}

// Undoes whatever either view did to a box: children, touch, picture, opacity, tint, grey, size
// and place. A view that changes something more has to have it reset here too, or it would carry
// over to the next hero or mode.
void ActorMainScene::clearSlots() {
    const bool showsEquipment = changeMode_ == Mode::Equipment;
    ui::child(getRootNode(), "btDressUp")->setVisible(showsEquipment);
    ui::child(getRootNode(), "vxNote")->setVisible(!showsEquipment);
    for (const int slot : kSlots) {
        ui::Button* box = getSlotBox(slot);
        box->removeAllChildren();
        box->setTouchEnabled(true);
        box->loadTextureNormal(fmt::format("ui/actorScene/imgUI_heroEqBox_{}.png", slotNumber(slot)));
        box->getRenderer()->setOpacity(255);
        box->setColor(kEmptyTint);
        CommonUtil::RemoveColorGray(box);
        if (slot < eq_sort::kSlotCount) {
            box->setFixedSize(kSlotSize);
            // Set from the table and not by taking the lift off again. The weapon box goes from
            // 397 to 427 in the VX view and returns to exactly 397, however often the mode
            // changes.
            box->setPosition(kPlacements[slot].position);
        } else {
            // The pet and the costume have no VX piece, so their boxes are hidden in that view.
            box->setVisible(showsEquipment);
        }
    }
}

void ActorMainScene::showWornItems() {
    ActorDataTable* hero = getSelActorData();
    // Takes the icon as auto because pets and equipment come as different button classes.
    const auto wear = [this](ui::Button* box, auto* icon) {
        icon->setIsInstall(true);
        icon->addToBox();
        icon->onClick([this, icon] { openItem(icon); });
        markFilled(box);
    };
    for (const int slot : kSlots) {
        ui::Button* box = getSlotBox(slot);
        if (slot == kPetSlot) {
            // Without a pet the box stays as clearSlots left it, tinted and open to taps. The same
            // goes for a slot with no equipment.
            if (!hero->getPetData()) continue;
            box->loadTextureNormal("ui/actorScene/imgUI_eqBox_0.png");
            wear(box, PetButton::createButton(box, hero->getPetData(), hero, box->getContentSize()));
        } else if (UserEquipmentDataTable* piece = hero->getEquipment(slot)) {
            wear(box, EquipmentButton::createButton(box, piece, 0, hero, box->getContentSize(), false));
        }
    }
}

void ActorMainScene::showVxPieces() {
    for (int piece = 0; piece < ActorDataTable::kVXPieceCount; ++piece) {
        ui::Button* box = getSlotBox(piece);
        box->loadTextureNormal("ui/actorScene/imgUI_eqBox_3.png");
        box->setFixedSize(kVxSize);
        // Builds on the place that clearSlots has just set. Without that call before it, the lift
        // would add up at each redraw.
        box->setPositionY(box->getPositionY() + kPlacements[piece].vxLift);
        markFilled(box);

        auto* icon = ui::Button::create(fmt::format("ui/goods/equipment/vx/{}-{}.png", selHeroIndex_, piece));
        icon->setFixedSize(kVxSize);
        icon->setPosition(kVxSize.center());
        onTap(icon, [this, piece] { openVxPiece(piece); });
        box->addChild(icon, 0, "vxEqButton");
        if (!getSelActorData()->getIsUnlockVXEq(piece)) lock(box, icon);
    }
}

void ActorMainScene::openVxPiece(int piece) {
    // Comes before the dialog opens, so the spotlight is gone and the guide counts as done once a
    // piece has been tapped.
    finishVxGuide();
    VxEqMsgDialog::createDialog(this, selHeroIndex_, piece)->show(this);
}

// A tap on an empty box opens the best thing for it on the backpack's open page.
void ActorMainScene::offerItemFor(int slot) {
    PetButton* pet = nullptr;
    EquipmentButton* best = nullptr;
    // Looks through the open page alone. Of several pets the last one found is taken. Equipment
    // has to be of this slot's sort and marked as better, and the best of those wins.
    for (ItemButton* icon : getBackpackIcons()) {
        if (auto* candidate = dynamic_cast<PetButton*>(icon)) pet = candidate;
        auto* piece = dynamic_cast<EquipmentButton*>(icon);
        if (!piece || !piece->getIsBetter() || piece->getEqData()->getEqSortID() != slot) continue;
        if (!best || piece->getEqData()->isBetterEquipment(best->getEqData())) best = piece;
    }
    if (slot == kPetSlot && pet) return openItem(pet);
    if (best) return openItem(best);
    // Reached when the page has nothing suitable. The text depends on the slot.
    CommonUtil::showToast(CommonUtil::GetTextValue(
        slot == kPetSlot ? "notFoundCanFollowPet" : fmt::format("notFoundCanEq_{}", slotNumber(slot))));
}

}  // namespace zeko
