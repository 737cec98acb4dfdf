#pragma once

#include "data/GemBaseDataTable.h"

namespace zeko {

/// One gem that the player owns, loose or set in a piece. A stack on screen is so many rows.
class UserGemDataTable : public DataTable<UserGemDataTable>, public GemInfo {
public:
    static constexpr int kLoose = -1;

    /// A free-standing autoreleased gem to show.
    static UserGemDataTable* createPreview(int gemID);

    /// Gives the player a loose gem and stores it at once. Never null; its id stays 0 when it cannot be stored.
    static UserGemDataTable* insertGemData(int gemID);
    /// Takes the gem out of memory and queues its removal.
    static void removeGemDataByID(int id);
    /// The same for every loose gem of the kind.
    static void removeGemDataByGemID(int gemID);

    /// Copies the definition of its kind.
    void updateData();
    bool isLoose() const { return getUsedEqDataID() == kLoose; }

    /// The touch handler of a GemButton. Defined beside GemMsgDialog.
    static void showMsgEvent(Ref* sender, ui::TouchEventType type, Node* parent, bool infoOnly);

    PROPERTY(int, ID);
    PROPERTY(int, UserID);
    PROPERTY(int, UsedEqDataID, kLoose);  ///< The id of the piece that it is set in.

private:
    friend DataTable;
    void read(const RowMap& row);
    void remove() const;
};

}  // namespace zeko
