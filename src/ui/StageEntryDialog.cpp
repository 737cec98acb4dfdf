#include "ui/StageEntryDialog.h"

#include "app/LoadingScene.h"
#include "engine/ui/Widgets.h"
#include "hero/ItemButtons.h"

namespace zeko {

StageEntryDialog::StageEntryDialog(const std::string& layout) : KZDialogBase(tags::kStageEntryDialog) {
    dismissOthers();
    setIsCallBackFun(true);
    root_ = loadContent(layout);
    dropListView_ = ui::child<ui::ListView>(root_, "dropItemListView");
    onTap(root_, "btClose", [this] { dismiss(); });
}

void StageEntryDialog::setLabel(std::string_view name, const std::string& text) {
    ui::child<ui::TextWidget>(root_, name)->setString(text);
}

void StageEntryDialog::setDescription(const std::string& text, Size area) {
    auto* label = ui::child<ui::TextBMFont>(root_, "msgBitmapFontLabel");
    label->setTextAreaSize(area);
    label->setString(text);
}

Node* StageEntryDialog::addDropCell() {
    constexpr float kCellSide = 64;
    Node* cell = createItemBox(kCellSide);
    dropListView_->pushBackCustomItem(cell);
    return cell;
}

void StageEntryDialog::addPreview(Node* foe, Vec2 feet, float foeHeight, float scale) {
    constexpr float kCeiling = 556;
    foe->setPosition(feet);
    foe->setScale(std::min(scale, (kCeiling - feet.y) / foeHeight));
    root_->addChild(foe, 0, "foePreview");
}

void StageEntryDialog::enterFight(int stageID, GameMode mode, std::function<void()> onSaved) {
    entering_ = true;
    flushThen([stageID, mode, onSaved = std::move(onSaved)] {
        if (onSaved) onSaved();
        LoadingScene::enterFight(stageID, mode);
    });
}

}  // namespace zeko
