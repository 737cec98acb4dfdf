/*
 * Runs the way from choosing an icon, through the choice of creating or seeking a room, to the
 * room itself. The RoomDialog constructor dismisses other dialogs and loads the layout first, so
 * the derived constructors can find their widgets through getRoot. The chosen icon passes between
 * dialogs through UserDefault, and isSearching_ records whether a search still has its wait bar
 * up.
 */
#include "menus/RoomDialogs.h"

#include <algorithm>

#include "app/CommonUtil.h"
#include "data/DBManager.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Widgets.h"

namespace zeko {
namespace {

int storedIcon() {
    // A negative stored value becomes icon 0, so the cast to size_t in the icon dialog can't turn
    // it into a huge index.
    return std::max(0, UserDefault::getInstance()->getInt(keys::kUserActorIconID));
}

}  // namespace

RoomDialog::RoomDialog(int tag, const std::string& layout) : KZDialogBase(tag) {
    dismissOthers();
    rootNode_ = loadContent(layout, DialogActionType::Fade);
    onTap(rootNode_, "btClose", [this] { dismiss(); });
}

SelActorIconDialog::SelActorIconDialog() : RoomDialog(tags::kSelActorIconDialog, "scene/selActorIconDialogLayer.csb") {
    for (size_t icon = 0; icon < checkBoxes_.size(); ++icon) {
        Node* picture = onTap(getRoot(), fmt::format("imgIcon_{}", icon), [this, icon] { select(icon); });
        checkBoxes_[icon] = ui::child<ui::CheckBox>(picture, "checkBox");
    }
    // Comes after the loop, since select walks the whole array and needs its pointers filled in.
    select(static_cast<size_t>(storedIcon()));
    onTap(getRoot(), "btDo", [this] { confirm(); });
}

// Makes the boxes act as a single choice: ticking one clears the others.
void SelActorIconDialog::select(size_t icon) {
    for (size_t index = 0; index < checkBoxes_.size(); ++index) checkBoxes_[index]->setSelected(index == icon);
}

void SelActorIconDialog::confirm() {
    const auto ticked = std::ranges::find_if(checkBoxes_, &ui::CheckBox::isSelected);
    if (ticked != checkBoxes_.end()) {
        // The distance from the first box is the icon's number: a tick in the third box stores 2.
        UserDefault::getInstance()->setInt(keys::kUserActorIconID, static_cast<int>(ticked - checkBoxes_.begin()));
        BluetoothSelDialog::createDialog()->show(getParent());
    }
    // With this flag set, the chapter map skips the icon dialog and goes straight to the choice of
    // room.
    flags::set(keys::kIsFinishSetActorIcon);
    dismiss();
}

BluetoothSelDialog::BluetoothSelDialog() : RoomDialog(tags::kBluetoothSelDialog, "scene/bluetoothSelDialogLayer.csb") {
    onTap(getRoot(), "btCreateRoom", [this] { BluetoothMainRoomDialog::createDialog()->show(getParent()); });
    onTap(getRoot(), "btJoinRoom", [this] { search(); });
}

void BluetoothSelDialog::search() {
    constexpr int kLeastSeconds = 3;
    constexpr int kMostExtraSeconds = 3;
    isSearching_ = true;
    DBManager::getInstance()->showCurlLoadDialog(CommonUtil::GetTextValue("bluetoothConning"));
    const auto giveUp = [this] {
        endSearch();
        CommonUtil::showToast("没有发现任何有效的房间, 请检测蓝牙功能或稍候重试");
    };
    const auto seconds = static_cast<float>(kLeastSeconds + CommonUtil::getRand(0, kMostExtraSeconds));
    // The dialog is kept alive for the posted call, because giveUp still uses it when it runs.
    runAction(act::after(seconds, [this, giveUp] { Scheduler::post(keepAlive(this, giveUp)); }));
}

void BluetoothSelDialog::endSearch() {
    // Both the timer and onExit may end the same search. The first call clears the flag, and the
    // second then leaves the wait bar alone.
    if (std::exchange(isSearching_, false)) DBManager::getInstance()->dismissCurlLoadDialog();
}

// The wait bar lies on the scene, and would outlive a dialog that the back key takes away with its chapter map.
void BluetoothSelDialog::onExit() {
    endSearch();
    RoomDialog::onExit();
}

BluetoothMainRoomDialog::BluetoothMainRoomDialog()
    : RoomDialog(tags::kBluetoothMainRoomDialog, "scene/bluetoothMainRoomDilaogLayer.csb") {
    // Icons are stored from 0 but their files count from 1, so icon 0 loads 1.png.
    ui::child<ui::ImageView>(getRoot(), "playerOnePanel/imgIcon")
        ->loadTexture(fmt::format("ui/actorIcon/{}.png", storedIcon() + 1));
    heartAction(ui::child(getRoot(), "playerTwoPanel/imgIcon"));
    onTap(getRoot(), "btStart", [] { CommonUtil::showToast("暂无玩家加入房间，无法开始联机战斗"); });
}

}  // namespace zeko
