/*
 * Shows a gem in one of two layouts. With infoOnly the main button just closes the dialog, and a
 * gem opened from an equipment dialog can be removed from its piece for ingots. Otherwise the
 * whole stack can be sold, or its gems set one at a time into the pieces listed. The count on the
 * dialog's own icon is the running size of the stack: the sale value is worked out from it, and
 * setInto lowers it in step with the backpack icons.
 */
#include "hero/GemMsgDialog.h"

#include "data/Saturating.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widgets.h"
#include "hero/EquipmentMsgDialog.h"
#include "ui/KZBaseLayer.h"
#include "ui/Payment.h"

namespace zeko {
namespace {

constexpr int kTakeOutIngots = 10;
constexpr float kRowSeconds = 0.1f;
constexpr float kHoleSide = 32;

bool isWorn(const UserEquipmentDataTable& piece) {
    return piece.getUsedHeroID() != kNoHero;
}

void takeOneFrom(GemButton* stack) {
    stack->setCount(stack->getCount() - 1);
    stack->resetCount();
}

}  // namespace

GemMsgDialog* GemMsgDialog::createDialog(Node* parent, GemButton* source, bool infoOnly) {
    auto* dialog = make<GemMsgDialog>(parent, source->getGemData());
    dialog->init(source->getCount(), infoOnly);
    return dialog;
}

GemMsgDialog::GemMsgDialog(Node* parent, UserGemDataTable* gem) : ItemDialog(tags::kGemMsgDialog, parent), gem_(gem) {}

void GemMsgDialog::init(int count, bool infoOnly) {
    loadItemLayout(infoOnly ? "scene/gemNoEqMsgDialogLayer.csb" : "scene/gemEqMsgDialogLayer.csb");
    Node* box = ui::child(getRoot(), "imgBox");
    iconButton_ = GemButton::createButton(box, gem_, count, box->getContentSize());
    exhibit(iconButton_);
    setText("titleBitmapFontLabel", gem_->getName());
    setText("valueBitmapFontLabel", gem_->getSpecialResistanceMsg());
    setText("msgBitmapFontLabel", gem_->getMsg());
    infoOnly ? initTakingOut() : initSetting();
}

void GemMsgDialog::initTakingOut() {
    onTap("btDo", [this] { dismiss(); });
    auto* pieceDialog = getOpener<EquipmentMsgDialog>();
    // takeOut needs the equipment dialog both for the piece and for the refresh afterwards, so
    // under another kind of opener the panel is hidden and its button stays unwired.
    setShown("sellPanel", pieceDialog != nullptr);
    if (pieceDialog) onTap("sellPanel/btSell", [this, pieceDialog] { takeOut(pieceDialog); });
}

void GemMsgDialog::initSetting() {
    onTap("sellPanel/btSell", [this] { sellStack(); });
    showSellValue();
    for (UserEquipmentDataTable* piece : UserEquipmentDataTable::getDataList()) {
        // Worn pieces go to the front, each before the last, and the rest to the back in their own
        // order: A, worn B, C, worn D are listed as D, B, A, C.
        eqDataList_.insert(isWorn(*piece) ? eqDataList_.begin() : eqDataList_.end(), piece);
    }
    resetEqItemListView();
}

int GemMsgDialog::getStackValue() const {
    // Multiplied as double, because the product can pass the range of int: 2,000,000 times 2,000
    // is 4,000,000,000.
    return saturatingInt(static_cast<double>(gem_->getSellValue()) * iconButton_->getCount());
}

void GemMsgDialog::showSellValue() {
    setText("sellPanel/sellBitmapFontLabel", std::to_string(getStackValue()));
}

/// The rows come one by one, so that a full backpack does not hold up a frame.
void GemMsgDialog::resetEqItemListView() {
    // Rows still waiting from an earlier filling would otherwise be added to the emptied list. The
    // fourth row comes after 0.3 seconds, and each looks its piece up by index when it is due, so
    // eqDataList_ must not change in between.
    stopAllActions();
    ui::child<ui::ListView>(getRoot(), "eqItemListView")->removeAllItems();
    for (size_t i = 0; i < eqDataList_.size(); ++i) {
        runAction(act::after(kRowSeconds * static_cast<float>(i), [this, i] { addPieceRow(eqDataList_[i]); }));
    }
}

void GemMsgDialog::addPieceRow(UserEquipmentDataTable* piece) {
    ui::Layout* row = ui::loadLayout("scene/gemEqItemLayer.csb");
    ui::child<ui::ListView>(getRoot(), "eqItemListView")->pushBackCustomItem(row);

    addItemIcon(ui::child(row, "imgEqBox"), piece, nullptr);
    ui::child<ui::TextWidget>(row, "nameBitmapFontLabel")->setString(piece->getName());
    ui::child(row, "imgIsInstalled")->setVisible(isWorn(*piece));
    onTap(row, "btDo", [this, row, piece] {
        setInto(piece);
        showHoles(row, *piece);  // in place, so that the list stays where the player has scrolled it
    });
    showHoles(row, *piece);
}

void GemMsgDialog::showHoles(Node* row, const UserEquipmentDataTable& piece) {
    const bool hasRoom = piece.getOverHoleCount() > 0;
    fillGemHoles(ui::child<ui::ListView>(row, "gemListView"), piece, kHoleSide, this);
    // Hiding the button is what keeps setInto away from a full piece; setInto itself does not
    // check for room.
    ui::child(row, "btDo")->setVisible(hasRoom);
    ui::child(row, "notNullBitmapFontLabel")->setVisible(!hasRoom);
}

void GemMsgDialog::setInto(UserEquipmentDataTable* piece) {
    const int kind = gem_->getGemID();
    // gem_ merely stands for its kind. Once it has been set into a piece it is no longer loose, so
    // each tap looks for another loose row with the same gem ID.
    UserGemDataTable* loose =
        UserGemDataTable::findRow([kind](const auto& gem) { return gem.getGemID() == kind && gem.isLoose(); });
    if (!loose) return dismiss();
    piece->mosaicGemData(loose);

    ItemKeeper* keeper = getKeeper();
    if (!keeper) return dismiss();
    // The count still includes the gem just set. At 1 the stack is used up, so the panels are
    // rebuilt and the dialog closes; at 3 this icon and the matching backpack icons drop to 2 in
    // place.
    if (iconButton_->getCount() <= 1) {
        if (auto* screen = getOpener<KZBaseLayer>()) screen->resetTopPanel();
        keeper->resetActorPanel();
        keeper->resetBackPagePanel();
        return dismiss();
    }
    takeOneFrom(iconButton_);
    showSellValue();
    keeper->resetActorAttr();
    for (ItemButton* icon : keeper->getBackpackIcons()) {
        auto* stack = dynamic_cast<GemButton*>(icon);
        if (stack && stack->getGemData()->getGemID() == kind) takeOneFrom(stack);
    }
}

/// The hole is freed, but the gem does not survive it.
void GemMsgDialog::takeOut(EquipmentMsgDialog* pieceDialog) {
    // Payment comes first, and a refusal leaves the gem where it is. updateData follows the
    // removal, so that the piece is worked out without the gem.
    if (!payIngots(kTakeOutIngots, this)) return;
    UserGemDataTable::removeGemDataByID(gem_->getID());
    pieceDialog->getPiece()->updateData();
    saveThen([this, pieceDialog] {
        // The keeper is the opener of the equipment dialog, one step further back than this
        // dialog's own opener. Without one, just the equipment dialog is refreshed.
        if (auto* keeper = pieceDialog->getOpener<ItemKeeper>()) keeper->resetActorAttr();
        pieceDialog->resetEquipmentMsg();
        pieceDialog->resetGemMsgPanel();
        dismiss();
    });
}

void GemMsgDialog::sellStack() {
    UserGemDataTable::removeGemDataByGemID(gem_->getGemID());
    // The value comes from the icon's count and not from the rows, so it still holds after they
    // have been removed.
    finishSale(getStackValue(), Closing::Quietly);
}

}  // namespace zeko
