#pragma once

#include "ui/KZBaseLayer.h"

namespace engine::ui {
class Button;
class ListView;
}  // namespace engine::ui

namespace zeko {

/// The list of activities, over the world map or a chapter map. An item's place in the layout decides what it does.
class ActivityScene : public KZBaseLayer {
public:
    static ActivityScene* createScene(Node* from) { return make<ActivityScene>(from); }
    /// The open screen; null when there is none.
    static ActivityScene* getInstance();
    /// Grants the reward for the first share, whether or not a screen is open. Engine thread only.
    static void shareSuccessCallBack();

    explicit ActivityScene(Node* from);
    void releasedScene() override;

private:
    void openActivity(int place, ui::Button* button);
    void openMonthCard(ui::Button* button);
    void showShareGuide();

    ui::ListView* itemListView_;
};

}  // namespace zeko
