#pragma once

#include <array>

#include "hero/ItemDialog.h"

namespace zeko {

/// One of a hero's five VX pieces: what it does, and the materials that unlock it for good.
class VxEqMsgDialog : public ItemDialog {
public:
    /// `scene` is the hero screen, an `ItemKeeper`; `eqID` is the piece, 0 to 4.
    static VxEqMsgDialog* createDialog(Node* scene, int actorID, int eqID);
    explicit VxEqMsgDialog(Node* scene) : ItemDialog(tags::kVxEqMsgDialog, scene) {}

    PROPERTY(int, ActorID);
    PROPERTY(int, EqID);

private:
    struct Stones {
        int propsID;
        int count;
    };

    void initDialog();
    void showMaterials();
    void markMaterial(int slot, ItemButton* icon, const std::string& name, bool held);
    void unlock();

    /// The first piece is made of the best ordinary grade, the last of the plainest.
    int getMaterialGrade() const;
    std::array<Stones, 2> getNeededStones() const;

    bool allHeld_ = true;
};

}  // namespace zeko
