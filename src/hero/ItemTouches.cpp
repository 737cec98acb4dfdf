// What a touch on an item's icon does. The rows declare these handlers, but know nothing of dialogs.

#include "app/MusicManager.h"
#include "hero/ItemButtons.h"
#include "hero/ItemEffectBox.h"
#include "ui/KZDialogBase.h"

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
void showHighlighted(ItemButton* icon, KZDialogBase* dialog, Node* parent) {
    if (!dialog) return;
    auto* highlight = ItemEffectBox::createItemEffectBox(icon->getBoxSize());
    if (Node* box = icon->getParentNode()) box->addChild(highlight);
    dialog->setCloseCallback([highlight = RefPtr(highlight)] { highlight->removeFromParent(); });
    dialog->show(parent);
}

}  // namespace

void UserEquipmentDataTable::showMsgEvent(Ref* sender, ui::TouchEventType type, Node* parent, bool) {
    if (auto* icon = tappedIcon<EquipmentButton>(sender, type))
        showHighlighted(icon, nullptr, parent);  // PENDING(EquipmentMsgDialog)
}

void UserGemDataTable::showMsgEvent(Ref* sender, ui::TouchEventType type, Node* parent, bool) {
    if (auto* icon = tappedIcon<GemButton>(sender, type))
        showHighlighted(icon, nullptr, parent);  // PENDING(GemMsgDialog)
}

void UserPropsDataTable::showMsgEvent(Ref* sender, ui::TouchEventType type, Node* parent, bool) {
    if (auto* icon = tappedIcon<PropsButton>(sender, type))
        showHighlighted(icon, nullptr, parent);  // PENDING(PropsMsgDialog)
}

void UserPetDataTable::showMsgEvent(Ref* sender, ui::TouchEventType type, Node* parent, bool) {
    if (auto* icon = tappedIcon<PetButton>(sender, type))
        showHighlighted(icon, nullptr, parent);  // PENDING(PetMsgDialog)
}

}  // namespace zeko
