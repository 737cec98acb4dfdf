#pragma once

#include "data/Tables.h"
#include "ui/KZBaseLayer.h"

namespace engine::ui {
class Button;
class ListView;
}  // namespace engine::ui

namespace zeko {

struct GrantedItems;

/// The main, daily and achievement tasks. Its one action button claims a finished task, or goes to fight for an open
/// one.
class TaskScene : public KZBaseLayer {
public:
    /// `taskType` is the tab shown first.
    static TaskScene* createScene(Node* from, int taskType = task::kMain) { return make<TaskScene>(from, taskType); }
    TaskScene(Node* from, int taskType);

    void releasedScene() override { closeScreen(); }

    /// The tab shown, and the type of the tasks listed.
    PROPERTY(int, SelTaskType, task::kMain);

private:
    // TaskScene.cpp
    void selectTab(int taskType);
    void initTaskList();
    void addTaskButton(UserTaskDataTable* row);
    void selectTask(int index);
    void resetMsg();
    void showRewards(const UserTaskDataTable& row);
    void showActionArea(const UserTaskDataTable& row);
    void checkTitleTip();
    void showSpotlight(int tipID);
    static void stampAsClaimed(Node* listButton);

    // TaskSceneActions.cpp
    void handleTask();
    void goToFight(const UserTaskDataTable& row);
    void claim(UserTaskDataTable* row);
    void showRewardDialog(const UserTaskDataTable& row, const GrantedItems& items);
    void afterRewardDialog(bool wasFirstTask);

    Node* rootNode_;
    ui::ListView* itemListView_;
    Node* msgPanel_;
    Node* rewardPanel_;
    ui::Button* btGet_;
    std::array<ui::Widget*, task::kTypeCount> tabs_{};

    bool isInitTab_ = false;
    RowList<UserTaskDataTable> taskList_;
    int selItemIndex_ = 0;
    RefPtr<UserTaskDataTable> selTaskData_;
};

}  // namespace zeko
