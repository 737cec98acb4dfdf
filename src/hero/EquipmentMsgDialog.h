#pragma once

#include "hero/ItemButtons.h"
#include "hero/ItemDialog.h"

namespace zeko {

/// One piece of equipment. From the hero screen it can be worn, strengthened, given holes and stars, and sold.
class EquipmentMsgDialog : public ItemDialog {
public:
    /// The piece is that of `source`, the icon that was touched. Without `showBottomButtons` it is only shown.
    static EquipmentMsgDialog* createDialog(Node* parent, EquipmentButton* source, bool showBottomButtons);
    EquipmentMsgDialog(Node* parent, EquipmentButton* source, bool showBottomButtons);

    UserEquipmentDataTable* getPiece() const { return source_->getEqData(); }
    /// Shows the piece's present level, stars, holes, attributes and prices.
    void resetEquipmentMsg();
    /// Lists what the gems set in it do.
    void resetGemMsgPanel();

    PROPERTY(bool, IsShowBottomButton);

private:
    /// The icon of a mere preview gets a short layout, with no attributes and no actions.
    bool isBrief() const { return source_->getIsLockAttr(); }

    // What it shows
    void init();
    void describePiece();
    void initActions();
    void showHeading();
    void showValues();
    void showHoles();
    void showAttributes();
    void showUpgradeCost();
    void showGrowth();
    void showTopLevelBonus();

    // What it does
    void close();
    void sell();
    void wearOrTakeOff();
    /// Says why, if the hero cannot wear the piece.
    bool checkWearable() const;
    void strengthen();
    void stillUpgradeButton();
    void reportMaterialShortage(int propsID);
    void offerStonePack();
    void askToOpenHole();
    void openHole();
    void openQualityDialog();
    /// After the piece has been improved with some of that item.
    void showImprovement(int usedPropsID);

    // The guides
    void startGuide();
    void startWearGuide();
    void pointAt(std::string_view button, std::optional<int> tipID);
    void pointAtCloseIfDue();
    /// The oldest spotlight, when several stand.
    void removeSpotlight();
    void removeSpotlights();
    bool isRankUpGuideOn() const;
    void finishRankUpGuide();

    RefPtr<EquipmentButton> source_;
    /// In the order that they were lit.
    std::vector<Node*> spotlit_;
};

}  // namespace zeko
