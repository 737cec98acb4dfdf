/*
 * Shows a piece beside a preview of it with one more star, along with the stones held and needed,
 * and carries out the upgrade on a tap. createDialog fills the dialog once from the tapped icon;
 * nothing is redrawn later, since a finished upgrade closes it. upgrade() takes the stones, raises
 * the piece and leaves the callback and the closing to saveThen. Meanwhile onEnter has the
 * dialog's siblings hidden, and releasedDialog shows them again.
 */
#include "hero/EquipmentQualityUpgradeDialog.h"

#include "app/CommonUtil.h"
#include "data/Saturating.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Widgets.h"

namespace zeko {
namespace {

// The middle part of each value widget's name, looked up by attribute: in the "old" column, Hp
// leads to "attrPanel/oldHpValueText".
constexpr AttributeSet<const char*> kValueNames{
    {"Hp", "Mp", "PAttack", "SAttack", "PDefense", "SDefense", "Hit", "Miss"}};

UserEquipmentDataTable* previewWithNextStar(UserEquipmentDataTable& piece) {
    auto* preview = UserEquipmentDataTable::createPreview(piece.getEqID(), piece.getLevel());
    // The rolled extras are copied so that the two columns differ by the star alone. They and the
    // star count are set before updateData, as showValues reads the results straight afterwards.
    preview->getRolledExtras() = piece.getRolledExtras();
    preview->setQualityLevel(piece.getQualityLevel() + 1);
    preview->updateData();
    return preview;
}

}  // namespace

EquipmentQualityUpgradeDialog* EquipmentQualityUpgradeDialog::createDialog(EquipmentButton* source,
                                                                           std::function<void()> done) {
    auto* dialog = make<EquipmentQualityUpgradeDialog>(source->getEqData(), std::move(done));
    dialog->initDialog(*source);
    return dialog;
}

// The kind of stone follows the stars the piece has now: none takes kFirstStarStone, two take
// kFirstStarStone + 2. It is fixed here, so raising the piece later does not change what this
// dialog pays with.
EquipmentQualityUpgradeDialog::EquipmentQualityUpgradeDialog(UserEquipmentDataTable* piece, std::function<void()> done)
    : ItemDialog(tags::kEquipmentQualityUpgradeDialog, nullptr),
      NeedQualityPropsID_(props::kFirstStarStone + piece->getQualityLevel()),
      piece_(piece),
      doneCallback_(std::move(done)) {}

void EquipmentQualityUpgradeDialog::initDialog(const EquipmentButton& source) {
    loadItemLayout("scene/equipmentQualityUpgradeDialogLayer.csb");
    onTap("btUpgrade", [this] { upgrade(); });

    const auto showIcon = [&](const char* boxName, UserEquipmentDataTable* piece) {
        Node* box = ui::child(getRoot(), boxName);
        auto* icon = EquipmentButton::createButton(box, piece, source.getCount(), source.getActorData(),
                                                   box->getContentSize(), source.getIsLockAttr());
        icon->setTouchEnabled(false);
        icon->addToBox();
    };
    UserEquipmentDataTable* preview = previewWithNextStar(*piece_);
    showIcon("imgOldIconBox", piece_);
    showIcon("imgNewIconBox", preview);
    showValues("old", *piece_);
    showValues("new", *preview);
    showStones();
}

void EquipmentQualityUpgradeDialog::showValues(std::string_view age, const UserEquipmentDataTable& piece) {
    setText(fmt::format("{}StarText", age), std::to_string(piece.getQualityLevel()));
    for (const Attribute attribute : kBonusAttributes) {
        setText(fmt::format("attrPanel/{}{}ValueText", age, kValueNames[attribute]),
                std::to_string(saturatingInt(piece.getResults()[attribute])));
    }
}

void EquipmentQualityUpgradeDialog::showStones() {
    const UserPropsDataTable* stones = UserPropsDataTable::getPropsDataTableByPropID(NeedQualityPropsID_);
    if (!stones) return;
    const int needed = piece_->getNeedQualityPropsCount();
    // Capped at what is needed: 7 stones held for 5 read "5/5" with a full bar, 3 read "3/5" at 60
    // percent. The percentage divides by the need, which must therefore be above zero.
    const int held = std::min(stones->getCount(), needed);
    Node* panel = ui::child(getRoot(), "needGoodsPanel");
    ui::child<ui::ImageView>(panel, "imgQuality")->loadTexture(stones->getImgPath());
    ui::child<ui::ImageView>(panel, "imgQualityFrame")
        ->loadTexture(fmt::format("ui/imgQualityFrame/imgUI_iconFrame_{}_0.png", piece_->getQualityLevel()));
    ui::child<ui::LoadingBar>(panel, "goodsBar")
        ->setPercent(100.0f * static_cast<float>(held) / static_cast<float>(needed));
    setText("needGoodsPanel/goodNameText", stones->getName());
    setText("needGoodsPanel/goodCountText", fmt::format("{}/{}", held, needed));
}

void EquipmentQualityUpgradeDialog::upgrade() {
    // Read before the star is raised, so that the check and the charge use the same number. Too
    // small a stock returns with stones and piece untouched.
    const int needed = piece_->getNeedQualityPropsCount();
    if (UserPropsDataTable::getStock(NeedQualityPropsID_) < needed) {
        return CommonUtil::showToast("材料不足，无法升星！可以在世界地图右方的“炼狱魔窟”中获得材料。");
    }
    UserPropsDataTable::addStock(NeedQualityPropsID_, -needed);
    UserPropsDataTable::setDBUpdateSql();
    piece_->setQualityLevel(piece_->getQualityLevel() + 1);
    piece_->updateData();
    piece_->setDBUpdateSql(true, true);
    saveThen([this] {
        // The callback is a member, so it runs while the dialog still stands, before dismiss().
        doneCallback_();
        dismiss();
    });
}

void EquipmentQualityUpgradeDialog::onEnter() {
    ItemDialog::onEnter();
    setFromScene(getParent());  // keeps it alive for `done` during a flush
    // From the next frame on, once the opener has finished showing this dialog.
    Scheduler::post(keepAlive(this, [this] {
        // A dialog dismissed before this runs has already shown its siblings again; hiding them
        // now would leave them hidden for good.
        if (!isDismissed()) showOpener(false);
    }));
}

void EquipmentQualityUpgradeDialog::releasedDialog() {
    showOpener(true);
}

void EquipmentQualityUpgradeDialog::showOpener(bool shown) {
    if (!getParent()) return;
    for (Node* sibling : getParent()->getChildren()) {
        if (sibling != this) sibling->setVisible(shown);
    }
}

}  // namespace zeko
