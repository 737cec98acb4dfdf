#pragma once

#include "hero/ItemButtons.h"
#include "hero/ItemDialog.h"

namespace zeko {

/// A pet: it can be taken along, sold, evolved once, and taught to pick up loot.
class PetMsgDialog : public ItemDialog {
public:
    /// Without `showBottomButtons` the pet can be neither taken along nor sold.
    static PetMsgDialog* createDialog(Node* parent, PetButton* source, bool showBottomButtons);
    PetMsgDialog(Node* parent, PetButton* source, bool showBottomButtons);

    PROPERTY(bool, IsShowBottomButton);

private:
    UserPetDataTable* getPet() const { return source_->getPetData(); }
    void init();
    void resetMsg();
    void showIcon();

    void close();
    void sell();
    void followOrStay();
    void unlockPickUp();
    void askToEvolve();
    void doUpgrade();
    void playEvolution(const std::string& oldArmature);
    void refreshKeeper() const;

    RefPtr<PetButton> source_;
    bool isUpgraded_ = false;
};

}  // namespace zeko
