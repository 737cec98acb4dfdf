// What the equipment dialog's buttons do, and the guides that point at them.

#include "actors/HitEffects.h"
#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/SqliteUtil.h"
#include "data/UserDataTable.h"
#include "engine/core/Scheduler.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/Widgets.h"
#include "hero/EquipmentGuides.h"
#include "hero/EquipmentMsgDialog.h"
#include "hero/EquipmentQualityUpgradeDialog.h"
#include "hero/EquipmentRules.h"
#include "shop/GiftDialog.h"
#include "ui/Payment.h"
#include "ui/Spotlight.h"
#include "ui/TipDialog.h"

namespace zeko {
namespace {

// The price of each hole, however many the piece has already.
constexpr int kHoleIngots = 50;

// Rows of the dialogue table.
constexpr int kStrengthenTip = 2011;
constexpr int kStonePackTalk = 3005;

}  // namespace

// The step is saved before the keeper is told, so checkOptTip() already finds the guide at
// LeaveScreen. Closing at any other step changes nothing and tells nobody.
void EquipmentMsgDialog::close() {
    const bool guideDone = advanceStrengthenGuide(StrengthenStep::PressClose, StrengthenStep::LeaveScreen);
    if (ItemKeeper* keeper = getKeeper(); keeper && guideDone) keeper->checkOptTip();
    dismiss();
}

void EquipmentMsgDialog::sell() {
    UserEquipmentDataTable::removeEquipmentData(getPiece()->getID());
    finishSale(getPiece()->getSellValue(), Closing::Quietly);
}

void EquipmentMsgDialog::wearOrTakeOff() {
    ActorDataTable* hero = source_->getActorData();
    // Also guards checkWearable(), which uses the hero without a test of its own.
    if (!hero) return;
    if (source_->getIsInstall()) {
        hero->unInstallEquipment(getPiece());
        playEffect(sounds::kUnInstall);
    } else if (checkWearable()) {
        hero->installEquipment(getPiece());
        playEffect(sounds::kInstall);
    } else {
        // A refused piece must not leave the player shut in under the shade with nothing else to press.
        return removeSpotlights();
    }
    // The change to the hero is already made here; without a keeper only the refresh of the screen
    // behind is skipped.
    if (ItemKeeper* keeper = getKeeper()) {
        keeper->showInstallMsg(source_->getContrastActorEquipmentData());
        keeper->resetActorPanel();
        keeper->resetBackPagePanel();
        keeper->checkOptTip();
    }
    dismissQuietly();
}

bool EquipmentMsgDialog::checkWearable() const {
    const ActorDataTable* hero = source_->getActorData();
    const int owner = getPiece()->getCanUseHeroID();
    const char* refusal = nullptr;
    // The level is tested first, so a piece that fails on both counts is refused for the level
    // alone.
    if (hero->getLevel() < getPiece()->getNeedLevel()) {
        refusal = "equipmentlevellow";
    } else if (owner != hero->getHeroID()) {
        refusal = owner == kHeroOne ? "needZhanShiProfession" : "needFaShiProfession";
    }
    if (refusal) CommonUtil::showToast(CommonUtil::GetTextValue(refusal));
    return !refusal;
}

void EquipmentMsgDialog::strengthen() {
    constexpr Vec2 kFlashPosition{480, 200};
    constexpr int kFlashZ = 10000;
    UserEquipmentDataTable* piece = getPiece();
    // Copied before the level rises, so payment, material and the later refresh all refer to the
    // upgrade that was pressed and not to the next one.
    const UpgradeCost cost = upgradeCostOf(*piece);

    // The rank-up guide keeps pointing until the top level is reached, or until the player can go no further.
    if (!isRankUpGuideOn()) removeSpotlight();
    stillUpgradeButton();
    // Money and material are both checked before either is taken, so a shortage of one never costs
    // the player the other. This is also why the result of pay() is not looked at below.
    if (!checkFunds(cost.payType, cost.price, this)) return finishRankUpGuide();
    if (UserPropsDataTable::getStock(cost.propsID) < cost.propsCount) {
        finishRankUpGuide();
        return reportMaterialShortage(cost.propsID);
    }

    pay(cost.payType, cost.price, this);
    // A negative amount takes from the stock: an upgrade that needs 3 adds -3.
    UserPropsDataTable::addStock(cost.propsID, -cost.propsCount);
    UserPropsDataTable::setDBUpdateSql();
    piece->setLevel(piece->getLevel() + 1);
    piece->updateData();
    piece->setDBUpdateSql(true, true);
    // Asked after the level has gone up, so the upgrade that reaches the top is the one that ends
    // the guide.
    if (isAtTopLevel(*piece)) finishRankUpGuide();

    playEffect(sounds::kHeroUpgrade);
    playOnce("ZEKO-HeroUpgrade", *getRoot(), kFlashPosition, kFlashZ);
    saveThen([this, cost] { showImprovement(cost.propsID); });
}

void EquipmentMsgDialog::stillUpgradeButton() {
    Node* button = ui::child(getRoot(), "btUpgrade");
    button->stopAllActions();
    // Stopped in the middle of a beat of the guide, it would stay swollen and tinted.
    button->setScale(1);
    button->setColor(colors::kWhite);
}

void EquipmentMsgDialog::reportMaterialShortage(int propsID) {
    // The pack holds no cloth for costumes, and the very first shortage is no occasion to sell anything.
    if (propsID < props::kFirstCostumeToken && !flags::isFirstTime(keys::kIsFinishFirstMaterialNotEnough)) {
        // The talk comes only with the first offer, and the pack then follows from its callback.
        // If no talk starts, the pack is offered directly, so it is opened by one of the two ways
        // and not by both.
        const bool talking =
            flags::isFirstTime(keys::isShowedGift(gift::kStones)) &&
            SqliteUtil::getInstance()->checkShowDialogue(kStonePackTalk, -1, this, [this] { offerStonePack(); });
        if (!talking) offerStonePack();
    }
    CommonUtil::showToast(CommonUtil::GetTextValue("materialNotEnough"));
}

void EquipmentMsgDialog::offerStonePack() {
    auto* offer = GiftDialog::createDialog(this, gift::kStones);
    // Pieces above the last ordinary grade are offered the pack of that grade.
    offer->toGiftScene_5(std::min(getPiece()->getEqLevelID(), equipment::kLastOrdinaryGrade));
    // After a purchase the dialog refreshes the screen behind it and closes, instead of redrawing
    // its own costs.
    const auto closeOnNewStock = [this] {
        refreshTopPanels(this);
        if (ItemKeeper* keeper = getKeeper()) {
            keeper->resetActorAttr();
            keeper->resetBackPagePanel();
        }
        dismiss();
    };
    // Posted, because the offer is a child of this dialog and is still closing.
    offer->callBackFun = [this, closeOnNewStock] { Scheduler::post(keepAlive(this, closeOnNewStock)); };
    offer->show(this);
}

void EquipmentMsgDialog::askToOpenHole() {
    auto* question = TipDialog::createDialog(CommonUtil::GetTextValue("gameTip"),
                                             CommonUtil::GetTextValue("gemPunshTip"), [this] { openHole(); });
    question->setButtonImgPath("ui/btUI_confirm.png");
    question->show(this);
}

void EquipmentMsgDialog::openHole() {
    // A failed payment leaves the piece untouched. The limit on holes is not tested here: it rests
    // on showValues(), which hides the button once there are four.
    if (!payIngots(kHoleIngots, this)) return;
    UserEquipmentDataTable* piece = getPiece();
    piece->setHoleCount(piece->getHoleCount() + 1);
    piece->setOverHoleCount(piece->getOverHoleCount() + 1);
    piece->queueUpdate({{"holeCount", piece->getHoleCount()}});
    saveThen([this] { resetEquipmentMsg(); });
}

void EquipmentMsgDialog::openQualityDialog() {
    // Worked out before the quality dialog opens, because the level will have risen when the
    // callback runs. At level 2 the stone is kFirstStarStone + 2, and that is the stack whose icon
    // has to be refreshed.
    const int stone = props::kFirstStarStone + getPiece()->getQualityLevel();
    EquipmentQualityUpgradeDialog::createDialog(source_, [this, stone] { showImprovement(stone); })->show(this);
}

// Runs once an improvement is done. Every equipment icon on the page is redrawn, but of the item
// stacks only the one that was used up; without a keeper only the dialog itself is redrawn.
void EquipmentMsgDialog::showImprovement(int usedPropsID) {
    if (ItemKeeper* keeper = getKeeper()) {
        keeper->resetActorAttr();
        source_->resetButton();
        for (ItemButton* icon : keeper->getBackpackIcons()) {
            // A worn piece that has grown may now beat the spare ones.
            if (auto* spare = dynamic_cast<EquipmentButton*>(icon)) spare->resetButton();
            auto* stack = dynamic_cast<PropsButton*>(icon);
            if (stack && stack->getPropData()->getPropsID() == usedPropsID) stack->resetButton();
        }
    }
    resetEquipmentMsg();
}

// ---- The guides ----

void EquipmentMsgDialog::startGuide() {
    // Relies on showValues() having set the visibility. Advancing the guide is tried first and
    // works only at OpenPiece, so the button gets one of the two tips at most.
    if (ui::child(getRoot(), "btUpgrade")->isVisible()) {
        if (advanceStrengthenGuide(StrengthenStep::OpenPiece, StrengthenStep::PressUpgrade)) {
            // The guide moves on all the same, so that it does not wait on a piece with few levels left.
            if (getPiece()->getLevel() < EquipmentInfo::kLastGrowingLevel) pointAt("btUpgrade", kStrengthenTip);
        } else if (isRankUpGuideOn()) {
            pointAt("btUpgrade", kRankUpTip);
        }
    }
    // Does not depend on the outcome above, so the wear button can be lit as a second spotlight.
    startWearGuide();
}

void EquipmentMsgDialog::startWearGuide() {
    const bool wearable = ui::child(getRoot(), "btInstall")->isVisible() && !source_->getIsInstall();
    if (!wearable || flags::isSet(keys::kIsFinishEquipmentOpt)) return;
    if (ItemKeeper* keeper = getKeeper(); keeper && keeper->isOverWorldMap()) {
        // Over the world map, showing this once is enough. Elsewhere the flag is left alone here,
        // so the hint returns with the next suitable piece until the flag is set.
        flags::set(keys::kIsFinishEquipmentOpt);
    }
    pointAt("btInstall", std::nullopt);
}

void EquipmentMsgDialog::pointAt(std::string_view button, std::optional<int> tipID) {
    auto* target = ui::child<ui::Button>(getRoot(), button);
    Spotlight{.target = target, .point = target->getPosition(), .pulses = true, .tipID = tipID}.show(this);
    // Each spotlight must be recorded in the order of lighting, since removeSpotlight() takes them
    // from the front.
    spotlit_.push_back(target);
}

void EquipmentMsgDialog::pointAtCloseIfDue() {
    auto* target = ui::find<ui::Button>(getRoot(), "btClose");
    if (!target || Spotlight::isShowing(this)) return;
    // Tested last because it changes the saved step: while a spotlight stands, the guide has to
    // remain at PressUpgrade.
    if (!advanceStrengthenGuide(StrengthenStep::PressUpgrade, StrengthenStep::PressClose)) return;
    if (Node* upgrade = ui::find(getRoot(), "btUpgrade")) upgrade->setGlobalZOrder(0);
    Spotlight::fromBelowRight(target, true).show(this);
    spotlit_.push_back(target);
}

void EquipmentMsgDialog::removeSpotlight() {
    // With nothing recorded, the removal is left to the general call, which names no target.
    if (spotlit_.empty()) return Spotlight::remove(this);
    // When both the upgrade and the wear button are lit, the upgrade button was first, so pressing
    // it takes down its own spotlight and leaves the other.
    Spotlight::remove(this, spotlit_.front());
    spotlit_.erase(spotlit_.begin());
}

void EquipmentMsgDialog::removeSpotlights() {
    while (Spotlight::isShowing(this)) removeSpotlight();
}

bool EquipmentMsgDialog::isRankUpGuideOn() const {
    // Being due depends on the player's stage and a flag; the dialog adds that only a piece of the
    // clothes sort takes part.
    return isRankUpGuideDue() && getPiece()->getEqSortID() == eq_sort::kClothes;
}

void EquipmentMsgDialog::finishRankUpGuide() {
    // Lets strengthen() call this on every way out: when the guide is not on, no unrelated
    // spotlight is removed. Setting the flag below makes any further call do nothing.
    if (!isRankUpGuideOn()) return;
    removeSpotlight();
    flags::set(keys::kIsFinishShengJieOpt);
}

}  // namespace zeko
