// The hero screen's part in four guides: wearing a piece, strengthening, ranking up, and the VX pieces. The equipment
// dialog takes the steps in between. While a guide runs, the back key is off for the rest of the visit.
//
// The world map sends the player back here until a guide is done, so one that has nothing to point at counts as done.

#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/UserDataTable.h"
#include "engine/ui/Widgets.h"
#include "hero/ActorMainScene.h"
#include "hero/EquipmentGuides.h"
#include "hero/ItemButtons.h"

namespace zeko {
namespace {

constexpr int kFirstLoot = equipment::id(kHeroOne, eq_sort::kMissItem, 0);
constexpr const char* kWornIcon = "equipmentButton";

// Rows of the dialogue table.
constexpr int kWearTip = 2003;
constexpr int kOpenWeaponTip = 2010;
constexpr int kSwitchHeroTip = 4011;
constexpr int kVxModeTip = 4030;
constexpr int kVxPieceTip = 4031;

// How far a tip moves down to clear what it is about.
constexpr float kLowTip = -200;
constexpr float kLowestTip = -240;

}  // namespace

void ActorMainScene::checkOptTip() {
    const bool rankUpDue = isRankUpGuideDue();
    if (rankUpDue && !isHeroTabTip_ && pointAtOtherHero()) return;
    if (guideVxPiece()) return;
    const ActorDataTable& hero = *getSelActorData();
    if (rankUpDue && !hero.getEquipment(eq_sort::kClothes)) skipRankUpGuide();
    for (const auto& piece : hero.getEquipmentDataList()) {
        if (piece->getEqSortID() == eq_sort::kClothes && rankUpDue) return guideRankUp(*piece);
        if (piece->getEqSortID() == eq_sort::kWeapon && guideStrengthening()) return;
    }
    if (advanceStrengthenGuide(StrengthenStep::LeaveScreen, StrengthenStep::Done)) pointAtClose();
}

bool ActorMainScene::pointAtSlot(int slot, const char* iconName, int tipID, float tipOffsetY) {
    ui::Button* box = getSlotBox(slot);
    Node* icon = box->getChildByName(iconName);
    if (!icon) return false;
    removeKeyEventListener();
    showSpotlight({.target = box, .touched = icon, .tipID = tipID, .tipOffsetY = tipOffsetY});
    return true;
}

// ---- Wearing and strengthening ----

void ActorMainScene::checkWearGuide() {
    if (!isOverWorldMap() || flags::isSet(keys::kIsFinishEquipmentOpt)) return;
    for (ItemButton* icon : getBackpackIcons()) {
        const auto* piece = dynamic_cast<EquipmentButton*>(icon);
        if (!piece || piece->getEqData()->getEqID() != kFirstLoot) continue;
        removeKeyEventListener();
        auto* box = static_cast<ui::Button*>(icon->getParentNode().get());
        return showSpotlightFromBelow({.target = box, .touched = icon, .tipID = kWearTip, .tipOffsetY = kLowTip});
    }
    // It may have been put on already, from the result dialog. One on another page still waits for its pointer.
    if (UserEquipmentDataTable::findRow(
            [](const auto& piece) { return piece.getEqID() == kFirstLoot && piece.getUsedHeroID() != kNoHero; })) {
        flags::set(keys::kIsFinishEquipmentOpt);
    }
}

bool ActorMainScene::guideStrengthening() {
    if (getStrengthenStep() != StrengthenStep::NotStarted || !flags::isSet(keys::kIsFinishEquipmentOpt)) return false;
    if (!pointAtSlot(eq_sort::kWeapon, kWornIcon, kOpenWeaponTip, 0)) return false;
    advanceStrengthenGuide(StrengthenStep::NotStarted, StrengthenStep::OpenPiece);
    isUpgradeTeachShown_ = true;
    return true;
}

// ---- Ranking up ----

bool ActorMainScene::pointAtOtherHero() {
    const int other = selHeroIndex_ == kHeroOne ? kHeroTwo : kHeroOne;
    // A tab that is still locked only answers with a toast; the guide goes on to this hero's own clothes instead.
    if (!hasJoined(other)) return false;
    removeKeyEventListener();
    showSpotlightFromBelow({.target = getHeroTab(other), .tipID = kSwitchHeroTip});
    return true;
}

void ActorMainScene::guideRankUp(const UserEquipmentDataTable& clothes) {
    if (clothes.getEqLevelID() != equipment::kGrowingGrade && clothes.getLevel() < EquipmentInfo::kTopLevel) {
        pointAtSlot(eq_sort::kClothes, kWornIcon, kRankUpTip, kLowestTip);
    } else {
        skipRankUpGuide();
    }
}

void ActorMainScene::skipRankUpGuide() {
    if (isOverWorldMap()) flags::set(keys::kIsFinishShengJieOpt);
}

// ---- The VX pieces ----

bool ActorMainScene::isVxGuideOn() {
    return UserDataTable::player()->getStageID() == kVxStage && !flags::isSet(keys::kIsFinishVxTeachTip);
}

void ActorMainScene::startVxGuide() {
    if (!isVxGuideOn()) return;
    removeKeyEventListener();
    showSpotlightFromBelow(
        {.target = ui::child<ui::Button>(getRootNode(), "btChangeMode"), .tipID = kVxModeTip, .tipOffsetY = kLowTip});
}

bool ActorMainScene::guideVxPiece() {
    return isVxGuideOn() && pointAtSlot(eq_sort::kMissItem, "vxEqButton", kVxPieceTip, kLowestTip);
}

void ActorMainScene::finishVxGuide() {
    removeSpotlight();
    if (isVxGuideOn()) flags::set(keys::kIsFinishVxTeachTip);
}

}  // namespace zeko
