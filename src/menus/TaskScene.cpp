/*
 * Shows the tasks of one type at a time as a list, with a panel for the chosen task's progress,
 * rewards and button. A tab leads through selectTab and initTaskList to resetMsg; a tap on a row
 * enters at selectTask and ends in resetMsg too. selItemIndex_ and selTaskData_ must describe the
 * same row of taskList_, so both are changed before the panel is redrawn. Badges on rows and tabs
 * point to rewards waiting to be claimed.
 */
#include "menus/TaskScene.h"

#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "engine/ui/Widgets.h"
#include "hero/ItemButtons.h"
#include "hero/ItemEffectBox.h"
#include "shop/RewardGoodsTipDialog.h"
#include "ui/Spotlight.h"

namespace zeko {
namespace {

constexpr const char* kChosenRow = "ui/taskScene/btUI_itemTitle.png";
constexpr const char* kOtherRow = "ui/taskScene/btUI_itemTitleNoSel.png";
constexpr const char* kClaimedNote = "finishTextBMFont";
constexpr const char* kAchievementNote = "achiTipTextBMFont";
// Used as an anchor, this makes a text start at its position and run to the right, centred on its
// height.
constexpr Vec2 kLeftMiddle{0, 0.5f};

ui::TextBMFont* addBlackText(Node* parent, const std::string& text, Vec2 position, Vec2 anchor) {
    auto* label = ui::TextBMFont::create(text, "fonts/zekoInk.fnt");
    label->setColor(colors::kBlack);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

ui::Button* createListButton(const std::string& caption) {
    auto* button = ui::Button::create(kChosenRow, kChosenRow, kOtherRow);
    // The button's opacity must not pass to its children: setChosen dims them one by one and
    // leaves the badge at full strength.
    button->setCascadeOpacityEnabled(false);
    addBlackText(button, caption, button->getContentSize().center(), kAnchorCenter);
    return button;
}

void setChosen(Node* item, bool chosen) {
    const int opacity = chosen ? 255 : 100;
    // The cast is unchecked, so the item has to be a button, as those from createListButton are.
    static_cast<ui::Button*>(item)->loadTextureNormal(chosen ? kChosenRow : kOtherRow);
    item->setOpacity(opacity);
    for (const auto& child : item->getChildren()) {
        if (child->getTag() != tags::kTipIcon) child->setOpacity(opacity);
    }
}

// The one rule behind the row badges, the receive button and the first tip: finished, with the
// reward not yet taken.
bool isClaimable(const UserTaskDataTable& row) {
    return row.isComplete() && !row.getIsReceiveReward();
}

void addNote(Node* root, const char* name, const std::string& text, float top) {
    // Anchored at its upper left corner, so a longer note grows downwards from the given height.
    auto* note = addBlackText(root, text, {420, top}, {0, 1});
    note->setName(name);
    note->setTextAreaSize({460, 160});
}

void showCurrencies(Node* panel, const UserTaskDataTable& row) {
    constexpr float kSlotWidth = 160;
    constexpr float kIconGap = 24;
    // The slot moves on just for currencies that are shown, which leaves no gaps. With ingots and
    // experience but no gold, the ingot icon stands at x = 20, its number at 44 and the experience
    // text at 180.
    Vec2 slot(20, 140);
    const auto add = [&](const char* icon, const std::string& text) {
        if (icon) {
            auto* image = ui::ImageView::create(icon);
            image->setFixedSize({36, 36});
            image->setPosition(slot);
            panel->addChild(image);
        }
        // An entry without an icon begins at the slot itself.
        addBlackText(panel, text, slot + Vec2(icon ? kIconGap : 0, 0), kLeftMiddle);
        slot.x += kSlotWidth;
    };
    if (row.getRewardIngotValue() > 0) add("ui/imgUI_ingot.png", CommonUtil::int2string(row.getRewardIngotValue()));
    if (row.getRewardGoldValue() != 0) add("ui/imgUI_gold.png", CommonUtil::int2string(row.getRewardGoldValue()));
    if (row.getRewardExpValue() > 0) add(nullptr, fmt::format("Exp：{}", row.getRewardExpValue()));
}

}  // namespace

TaskScene::TaskScene(Node* from, int taskType) {
    constexpr int kFirstTaskTip = 4003;
    setTag(tags::kListScreen);
    openOver(from);
    rootNode_ = loadScreen("scene/taskScene.csb");
    initTopPanel(rootNode_, true);
    initCornerCloseButton(rootNode_);

    itemListView_ = ui::child<ui::ListView>(rootNode_, "itemListView");
    msgPanel_ = ui::child<ui::Layout>(rootNode_, "msgPanel");
    rewardPanel_ = ui::child<ui::Layout>(msgPanel_, "rewardPanel");
    ui::child<ui::TextBMFont>(msgPanel_, "msgBitmapFontLabel")->setTextAreaSize({480, 80});
    btGet_ = ui::child<ui::Button>(msgPanel_, "btGet");
    onTap(btGet_, [this] { handleTask(); });
    for (int type = 0; type < task::kTypeCount; ++type) {
        // The type is captured by value, because the loop variable is gone by the time a tab is
        // tapped.
        tabs_[type] = onTap(rootNode_, fmt::format("btTaskTitle_{}", type), [this, type] { selectTab(type); });
    }

    setSelTaskType(taskType);
    playEffect(sounds::kButton);
    // The tabs, list and panel have to be looked up before this call, which fills them all.
    selectTab(getSelTaskType());
    // The tip tells a new player to take the reward, so it waits until there is one.
    if (selTaskData_ && getSelTaskType() == task::kMain && selTaskData_->getTaskID() == 0 && isClaimable(*selTaskData_))
        showSpotlight(kFirstTaskTip);
}

void TaskScene::selectTab(int taskType) {
    // Comparing types is not enough: the constructor sets the type before its first call, and
    // isInitTab_ lets that call through to fill the list.
    if (getSelTaskType() == taskType && isInitTab_) return;
    isInitTab_ = true;
    setSelTaskType(taskType);
    for (int type = 0; type < task::kTypeCount; ++type) tabs_[type]->setBright(type == taskType);
    initTaskList();
}

void TaskScene::initTaskList() {
    taskList_ = UserTaskDataTable::getTaskDataListByTaskTypeID(getSelTaskType());
    // Reset before the rows are added, since addTaskButton compares each index with it to light
    // the chosen row.
    selItemIndex_ = 0;
    selTaskData_ = taskList_.empty() ? nullptr : taskList_.front();
    itemListView_->removeAllItems();
    // The notice takes the place of a row but gets no click handler, so selectTask can't be
    // reached from it with an empty taskList_.
    if (taskList_.empty()) itemListView_->pushBackCustomItem(createListButton("暂无新任务"));
    for (const auto& row : taskList_) addTaskButton(row);
    resetMsg();
}

void TaskScene::addTaskButton(UserTaskDataTable* row) {
    // The count before the push is the row's index in both the list view and taskList_. The two
    // must keep the same order, since selectTask uses one index for both.
    const int index = itemListView_->getItemCount();
    ui::Button* button = createListButton(row->getName());
    button->setTag(index);
    button->onClick([this, index] { selectTask(index); });
    setChosen(button, index == selItemIndex_);
    // A row gets the badge, the stamp or neither, but not both, since a claimable reward has not
    // been received.
    if (isClaimable(*row)) addTipIcon(button, kAnchorCenter, {220, 36}, 0.75f);
    if (row->getIsReceiveReward()) stampAsClaimed(button);
    itemListView_->pushBackCustomItem(button);
}

void TaskScene::stampAsClaimed(Node* listButton) {
    // The badge goes first, so that a row already on display can change from claimable to claimed.
    removeTipIcon(listButton);
    auto* stamp = ui::ImageView::create("ui/taskScene/imgUI_finish.png");
    stamp->setPosition({204, 28});
    stamp->setRotation(30);
    listButton->addChild(stamp, 0, "imgFinish");
}

void TaskScene::selectTask(int index) {
    // A tap on the chosen row changes nothing, so the panel is not rebuilt for it.
    if (index == selItemIndex_ || !acceptsTaps()) return;
    playEffect(sounds::kButton);
    // The exchange yields the old index while storing the new one: going from row 2 to row 5 dims
    // 2 here, and the next line lights 5.
    setChosen(itemListView_->getItem(std::exchange(selItemIndex_, index)), false);
    setChosen(itemListView_->getItem(index), true);
    selTaskData_ = taskList_[index];
    resetMsg();
}

void TaskScene::resetMsg() {
    checkTitleTip();
    // The notes hang on rootNode_, so hiding msgPanel_ would not hide them. They are removed
    // before the early return, or an empty tab would keep the last task's note.
    rootNode_->removeChildByName(kClaimedNote);
    rootNode_->removeChildByName(kAchievementNote);
    rewardPanel_->removeAllChildren();
    msgPanel_->setVisible(selTaskData_ != nullptr);
    if (!selTaskData_) return;

    const UserTaskDataTable& row = *selTaskData_;
    const auto write = [this](const char* name, const std::string& text) {
        ui::child<ui::TextBMFont>(msgPanel_, name)->setString(text);
    };
    write("nameBitmapFontLabel", row.getName());
    write("msgBitmapFontLabel", row.getMsg());
    write("targetBitmapFontLabel", row.getTargetMsg());
    write("progressBitmapFontLabel",
          CommonUtil::formatText("taskProgressText", row.getProgressValue(), row.getNeedProgressValue()));
    // For a claimed task the reward panel stays empty, as it was cleared above.
    if (!row.getIsReceiveReward()) showRewards(row);
    showActionArea(row);
}

void TaskScene::showRewards(const UserTaskDataTable& row) {
    showCurrencies(rewardPanel_, row);

    // Shared by the three loops below, so equipment, gems and props form one row of boxes in that
    // order.
    int boxCount = 0;
    const auto addBox = [this, &boxCount] {
        constexpr Size kBoxSize{64, 64};
        auto* box = ui::ImageView::create("ui/taskScene/imgUI_taskRewardBox.png");
        box->setFixedSize(kBoxSize);
        // Boxes stand 86 apart, at x = 76, 162, 248 and so on; the count goes up as the position
        // is worked out.
        box->setPosition({86 * boxCount++ + 76, 32});
        box->addChild(ItemEffectBox::createItemEffectBox(kBoxSize), 10);
        rewardPanel_->addChild(box);
        return box;
    };
    for (const int id : row.getRewardEqIDVector())
        addItemIcon(addBox(), UserEquipmentDataTable::createPreview(id, 1), this, true);
    for (const int id : row.getRewardGemIDVector()) addItemIcon(addBox(), UserGemDataTable::createPreview(id), this);
    for (const auto& [id, count] : row.getRewardPropsDataVector()) {
        addItemIcon(addBox(), UserPropsDataTable::createPreview(id, count), this, RewardGoodsTipDialog::showsCount(id));
    }
    // The heading is added last, when it is known whether there are goods at all; currencies alone
    // don't call for it.
    if (boxCount > 0) addBlackText(rewardPanel_, CommonUtil::GetTextValue("taskGoodsTitleText"), {20, 90}, kLeftMiddle);
}

void TaskScene::showActionArea(const UserTaskDataTable& row) {
    const bool achievement = row.getTaskType() == task::kAchievement;
    // Three outcomes: a finished task offers its reward, an unfinished one other than an
    // achievement offers the way to the fight, and the rest show no button. An achievement in
    // progress gets a note instead.
    btGet_->setVisible(isClaimable(row) || (!row.getIsReceiveReward() && !achievement));
    // The name changes with the picture, so the one button can be told apart by what it does at
    // the moment.
    btGet_->setName(isClaimable(row) ? "btReceive" : "btFight");
    btGet_->loadTextureNormal(isClaimable(row) ? "ui/taskScene/btUI_receive.png" : "ui/taskScene/btUI_toTaskFight.png");
    // A claimed main task ends here with neither button nor note.
    if (btGet_->isVisible() || row.getTaskType() == task::kMain) return;

    // With the button hidden and main tasks gone, what is left is a claimed reward or an
    // achievement still in progress.
    if (row.getIsReceiveReward()) {
        const char* key = achievement ? "achievementTaskIsReceiveReward" : "dailyTaskIsReceiveReward";
        addNote(rootNode_, kClaimedNote, CommonUtil::GetTextValue(key), 230);
    } else {
        addNote(rootNode_, kAchievementNote, CommonUtil::formatText("achievementTaskMsgTip", row.getName()), 180);
    }
}

void TaskScene::checkTitleTip() {
    // Reads the tasks of all types, not taskList_, because tabs that are not open need their
    // badges too.
    const RowList<UserTaskDataTable> rows = UserTaskDataTable::getDataList();
    for (int type = 0; type < task::kTypeCount; ++type) {
        const bool waiting = std::ranges::any_of(rows, [type](const auto& row) {
            // A task without progress lights no tab, even if it counts as complete.
            return row->getTaskType() == type && row->getProgressValue() >= 1 && isClaimable(*row);
        });
        waiting ? addTipIcon(tabs_[type]) : removeTipIcon(tabs_[type]);
    }
}

void TaskScene::showSpotlight(int tipID) {
    // With the key listener gone, keys no longer reach this screen through it while the tip is up.
    removeKeyEventListener();
    MusicManager::getInstance()->setBackgroundMusicVolume(0.5f);
    constexpr float kHoleScale = 1.05f;
    // The button's position counts from msgPanel_, so the panel's own is added to get a point on
    // the screen's root.
    Spotlight{.target = btGet_,
              .point = msgPanel_->getPosition() + btGet_->getPosition(),
              .tipID = tipID,
              .holeScale = kHoleScale}
        .show(this);
}

}  // namespace zeko
