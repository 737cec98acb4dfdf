/*
 * Lists the names of achievements whose reward has been claimed and stores the one tapped as the
 * hero's title. The list is built once, when the dialog is created. Nothing is handed back to the
 * opener, which has to read the stored title again after the dialog closes.
 */
#include "hero/ActorTitleSelDialog.h"

#include "data/DefaultsKeys.h"
#include "data/ItemIds.h"
#include "data/UserTaskDataTable.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/Widgets.h"

namespace zeko {

ActorTitleSelDialog* ActorTitleSelDialog::createDialog(int heroIndex) {
    auto* dialog = make<ActorTitleSelDialog>();
    dialog->heroIndex_ = heroIndex;
    dialog->initDialog();
    return dialog;
}

void ActorTitleSelDialog::initDialog() {
    dismissOthers();
    Node* root = loadContent("scene/actorTitleSelLayer.csb");
    onTap(root, "btClose", [this] { dismiss(); });

    auto* list = ui::child<ui::ListView>(root, "itemListView");
    for (const auto& achievement : UserTaskDataTable::getTaskDataListByTaskTypeID(task::kAchievement)) {
        if (achievement->getIsReceiveReward()) list->pushBackCustomItem(createItem(achievement->getName()));
    }
    // The note for an empty list shows only if no achievement passed the filter above.
    ui::child(root, "emptyBitmapFontLabel")->setVisible(list->getItemCount() == 0);
}

Node* ActorTitleSelDialog::createItem(const std::string& title) {
    Node* item = ui::loadLayout("scene/actorTitleItemLayer.csb");
    ui::child<ui::TextWidget>(item, "nameBitmapFontLabel")->setString(title);
    // The title is captured by copy, since the tap comes long after the reference has ended.
    onTap(item, "btDo", [this, title] {
        // Any other index is logged and stores nothing, but the dialog still closes.
        if (heroIndex_ == kHeroOne || heroIndex_ == kHeroTwo) {
            UserDefault::getInstance()->setString(keys::actorUseTitle(heroIndex_), title);
        } else {
            logWarning("no hero {} to wear the title {}", heroIndex_, title);
        }
        dismiss();
    });
    return item;
}

}  // namespace zeko
