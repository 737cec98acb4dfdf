#pragma once

#include <memory>

#include "data/ActorDataTable.h"
#include "hero/HeroScreenBase.h"
#include "hero/ItemKeeper.h"

namespace zeko {

class Backpack;

/// The hero screen: one hero with what he wears and his attributes, beside the backpack.
class ActorMainScene : public HeroScreenBase, public ItemKeeper {
public:
    static ActorMainScene* createScene(Node* from, int heroIndex = kLastUsedHero);
    ActorMainScene();
    ~ActorMainScene() override;

    void releasedScene() override;
    /// The store may have added to the backpack.
    void onScreenAboveClosed() override;

    ActorDataTable* getSelActorData() const override { return ActorDataTable::hero(selHeroIndex_); }
    std::vector<ItemButton*> getBackpackIcons() const override;

    void resetActorSpine();
    void resetActorAttr() override;
    void resetActorPanel() override;
    void resetBackPagePanel() override;
    void showSellGold(int gold) override;
    void showInstallMsg(UserEquipmentDataTable* difference) override;

    /// Shows the step of the strengthening, rank-up or VX guide that is due, if any.
    void checkOptTip() override;
    bool isOverWorldMap() const override { return HeroScreenBase::isOverWorldMap(); }

private:
    /// What the boxes around the hero hold.
    enum class Mode { Equipment, VX };
    /// The progress at which the VX pieces are revealed, with their guide.
    static constexpr int kVxStage = 7;

    void initScene(int heroIndex);
    void initButtons();
    void selectHero(int heroIndex);
    void changeMode();
    void toggleCostume();
    void openTitles();
    void openDressUp();
    void resetTitle();

    void initBackpack();
    void onBackpackItemTapped(ItemButton* icon);
    void openItem(ItemButton* icon);
    void setSaleMode(bool on);
    void sellTickedItems();

    // The boxes around the hero (ActorMainSceneSlots.cpp). A slot is an equipment sort, or the pet's.
    ui::Button* getSlotBox(int slot) const;
    void initSlots();
    void clearSlots();
    void showWornItems();
    void showVxPieces();
    void openVxPiece(int piece);
    void offerItemFor(int slot);

    // The guides (ActorMainSceneGuides.cpp)
    void startVxGuide();
    void checkWearGuide();
    bool pointAtOtherHero();
    void guideRankUp(const UserEquipmentDataTable& clothes);
    void skipRankUpGuide();
    bool guideVxPiece();
    bool guideStrengthening();
    /// False when the slot holds no icon of that name.
    bool pointAtSlot(int slot, const char* iconName, int tipID, float tipOffsetY);
    void finishVxGuide();
    static bool isVxGuideOn();

    std::unique_ptr<Backpack> backpack_;
    int selHeroIndex_ = 0;
    Mode changeMode_ = Mode::Equipment;
    bool isUpgradeTeachShown_ = false;  ///< The strengthening guide began on this visit.
    bool isHeroTabTip_ = false;         ///< The rank-up guide's first step, a tap on a tab, has been taken.
};

}  // namespace zeko
