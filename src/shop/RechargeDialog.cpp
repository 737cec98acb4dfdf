/*
 * Shows six ingot packs, of which the first three, and the fourth where the channel has it, can be
 * taken. The pack number serves as button suffix and as id in the props table, and ingotsIn
 * supplies both the label and the amount granted, so the two agree. addIngotPack only queues the
 * gain; its callers, here and in the ingot-to-gold dialog, flush it and then show the toast.
 */
#include "shop/RechargeDialog.h"

#include "app/Channel.h"
#include "data/PropsBaseDataTable.h"
#include "engine/ui/Widgets.h"
#include "shop/GiftPacks.h"
#include "ui/Payment.h"

namespace zeko {
namespace {

constexpr int kPackCount = 6;
constexpr int kLargestPack = 3;

int ingotsIn(int propsID) {
    const auto* pack = PropsBaseDataTable::getPropsDataTableByPropID(propsID);
    // A pack missing from the table is logged and counts as 0, so its label reads 0 and the grant
    // adds no ingots.
    if (!pack) logError("The game data has no ingot pack {}", propsID);
    return pack ? pack->getGetCount() : 0;
}

}  // namespace

RechargeDialog* RechargeDialog::createDialog() {
    auto* dialog = make<RechargeDialog>();
    dialog->initDialog();
    return dialog;
}

void RechargeDialog::initDialog() {
    dismissOthers();
    setIsCallBackFun(true);
    Node* root = loadContent("scene/rechargeScene.csb");
    onRelease(ui::child(root, "btClose"), [this] { dismiss(); });

    const auto refuse = [] { CommonUtil::showToast(CommonUtil::GetTextValue("rechargeNull")); };
    for (int pack = 0; pack < kPackCount; ++pack) {
        auto* button = ui::child<ui::Button>(root, fmt::format("btBuy_{}", pack));
        // Packs 4 and 5 have buttons but only answer with the refusal toast.
        if (pack > kLargestPack) {
            onPress(button, refuse);
        } else if (pack == kLargestPack && !channel::hasLargestIngotPack()) {
            // The amount is drawn over the pack's picture, and would stand on the empty one.
            button->removeAllChildren();
            button->loadTextureNormal("ui/rechargeScene/imgUI_rechargeNull.png");
            onPress(button, refuse);
        } else {
            ui::child<ui::TextWidget>(button, "amountLabel")->setString(CommonUtil::int2string(ingotsIn(pack)));
            onPress(button, [this, pack] { grantIngotPack(pack); });
        }
    }
}

int RechargeDialog::addIngotPack(int propsID) {
    const int count = ingotsIn(propsID);
    gift::grant({{gift::Kind::Ingots, count}});
    return count;
}

void RechargeDialog::showIngotsAdded(int count) {
    CommonUtil::showToast(CommonUtil::formatText("rechargeSuccess", count));
}

void RechargeDialog::grantIngotPack(int propsID) {
    const int count = addIngotPack(propsID);
    saveGrantThen([this, count] {
        // The dialog may have been closed during the save, so its panels are refreshed only while
        // it runs; the toast appears either way.
        if (isRunning()) refreshTopPanels(this);
        showIngotsAdded(count);
    });
}

}  // namespace zeko
