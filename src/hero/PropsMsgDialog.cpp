/*
 * Shows an item held by the count and, unless opened for information only, lets the player take
 * several at once. init loads the layout and ties the buttons, and chooseCount keeps useCount_,
 * which takeChosen reads later. Taking a pill runs from use through takeChosen to finishUse: the
 * stock and the hero's bonuses are changed and queued first, then saved together, and the refresh
 * of the hero screen waits for that save.
 */
#include "hero/PropsMsgDialog.h"

#include "app/CommonUtil.h"
#include "data/Saturating.h"
#include "engine/ui/Widgets.h"

namespace zeko {
namespace {

/// Plain and advanced pills both come in the order of the attributes.
std::optional<Attribute> attributeRaisedBy(int propsID) {
    constexpr int kKinds = static_cast<int>(kBonusAttributes.size());
    if (propsID < props::kFirstPill || propsID >= props::kFirstAdvancedPill + kKinds) return std::nullopt;
    // Holds only while the advanced pills start a whole multiple of kKinds after the plain ones:
    // kFirstPill + 2 and kFirstPill + kKinds + 2 both give attribute 2.
    return static_cast<Attribute>((propsID - props::kFirstPill) % kKinds);
}

}  // namespace

PropsMsgDialog* PropsMsgDialog::createDialog(Node* parent, PropsButton* source, bool infoOnly) {
    auto* dialog = make<PropsMsgDialog>(tags::kPropsMsgDialog, parent, source->getPropData());
    dialog->init(infoOnly, "scene/propsMsgDialogLayer.csb");
    return dialog;
}

PropsMsgDialog::PropsMsgDialog(int tag, Node* parent, UserPropsDataTable* props)
    : ItemDialog(tag, parent), props_(props) {}

void PropsMsgDialog::init(bool infoOnly, const std::string& useLayout) {
    constexpr Size kMessageArea{472, 120};
    loadItemLayout(infoOnly ? "scene/iconTipDialogLayer.csb" : useLayout);
    Node* box = ui::child(getRoot(), "imgIconBox");
    exhibit(PropsButton::createButton(box, props_, false, box->getContentSize()));
    setText("titleBitmapFontLabel", props_->getName());
    auto* message = ui::child<ui::TextWidget>(getRoot(), "msgBitmapFontLabel");
    message->setTextAreaSize(kMessageArea);
    message->setString(props_->getMsg());

    if (infoOnly) {
        ui::child<ui::Button>(getRoot(), "btDo")->loadTextureNormal("ui/btUI_confirm.png");
        onTap("btDo", [this] { dismiss(); });
        return;
    }
    // This test is what lets use call getKeeper() without a check of its own.
    onTap("btDo", [this] { getKeeper() ? use() : dismiss(); });
    onTap("btPrevious", [this] { chooseCount(useCount_ - 1); });
    onTap("btNext", [this] { chooseCount(useCount_ + 1); });
    chooseCount(1);
}

void PropsMsgDialog::chooseCount(int count) {
    const int held = props_->getCount();
    // With 5 held, going back from 1 asks for 0 and gives 5, and going on from 5 asks for 6 and
    // gives 1.
    useCount_ = count < 1 ? held : count > held ? 1 : count;
    setText("useCountBitmapFontLabel", fmt::format("{} / {}", useCount_, held));
}

void PropsMsgDialog::use() {
    const std::optional<Attribute> attribute = attributeRaisedBy(props_->getPropsID());
    // An item that raises nothing is not used up for nothing.
    if (!attribute) return dismiss();

    // takeChosen lowers the stock, so this must stay below the test for an attribute. The product
    // is formed as a double and cannot overflow an int before it is clamped; 3 points a pill and 4
    // pills give 12.
    const int gain = saturatingInt(static_cast<double>(props_->getGetCount()) * takeChosen());
    ActorDataTable* hero = getKeeper()->getSelActorData();
    hero->getBonuses()[*attribute] += static_cast<float>(gain);
    // All of them, so that the row in the save is the hero as he stands.
    RowMap bonuses;
    for (const Attribute each : kBonusAttributes) bonuses.emplace(bonusColumn(each), hero->getBonuses()[each]);
    hero->queueUpdate(bonuses);

    finishUse(CommonUtil::formatText(fmt::format("usedAddProps_{}", static_cast<int>(*attribute)), gain));
}

int PropsMsgDialog::takeChosen() {
    const int count = std::min(useCount_, props_->getCount());
    props_->setCount(props_->getCount() - count);
    UserPropsDataTable::setDBUpdateSql();
    return count;
}

void PropsMsgDialog::finishUse(const std::string& toast) {
    saveThen([this, toast] {
        if (ItemKeeper* keeper = getKeeper()) {
            keeper->resetActorAttr();
            keeper->resetBackPagePanel();
        }
        if (!toast.empty()) CommonUtil::showToast(toast);
        // The icon that was lit has gone with the old backpack page.
        dismissQuietly();
    });
}

}  // namespace zeko
