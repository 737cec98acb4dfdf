#include "ui/StageEntryDialog.h"

#include "app/LoadingScene.h"
#include "engine/skeleton/RigNode.h"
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

void StageEntryDialog::addPreview(RigNode* foe, Vec2 feet, float scale) {
    // Our foes are drawn larger than the frame that the layouts leave for a preview: at its own scale a boss reaches
    // over the frame and the dialog's top edge. So a preview only ever shrinks from the scale it is given, until it
    // stands inside the frame.
    constexpr float kCeiling = 556;
    constexpr float kRoomEitherSide = 116;
    const Rect& bounds = foe->getData()->bounds;
    const Vec2 corner = bounds.origin + Vec2(bounds.size.width, bounds.size.height);
    if (corner.y > 0) scale = std::min(scale, (kCeiling - feet.y) / corner.y);
    if (const float reach = std::max(-bounds.origin.x, corner.x); reach > 0)
        scale = std::min(scale, kRoomEitherSide / reach);
    foe->setPosition(feet);
    foe->setScale(scale);
    root_->addChild(foe, 0, "foePreview");
}

void StageEntryDialog::enterFight(int stageID, GameMode mode, std::function<void()> onSaved) {
    enterFight([stageID] { return stageID; }, mode, std::move(onSaved));
}

void StageEntryDialog::enterFight(std::function<int()> stageID, GameMode mode, std::function<void()> onSaved) {
    entering_ = true;
    flushThen([stageID = std::move(stageID), mode, onSaved = std::move(onSaved)] {
        if (onSaved) onSaved();
        LoadingScene::enterFight(stageID(), mode);
    });
}

}  // namespace zeko
