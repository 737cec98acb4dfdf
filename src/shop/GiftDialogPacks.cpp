// The posters of the gift packs.
#include <optional>

#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/SqliteUtil.h"
#include "data/Tables.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/Widgets.h"
#include "fight/FightScene.h"
#include "hero/ItemButtons.h"
#include "shop/GiftDialog.h"
#include "ui/Spotlight.h"

namespace zeko {
namespace {

using gift::Kind;

constexpr const char* kPetSound = "audio/optPetSound.mp3";

/// How an item reads on a poster.
struct Caption {
    std::string name;
    std::string amount;
};

// Lookups by id may find nothing; the poster then shows an empty name.
template <typename Row>
std::string nameIn(const Row* row) {
    return row ? row->getName() : "";
}

Caption captionOf(const gift::Item& item) {
    constexpr int kMinute = 60;
    const auto text = CommonUtil::GetTextValue;
    const std::string count = fmt::format("x{}", item.amount);
    switch (item.kind) {
        case Kind::Gold: return {text("gold"), count};
        case Kind::Ingots: return {text("coin"), count};
        case Kind::Pet: return {nameIn(UserPetDataTable::createPreview(item.id)), count};
        case Kind::Gem: return {nameIn(GemBaseDataTable::findDataByGemID(item.id)), count};
        case Kind::Equipment: return {nameIn(UserEquipmentDataTable::createPreview(item.id, 1)), count};
        case Kind::Experience: return {text("giftExperience"), fmt::format("+{}", item.amount)};
        case Kind::MonthCardDays:
            return {gift::nameOf(gift::kMonthCard), CommonUtil::formatText("giftDays", item.amount)};
        // Props leave the switch because their wording depends on the sort of the item, which
        // takes a preview row to find out.
        case Kind::Props: break;
    }
    const auto* row = UserPropsDataTable::createPreview(item.id);
    switch (row->getPropsSortID()) {
        case props_sort::kPotion:
            return {text(item.id == props::kHpPotion ? "giftHpStock" : "giftMpStock"), fmt::format("+{}", item.amount)};
        // The amount is in seconds and is shown in whole minutes: 1800 reads as 30.
        case props_sort::kBoost: return {row->getName(), CommonUtil::formatText("giftMinutes", item.amount / kMinute)};
        default: return {row->getName(), count};
    }
}

/// The pet is alive both on the poster's stand and in its box.
void showPet(Node* root, int petID) {
    UserPetDataTable* pet = UserPetDataTable::createPreview(petID);
    ui::child(root, "petStand")->addChild(Armature::createPlaying(pet->getArmatureName()));
    addItemIcon(ui::child(root, "imgPetBox"), pet, nullptr);
}

// An opener that is not a fight, or none at all, makes the cast give null and the answer false. In
// the right fight the answer turns false as well once the boss flag is set.
bool isRescueFight(const Node* opener) {
    constexpr int kRescueStage = 3;
    constexpr int kRescueMap = 1;
    const auto* fight = dynamic_cast<const FightScene*>(opener);
    return fight && fight->getStageID() == kRescueStage && fight->getSceneID() == kRescueMap &&
           !flags::isSet(keys::kIsCreatedBossToStage3);
}

/// The line, if any, with which the guide points at the take button. A first showing counts as had by this.
std::optional<int> chooseTip(int giftID, const Node* opener) {
    const auto tipIf = [](bool due, int tipID) { return due ? std::optional(tipID) : std::nullopt; };
    // A function rather than a value, because asking uses up the first showing. It is called
    // inside the matching case, so other packs leave their flags alone.
    const auto isFirstShowing = [giftID] { return flags::isFirstTime(keys::isFinishFirstShowGift(giftID)); };
    const int stage = UserDataTable::player()->getStageID();
    switch (giftID) {
        case gift::kPower: return tipIf(isRescueFight(opener), 4007);
        case gift::kFirstOutfit + kHeroOne:
        case gift::kFirstOutfit + kHeroTwo: return tipIf(isRescueFight(opener), 4009);
        // Not tied to a first showing: the tip returns each time the pack is opened at one of
        // these stages.
        case gift::kStones: return tipIf(stage == 1 || stage == 4, 4013);
        case gift::kAnna: return tipIf(isFirstShowing(), 4025);
        case gift::kLaini: return tipIf(isFirstShowing(), 4026);
        case gift::kMonthCard: return tipIf(isFirstShowing(), 4027);
        default: return std::nullopt;
    }
}

}  // namespace

void GiftDialog::toPackScene() {
    // The stones page needs its grade before the words can be written, so toGiftScene_5 calls
    // showContents itself.
    if (GiftID_ == gift::kStones) return toGiftScene_5(gift::currentMaterialTier());
    showContents();
    if (GiftID_ != gift::kAnna && GiftID_ != gift::kLaini) return;
    playEffect(kPetSound);
    showPet(rootNode_, GiftID_ == gift::kAnna ? pet::kAnna : pet::kLaini);
}

// May be called again after the dialog has been created. The grade is kept in materialTier_, which
// grantGift also reads, so the poster and the grant change together.
void GiftDialog::toGiftScene_5(int tier) {
    if (tier == -1) return;
    materialTier_ = tier;
    const auto showPicture = [this](const char* image, const auto* row) {
        // Where no row is found, the layout keeps the picture it came with.
        if (row) ui::child<ui::ImageView>(rootNode_, image)->loadTexture(row->getImgPath());
    };
    // The player's own rows, made empty where missing, as the store's poster of this pack does.
    showPicture("imgPropsOne", UserPropsDataTable::getPropsDataTableByPropID(props::kFirstStrengthenStone + tier));
    showPicture("imgPropsTwo", UserPropsDataTable::getPropsDataTableByPropID(props::kFirstRankUpStone + tier));
    // The gem picture follows currentGemID and not the grade passed in.
    showPicture("imgGem", GemBaseDataTable::findDataByGemID(gift::currentGemID()));
    showContents();
}

/// The words come from the same table as the grant, so that a poster cannot promise anything else.
void GiftDialog::showContents() {
    // The index ties each item to its pair of labels, so the layout needs a nameLabel and an
    // amountLabel for every item, numbered from 0 in the order of the table. A second call writes
    // over the same labels.
    int index = 0;
    for (const gift::Item& item : gift::contentsOf(GiftID_, materialTier_)) {
        const Caption caption = captionOf(item);
        ui::child<ui::TextWidget>(rootNode_, fmt::format("nameLabel_{}", index))->setString(caption.name);
        ui::child<ui::TextWidget>(rootNode_, fmt::format("amountLabel_{}", index))->setString(caption.amount);
        ++index;
    }
}

void GiftDialog::showTeachPointer(ui::Widget* takeButton) {
    constexpr int kAboveTipZ = 9999;
    constexpr float kTipOffsetY = -220;
    // Choosing can mark a first showing as had, so this should run once for each dialog opened.
    const std::optional<int> tipID = chooseTip(GiftID_, getFromScene());
    if (!tipID) return;
    // Lifts the button over the tip, which is added to the same root, so that it stays in view.
    takeButton->setLocalZOrder(kAboveTipZ);
    SqliteUtil::getInstance()->showTeachTipDialogue(*tipID, -1, rootNode_,
                                                    {-CommonUtil::getScreenBorderSpacing(), kTipOffsetY});
    Spotlight pointer;
    pointer.point = takeButton->getPosition();
    pointer.pointerRotation = 180;
    pointer.bob = {0, -48};
    pointer.showPointer(this);
}

void GiftDialog::grantGift() {
    // Set before the grant so that a callback that was merely assigned runs on closing.
    // closeAfterGrant takes it back if the opener has gone by then.
    setIsCallBackFun(true);
    // The contents are read again with the same id and grade as the poster used.
    gift::take(GiftID_, gift::contentsOf(GiftID_, materialTier_), getParent());
    // The toast and the closing wait for the save, so the player is not told of a gift before it
    // has been kept.
    saveGrantThen([this] {
        gift::showTakenToast(GiftID_);
        closeAfterGrant();
    });
}

}  // namespace zeko
