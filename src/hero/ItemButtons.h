#pragma once

#include "Prelude.h"
#include "data/ActorDataTable.h"
#include "data/UserEquipmentDataTable.h"
#include "data/UserGemDataTable.h"
#include "data/UserPetDataTable.h"
#include "data/UserPropsDataTable.h"
#include "engine/ui/Button.h"

namespace engine::ui {
class ListView;
class TextWidget;
}  // namespace engine::ui

// The icons of items. A list that only shows items needs one call for each, whatever the kind of row:
//
//     ui::ImageView* box = createItemBox(64);
//     addItemIcon(box, UserGemDataTable::createPreview(gemID), this);
//
// A list that handles touches itself takes `XButton::createButton(box, row, ...)`, `addToBox()` and `openDialog(...)`.
namespace zeko {

/// What an item's dialog lets the player do.
enum class ItemAccess { Look, Manage };

/// An item's icon. It draws on its box too (frame, level, count), so the box has its final size first.
class ItemButton : public ui::Button {
public:
    /// Adds the icon to the middle of its box.
    void addToBox();
    /// Plays the button sound, highlights the box and shows the item's dialog on `parent`.
    virtual void openDialog(Node* parent, ItemAccess access) = 0;
    /// Makes a tap do so. `parent` is an ancestor of the box.
    void openDialogOnTap(Node* parent, ItemAccess access = ItemAccess::Look);

    /// The item box.
    PROPERTY(WeakPtr<Node>, ParentNode);
    PROPERTY(Size, BoxSize);

protected:
    ItemButton(Node* box, Size boxSize, const char* name);

    void showPicture(const std::string& picture, float shareOfBox);
    /// Decorations are drawn for a box 80 points wide; this is the scale for ours.
    float getBoxScale() const;
    void addOnTopOfBox(Node* decoration, int lift = 5);
    /// Writes "x12" into the box's upper right corner; a count of 1 is not written. A gem's sign keeps the width of
    /// the unscaled digits from them, and the offset once more.
    void showCount(int count, float marginScale, float digitScale, Vec2 offset = {}, bool gemSign = false);
    /// Next frame, so that the handler which used the item up can finish with the icon in place.
    void emptyBoxSoon();
};

class EquipmentButton : public ItemButton {
public:
    /// `hero`, which may be null, is who the piece is judged for. `isLockAttr` hides the level, and gives the brief
    /// dialog without attributes.
    static EquipmentButton* createButton(Node* box, UserEquipmentDataTable* piece, int count, ActorDataTable* hero,
                                         Size boxSize, bool isLockAttr);
    EquipmentButton(Node* box, Size boxSize) : ItemButton(box, boxSize, "equipmentButton") {}

    /// Redraws the level, the box and the better sign after the piece has changed.
    void resetButton();
    void openDialog(Node* parent, ItemAccess access) override;

    PROPERTY(RefPtr<UserEquipmentDataTable>, EqData);
    PROPERTY(int, Count);
    PROPERTY(RefPtr<ActorDataTable>, ActorData);
    /// Moves what the icon draws on its box.
    PROPERTY(Vec2, MsgOffsetPoint);
    PROPERTY(bool, IsLockAttr);
    PROPERTY(bool, IsBetter);  ///< It fits the hero and beats what is worn in some way.
    /// What wearing it, or taking it off if it is worn, changes. Null unless it fits the hero.
    PROPERTY(RefPtr<UserEquipmentDataTable>, ContrastActorEquipmentData);
    PROPERTY(bool, IsInstall);  ///< The hero wears it.

private:
    void initButton();
    void compareWithWorn();
    void addBetterSign();
    void addLevelBar();
    void addBestMark();
    void dressBox();

    RefPtr<ui::TextWidget> levelLabel_;
};

/// Stands for `Count` gems of one kind.
class GemButton : public ItemButton {
public:
    static GemButton* createButton(Node* box, UserGemDataTable* gem, int count, Size boxSize);
    GemButton(Node* box, Size boxSize) : ItemButton(box, boxSize, "gemButton") {}

    /// Redraws the count. With none left, the box is emptied.
    void resetCount();
    void openDialog(Node* parent, ItemAccess access) override;

    PROPERTY(RefPtr<UserGemDataTable>, GemData);
    PROPERTY(Vec2, MsgOffsetPoint);
    PROPERTY(int, Count);
};

class PropsButton : public ItemButton {
public:
    static constexpr float kCountScale = 0.9f;

    static PropsButton* createButton(Node* box, UserPropsDataTable* props, bool showCount, Size boxSize,
                                     float countScale = kCountScale);
    PropsButton(Node* box, Size boxSize) : ItemButton(box, boxSize, "propsButton") {}

    /// Redraws the count, if it is shown at all. With none left, the box is then emptied.
    void resetButton();
    void openDialog(Node* parent, ItemAccess access) override;

    PROPERTY(RefPtr<UserPropsDataTable>, PropData);
    PROPERTY(float, CountScaleValue, kCountScale);
    PROPERTY(bool, IsShowCount);
};

class PetButton : public ItemButton {
public:
    /// `hero`, which may be null, is who would take the pet along.
    static PetButton* createButton(Node* box, UserPetDataTable* pet, ActorDataTable* hero, Size boxSize);
    PetButton(Node* box, Size boxSize) : ItemButton(box, boxSize, "petButton") {}

    /// Redraws the pet after it has evolved.
    void resetButton();
    void openDialog(Node* parent, ItemAccess access) override;

    PROPERTY(RefPtr<UserPetDataTable>, PetData);
    PROPERTY(RefPtr<ActorDataTable>, ActorData);
    PROPERTY(Vec2, MsgOffsetPoint);
    PROPERTY(bool, IsInstall);  ///< It follows the hero.
};

/// An empty square box.
ui::ImageView* createItemBox(float side);

// Each fills the box with the item's icon. A tap opens its dialog, for looking only, on `dialogParent`; without one
// the icon is a mere picture and lets touches through.
EquipmentButton* addItemIcon(Node* box, UserEquipmentDataTable* piece, Node* dialogParent, bool isLockAttr = false,
                             int count = 1);
GemButton* addItemIcon(Node* box, UserGemDataTable* gem, Node* dialogParent, int count = 1);
PropsButton* addItemIcon(Node* box, UserPropsDataTable* props, Node* dialogParent, bool showCount = true);
PetButton* addItemIcon(Node* box, UserPetDataTable* pet, Node* dialogParent);

/// Refills the list with a box for each of the piece's holes. A tap on a gem opens its dialog on `dialogParent`.
void fillGemHoles(ui::ListView* list, const UserEquipmentDataTable& piece, float side, Node* dialogParent);

}  // namespace zeko
