#pragma once

#include "ui/KZBaseLayer.h"

namespace engine::ui {
class Button;
class ListView;
}  // namespace engine::ui

namespace zeko {

class UserPropsDataTable;

/// The props store: four tabs of goods and one of gift packs. It opens over any screen, the lose page or a paused
/// fight, and only its close button closes it.
///
///     addChild(StoreScene::createScene(this, StoreScene::kGiftTab));
class StoreScene : public KZBaseLayer {
public:
    static constexpr int kPetTab = 0;
    static constexpr int kGoldTab = 1;
    static constexpr int kBoostTab = 2;
    static constexpr int kStoneTab = 3;
    static constexpr int kGiftTab = 4;
    static constexpr int kTabCount = 5;
    /// Opens the store with no tab chosen.
    static constexpr int kNoTab = kTabCount;

    /// `initSortID` is the tab to show. The opener adds the store as its child.
    static StoreScene* createScene(Node* opener, int initSortID, int initItemID = 0);

    void releasedScene() override;
    /// Refreshes the counters of a fight below, too.
    void resetTopPanel() override;
    void refreshFight(FightScene& fight) override;
    /// Rebuilds the chosen tab.
    void resetItemListView();

    PROPERTY(int, InitSortID);  ///< The chosen tab.
    PROPERTY(int, InitItemID);

private:
    bool acceptsTaps() const override;

    void initScene();
    ui::Button* getTab(int tab) const;
    void selectTab(int tab);
    void showTabSpotlight();

    void addPropsRow(UserPropsDataTable* row);
    void buy(UserPropsDataTable* row, Node* item);
    void buyCallBack(UserPropsDataTable* row);

    // StoreSceneGifts.cpp
    static constexpr const char* kGiftPanelName = "giftPanel";
    void initGiftPanel();
    void selectGift(Node* panel, int giftID);
    void resetGiftPanel(Node* panel);
    void grantGift(int giftID);

    Node* rootNode_ = nullptr;
    ui::ListView* titleListView_ = nullptr;
    ui::ListView* itemListView_ = nullptr;
    int selectedGiftID_ = 1;
    int materialTier_ = 0;
};

}  // namespace zeko
