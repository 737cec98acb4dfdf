/*
 * Shows one VX piece and trades materials for unlocking it. initDialog fills the layout, and
 * showMaterials checks each material against what the player holds, gathering the results in
 * allHeld_. unlock reads that, chooses the pieces to give up, and only then unlocks, removes the
 * pieces and takes the stones, followed by a save and a refresh of the hero screen. ActorID_ and
 * EqID_ decide the texts, the icon and the materials, so both must be set before initDialog.
 */
#include "hero/VxEqMsgDialog.h"

#include <ranges>

#include "app/CommonUtil.h"
#include "engine/ui/Widgets.h"
#include "hero/ItemButtons.h"

namespace zeko {
namespace {

// Pieces below the top level do not count, however many the player has.
RowList<UserEquipmentDataTable> findTopPieces(int eqID) {
    return UserEquipmentDataTable::findRows(
        [eqID](const auto& piece) { return piece.getEqID() == eqID && piece.getLevel() == EquipmentInfo::kTopLevel; });
}

void toast(const std::string& key) {
    CommonUtil::showToast(CommonUtil::GetTextValue(key));
}

}  // namespace

VxEqMsgDialog* VxEqMsgDialog::createDialog(Node* scene, int actorID, int eqID) {
    auto* dialog = make<VxEqMsgDialog>(scene);
    dialog->setActorID(actorID);
    dialog->setEqID(eqID);
    dialog->initDialog();
    return dialog;
}

int VxEqMsgDialog::getMaterialGrade() const {
    // Piece 0 asks for kLastOrdinaryGrade, and piece 4 for the grade four below it.
    return equipment::kLastOrdinaryGrade - EqID_;
}

std::array<VxEqMsgDialog::Stones, 2> VxEqMsgDialog::getNeededStones() const {
    // Both kinds of stone are numbered by grade from their first ID, so the grade serves as the
    // offset. The amounts, 20 and 5, are the same for each piece.
    return {
        {{props::kFirstStrengthenStone + getMaterialGrade(), 20}, {props::kFirstRankUpStone + getMaterialGrade(), 5}}};
}

void VxEqMsgDialog::initDialog() {
    dismissOthers();
    setIsCallBackFun(true);
    loadItemLayout("scene/vxEqMsgDialogLayer.csb", DialogActionType::Fade);
    setText("titleBitmapFontLabel", CommonUtil::GetTextValue(fmt::format("vx_eq_name_{}_{}", ActorID_, EqID_)));
    setText("talentOneBitmapFontLabel", CommonUtil::GetTextValue("vxTalentMsg_0"));
    // Entry 0 is the talent shown for any VX piece, so a piece's own text lies one further on:
    // piece 0 reads vxTalentMsg_1 and piece 4 reads vxTalentMsg_5.
    setText("talentTwoBitmapFontLabel", CommonUtil::GetTextValue(fmt::format("vxTalentMsg_{}", EqID_ + 1)));
    ui::child<ui::ImageView>(getRoot(), "imgIconBox/imgIcon")
        ->loadTexture(fmt::format("ui/goods/equipment/vx/{}-{}.png", ActorID_, EqID_));
    showMaterials();

    const bool unlocked = ActorDataTable::hero(ActorID_)->getIsUnlockVXEq(EqID_);
    onTap("btDo", [this] { unlock(); })->setVisible(!unlocked);
    setShown("activationedBitmapFontLabel", unlocked);
}

void VxEqMsgDialog::showMaterials() {
    const auto boxOf = [this](int slot) { return ui::child(getRoot(), fmt::format("needEqimgIconBox_{}", slot)); };
    // Declared outside the loop because the stones carry on the numbering: the pieces fill boxes 0
    // to kSlotCount - 1, the stones the two after them.
    int slot = 0;
    for (; slot < eq_sort::kSlotCount; ++slot) {
        const int eqID = equipment::id(ActorID_, slot, getMaterialGrade());
        auto* piece = UserEquipmentDataTable::createPreview(eqID, EquipmentInfo::kTopLevel);
        markMaterial(slot, addItemIcon(boxOf(slot), piece, nullptr, /*isLockAttr=*/false, /*count=*/0),
                     piece->getName(), !findTopPieces(eqID).empty());
    }
    for (const auto [propsID, count] : getNeededStones()) {
        auto* stones = UserPropsDataTable::createPreview(propsID, count);
        const bool held = UserPropsDataTable::getStock(propsID) >= count;
        markMaterial(slot, addItemIcon(boxOf(slot), stones, nullptr), stones->getName(), held);
        ++slot;
    }
}

void VxEqMsgDialog::markMaterial(int slot, ItemButton* icon, const std::string& name, bool held) {
    // One missing material turns this false, and later ones that are held cannot turn it back.
    allHeld_ = allHeld_ && held;
    ui::child<ui::ImageView>(getRoot(), fmt::format("imgEqCountStatus_{}", slot))
        ->loadTexture(held ? "ui/actorScene/imgUI_greedTipIcon.png" : "ui/actorScene/imgUI_redTipIcon.png");
    const std::string source = CommonUtil::GetTextValue(fmt::format("dropByStageTip_{}", getMaterialGrade()));
    onTap(icon, [tip = "“" + name + "”" + source] { CommonUtil::showToast(tip); });
}

void VxEqMsgDialog::unlock() {
    if (!allHeld_) return toast("materialNotEnough");

    // A piece with rolled extras is too precious to be melted down.
    std::vector<int> takenIDs;
    // The slots are gone through before anything is changed, so a refusal in this loop costs the
    // player nothing.
    for (int sort = 0; sort < eq_sort::kSlotCount; ++sort) {
        const auto candidates = findTopPieces(equipment::id(ActorID_, sort, getMaterialGrade()));
        // A piece gone since the marks were drawn leaves its slot with nothing to give.
        if (candidates.empty()) continue;
        const auto plain =
            std::ranges::find_if(candidates, [](const auto& piece) { return !piece->getIsBestQuality(); });
        // There are pieces for this slot, but each has extras, so the whole unlocking is called
        // off.
        if (plain == candidates.end()) return toast("bestEqNotToActivation");
        takenIDs.push_back((*plain)->getID());
    }

    ActorDataTable::hero(ActorID_)->unlockVXEq(EqID_);
    for (const int id : takenIDs | std::views::reverse) UserEquipmentDataTable::removeEquipmentData(id);
    for (const auto [propsID, count] : getNeededStones()) UserPropsDataTable::addStock(propsID, -count);
    UserPropsDataTable::setDBUpdateSql();
    saveThen([this] {
        toast("activationSuccessful");
        if (ItemKeeper* keeper = getKeeper()) {
            keeper->resetActorPanel();
            keeper->resetBackPagePanel();
        }
        dismiss();
    });
}

}  // namespace zeko
