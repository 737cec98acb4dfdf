#pragma once

#include "data/PetBaseDataTable.h"

namespace zeko {

/// A pet that the player owns. ActorDataTable assigns it to a hero.
class UserPetDataTable : public DataTable<UserPetDataTable>, public PetInfo {
public:
    /// A free-standing autoreleased pet to show.
    static UserPetDataTable* createPreview(int petID, int level = 1);

    /// Gives the player a pet and stores it at once. Never null; its id stays 0 when it cannot be stored.
    static UserPetDataTable* insertPetData(int petID, int level);
    /// Takes the pet out of memory and queues its removal.
    static void removePetData(int id);

    /// Derives its values from kind and level. Call it after changing either.
    void updateData();
    /// Queues columns of this pet, as in `{{"isUnlockAutoPickUp", 1}}`.
    void queueUpdate(const RowMap& columns) const;

    /// The touch handler of a PetButton. Defined beside PetMsgDialog.
    static void showMsgEvent(Ref* sender, ui::TouchEventType type, Node* parent, bool showBottomButtons);

    PROPERTY(int, ID);
    PROPERTY(int, UserID);
    SCRAMBLED_PROPERTY(Level);
    SCRAMBLED_PROPERTY(ExpValue);
    PROPERTY(int, UpgradeExpValue);
    PROPERTY(int, UsedHeroID);  ///< The hero that it follows, or kNoHero.
    PROPERTY(bool, IsUnlockAutoPickUp);

private:
    friend DataTable;
    void read(const RowMap& row);
};

}  // namespace zeko
