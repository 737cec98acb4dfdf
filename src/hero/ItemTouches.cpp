// What a touch on an item's icon does. The rows declare these handlers, but know nothing of dialogs.

#include "app/MusicManager.h"
#include "hero/EquipmentMsgDialog.h"
#include "hero/GemMsgDialog.h"
#include "hero/ItemEffectBox.h"
#include "hero/PetMsgDialog.h"
#include "hero/PropsMsgDialog.h"
#include "shop/NewYearPropsMsgDialog.h"

namespace zeko {
namespace {

/// The icon of that kind which has just been tapped, or null.
template <class Icon>
Icon* tappedIcon(Ref* sender, ui::TouchEventType type) {
    if (type != ui::TouchEventType::Ended) return nullptr;
    playEffect(sounds::kButton);
    return dynamic_cast<Icon*>(sender);
}

/// The icon's box stays highlighted for as long as the dialog is open.
template <class Dialog, class Icon>
void openHighlighted(Icon* icon, Node* parent, bool flag) {
    if (!icon) return;
    auto* highlight = ItemEffectBox::createItemEffectBox(icon->getBoxSize());
    if (Node* box = icon->getParentNode()) box->addChild(highlight);
    KZDialogBase* dialog = Dialog::createDialog(parent, icon, flag);
    dialog->show(parent);
    dialog->setCloseCallback([highlight = RefPtr(highlight)] { highlight->removeFromParent(); });
}

}  // namespace

void UserEquipmentDataTable::showMsgEvent(Ref* sender, ui::TouchEventType type, Node* parent, bool showBottomButtons) {
    openHighlighted<EquipmentMsgDialog>(tappedIcon<EquipmentButton>(sender, type), parent, showBottomButtons);
}

void UserGemDataTable::showMsgEvent(Ref* sender, ui::TouchEventType type, Node* parent, bool infoOnly) {
    openHighlighted<GemMsgDialog>(tappedIcon<GemButton>(sender, type), parent, infoOnly);
}

void UserPropsDataTable::showMsgEvent(Ref* sender, ui::TouchEventType type, Node* parent, bool infoOnly) {
    auto* icon = tappedIcon<PropsButton>(sender, type);
    if (icon && icon->getPropData()->getPropsSortID() == props_sort::kNewYear) {
        return openHighlighted<NewYearPropsMsgDialog>(icon, parent, infoOnly);
    }
    openHighlighted<PropsMsgDialog>(icon, parent, infoOnly);
}

void UserPetDataTable::showMsgEvent(Ref* sender, ui::TouchEventType type, Node* parent, bool showBottomButtons) {
    openHighlighted<PetMsgDialog>(tappedIcon<PetButton>(sender, type), parent, showBottomButtons);
}

}  // namespace zeko
