#pragma once

#include "hero/ItemButtons.h"
#include "hero/ItemDialog.h"

namespace zeko {

class EquipmentMsgDialog;

/// A gem. A loose stack can be set into equipment or sold; a gem opened from its piece's dialog can be prised out.
class GemMsgDialog : public ItemDialog {
public:
    static GemMsgDialog* createDialog(Node* parent, GemButton* source, bool infoOnly);
    GemMsgDialog(Node* parent, UserGemDataTable* gem);

private:
    void init(int count, bool infoOnly);
    void initTakingOut();
    void initSetting();
    void showSellValue();
    int getStackValue() const;
    void resetEqItemListView();
    void addPieceRow(UserEquipmentDataTable* piece);
    void showHoles(Node* row, const UserEquipmentDataTable& piece);

    void setInto(UserEquipmentDataTable* piece);
    void takeOut(EquipmentMsgDialog* pieceDialog);
    void sellStack();

    RefPtr<UserGemDataTable> gem_;
    GemButton* iconButton_ = nullptr;  ///< Counts the stack down.
    RowList<UserEquipmentDataTable> eqDataList_;
};

}  // namespace zeko
