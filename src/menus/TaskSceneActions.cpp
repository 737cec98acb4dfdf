/*
 * Runs the one action button of the task screen: an open task leads to a fight, a complete one is
 * claimed. A claim marks the row, grants and queues its rewards, and shows them in a dialog from
 * the callback of the flush. Closing that dialog posts the follow-up, which turns the buttons on
 * again and brings the list up to date. The granted rows travel from step to step in a
 * GrantedItems, so the dialog shows the very pieces that were added.
 */
#include "app/CommonUtil.h"
#include "app/LoadingScene.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Widgets.h"
#include "menus/TaskScene.h"
#include "shop/RewardGoodsTipDialog.h"
#include "ui/Spotlight.h"

namespace zeko {

struct GrantedItems {
    RowList<UserEquipmentDataTable> equipment;
    RowList<UserGemDataTable> gems;
    RowList<UserPropsDataTable> props;  ///< For display only.
};

namespace {

bool isFirstTask(const UserTaskDataTable& row) {
    return row.getTaskType() == task::kMain && row.getTaskID() == 0;
}

/// How far the player must have come to set out for a main task: to within two stages of it, or to a boss's own stage.
int stageNeededFor(int taskStage) {
    // The last stage of a chapter must be reached itself. With ten stages to a chapter, stage 19
    // needs 19, as 20 % 10 is 0, while stage 12 needs 10. Early stages can give a negative number,
    // which a progress counted from 0 already meets.
    return (taskStage + 1) % kStagesPerChapter == 0 ? taskStage : taskStage - 2;
}

UserPropsDataTable* describeGrant(const RewardPropsData& reward) {
    UserPropsDataTable* row = UserPropsDataTable::createPreview(reward.propsID, reward.count);
    // The two potions read as a gain in capacity, not as a number of items, so the preview's name
    // and message are replaced.
    if (reward.propsID == props::kHpPotion || reward.propsID == props::kMpPotion) {
        row->setName(reward.propsID == props::kHpPotion ? "回血丹" : "回神丹");
        row->setMsg(fmt::format("{}容量 +{}", row->getName(), reward.count));
    }
    return row;
}

GrantedItems grantRewards(const UserTaskDataTable& row) {
    UserDataTable& player = *UserDataTable::player();
    if (row.getRewardIngotValue() > 0) player.addIngots(row.getRewardIngotValue());
    if (row.getRewardGoldValue() > 0) player.addGold(row.getRewardGoldValue());
    // Integer division drops any remainder: 101 shared by two heroes passes on 50.
    if (row.getRewardExpValue() > 0) ActorDataTable::addAllActorExp(row.getRewardExpValue() / kHeroCount);

    GrantedItems items;
    for (const int id : row.getRewardGemIDVector()) items.gems.emplace_back(UserGemDataTable::insertGemData(id));
    for (const int id : row.getRewardEqIDVector()) {
        // A new piece starts at level 1 with 0 to 2 holes.
        items.equipment.emplace_back(UserEquipmentDataTable::insertEquipmentData(id, 1, CommonUtil::getRand(0, 2)));
    }
    for (const RewardPropsData& reward : row.getRewardPropsDataVector()) {
        // The stock is raised here. The row kept in items is a separate preview and changes
        // nothing the player owns.
        UserPropsDataTable::addStock(reward.propsID, reward.count);
        items.props.emplace_back(describeGrant(reward));
    }
    UserPropsDataTable::setDBUpdateSql();
    ActorDataTable::setDBUpdateSql();
    UserDataTable::queueMoney();
    return items;
}

}  // namespace

void TaskScene::handleTask() {
    // The lesson is over once its button is used: the back key, taken while it stood, works again.
    Spotlight::remove(this, btGet_);
    resetKeyEventListener();
    // A claimed row stays selectable, so this check is what keeps a second press from granting the
    // reward again.
    if (!selTaskData_ || selTaskData_->getIsReceiveReward()) return;
    selTaskData_->isComplete() ? claim(selTaskData_) : goToFight(*selTaskData_);
}

void TaskScene::goToFight(const UserTaskDataTable& row) {
    int stage = row.getStageID();
    if (row.getTaskType() == task::kMain) {
        const int progress = UserDataTable::player()->getStageID();
        const int needed = stageNeededFor(stage);
        // The toast names the stage to reach, which for a chapter's last task is the boss's own.
        if (progress < needed) {
            // Stages count from 0 but are shown from 1. With ten stages to a chapter, a needed
            // stage of 19 reads as chapter 2, stage 10.
            return CommonUtil::showToast(CommonUtil::formatText("mainTaskMsgTip", needed / kStagesPerChapter + 1,
                                                                needed % kStagesPerChapter + 1));
        }
        // A main task may lie up to two stages ahead of the player, who then fights at the stage
        // reached: progress 10 and task stage 12 enter 10. With progress 15 the task's own stage
        // 12 is played again.
        stage = std::min(progress, stage);
    }
    setIsTouchButtonEnabel(false);
    flushThen([stage] { LoadingScene::enterFight(stage, GameModeNormal); });
}

void TaskScene::claim(UserTaskDataTable* row) {
    // Until the follow-up, which takes the selection to be the row just claimed.
    setIsTouchButtonEnabel(false);
    row->setIsReceiveReward(true);
    row->setIsChange(true);
    UserTaskDataTable::setDBUpdateSql();
    if (isFirstTask(*row)) flags::set(keys::kIsFinishTaskOpt);
    if (row->getTaskType() == task::kMain) UserDataTable::player()->setMainTaskID(row->getTaskID() + 1);
    // The captures are evaluated before flushThen is entered, so the rewards are granted and
    // queued in time for this flush. The RefPtr holds the row until the dialog has been built.
    flushThen([this, row = RefPtr(row), items = grantRewards(*row)] { showRewardDialog(*row, items); });
}

void TaskScene::showRewardDialog(const UserTaskDataTable& row, const GrantedItems& items) {
    std::string message = "你已出色完成任务，请查收如下物品奖励。\n\n";
    if (row.getRewardIngotValue() > 0) message += fmt::format("元宝 +{}", row.getRewardIngotValue());
    if (row.getRewardGoldValue() > 0) message += fmt::format("      金币 +{}", row.getRewardGoldValue());
    if (row.getRewardExpValue() > 0) message += fmt::format("      经验 +{}", row.getRewardExpValue());

    auto* dialog = RewardGoodsTipDialog::createDialog("领取奖励", message);
    dialog->rewardEquipment(items.equipment);
    dialog->rewardGem(items.gems);
    dialog->rewardProps(items.props);
    dialog->setCloseCallback([this, first = isFirstTask(row)] {
        // The flag is worked out beforehand because row is a reference that need not outlive this
        // call. Posting lets the dialog finish its close callback first, and keepAlive holds the
        // screen until the follow-up has run.
        Scheduler::post(keepAlive(this, [this, first] { afterRewardDialog(first); }));
    });
    dialog->show(this);
}

void TaskScene::afterRewardDialog(bool wasFirstTask) {
    constexpr int kNextTaskTip = 4004;
    setIsTouchButtonEnabel(true);
    resetTopPanel();
    // A daily or achievement task keeps its place and is stamped there, found by the index still
    // selected. A claimed main task has moved the player on to the next one, so that list is built
    // anew.
    if (getSelTaskType() != task::kMain) {
        stampAsClaimed(itemListView_->getItem(selItemIndex_));
        return resetMsg();
    }
    initTaskList();
    if (wasFirstTask && btGet_->isVisibleInTree()) showSpotlight(kNextTaskTip);
}

}  // namespace zeko
