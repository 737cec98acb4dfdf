/*
 * Lets the player use New Year items for experience or trade a set of eight for the power pack.
 * createDialog wires the two trades only when the dialog is not merely informative, and
 * initCombination leaves a trade's button active only if all its items are in stock. Using and
 * trading both change the stock, grant the gain through the gift functions and end in finishUse.
 */
#include "shop/NewYearPropsMsgDialog.h"

#include "app/CommonUtil.h"
#include "data/Saturating.h"
#include "engine/ui/Widgets.h"
#include "shop/GiftPacks.h"
#include "ui/TipDialog.h"

namespace zeko {
namespace {

constexpr int kExpPerItem = 18888;

/// The serial ids of the items that each trade takes, in the order of its pictures.
constexpr int kCombinations[2][8] = {{0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 8, 9, 10, 11}};

}  // namespace

NewYearPropsMsgDialog* NewYearPropsMsgDialog::createDialog(Node* parent, PropsButton* source, bool infoOnly) {
    constexpr Size kMessageArea{520, 140};
    auto* dialog = make<NewYearPropsMsgDialog>(tags::kNewYearPropsMsgDialog, parent, source->getPropData());
    dialog->init(infoOnly, "scene/newYearPropsMsgDialogLayer.csb");
    if (infoOnly) return dialog;
    ui::child<ui::TextWidget>(dialog->getRoot(), "msgBitmapFontLabel")->setTextAreaSize(kMessageArea);
    for (int index = 0; index < std::ssize(kCombinations); ++index) dialog->initCombination(index);
    return dialog;
}

void NewYearPropsMsgDialog::initCombination(int index) {
    ui::Widget* button = ui::child(getRoot(), fmt::format("btExchange_{}", index));
    button->onClick([this, index] {
        if (acceptsTaps() && getKeeper()) exchangeCombination(index);
    });
    for (int place = 0; place < std::ssize(kCombinations[index]); ++place) {
        // The loop goes on after the first lacking item, so each one is grayed and not just the
        // first. A single gap is enough to lock the button.
        if (UserPropsDataTable::getStock(props::kFirstNewYearItem + kCombinations[index][place]) > 0) continue;
        CommonUtil::AddColorGray(ui::child(getRoot(), fmt::format("combinationPanel_{}/imgText_{}", index, place)));
        CommonUtil::AddColorGray(button);
        button->setTouchEnabled(false);
    }
}

void NewYearPropsMsgDialog::use() {
    const std::string gap = "\n\n";
    // Multiplied as double because an int would overflow from 113696 items on; 113695 items still
    // fit, with 2147471160 experience.
    const int exp = saturatingInt(static_cast<double>(kExpPerItem) * takeChosen());
    TipDialog::createDialog(getProps()->getName(), gap + gift::grantExperience(exp, gap))->show(getFromScene());
    finishUse();
}

// Takes one of each of the eight without checking the stock again, so it relies on initCombination
// having locked the button of an incomplete set. It uses grant and not take, so the trade leaves
// the power pack's taken mark alone.
void NewYearPropsMsgDialog::exchangeCombination(int index) {
    for (const int serial : kCombinations[index]) UserPropsDataTable::addStock(props::kFirstNewYearItem + serial, -1);
    UserPropsDataTable::setDBUpdateSql();
    gift::grant(gift::contentsOf(gift::kPower));
    finishUse("成功兑换“要你命三千”礼包1个");
}

}  // namespace zeko
