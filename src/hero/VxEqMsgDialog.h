#pragma once

#include <array>

#include "ui/KZDialogBase.h"

namespace zeko {

class ActorDataTable;
class ItemButton;
class ItemKeeper;

/// One of a hero's five VX pieces: what it does, and the materials that unlock it for good.
class VxEqMsgDialog : public KZDialogBase {
public:
    /// `scene` is the hero screen, an `ItemKeeper`; `eqID` is the piece, 0 to 4.
    static VxEqMsgDialog* createDialog(Node* scene, int actorID, int eqID);
    VxEqMsgDialog() : KZDialogBase(tags::kVxEqMsgDialog) {}

    PROPERTY(int, ActorID);
    PROPERTY(int, EqID);

private:
    struct Stones {
        int propsID;
        int count;
    };

    void initDialog();
    void showMaterials(Node* root);
    void showMaterial(Node* root, int slot, ItemButton* icon, const std::string& name, bool held);
    void unlock();

    /// The first piece is made of the best ordinary grade, the last of the plainest.
    int getMaterialGrade() const;
    std::array<Stones, 2> getNeededStones() const;

    bool allHeld_ = true;
};

}  // namespace zeko
