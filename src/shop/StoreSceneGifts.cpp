// The store's tab of gift packs.

#include "app/MusicManager.h"
#include "data/GemBaseDataTable.h"
#include "data/UserPropsDataTable.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/Widgets.h"
#include "shop/GiftPacks.h"
#include "shop/StoreScene.h"
#include "ui/Payment.h"

namespace zeko {
namespace {

// What the posters leave room for, because it moves or depends on the player's progress.
constexpr const char* kPetName = "petArmature";
// The names serve to find these nodes again: `resetGiftPanel` removes them by name before it shows
// another pack.
constexpr const char* kStoneName = "imgPropsOne";
constexpr const char* kRankStoneName = "imgPropsTwo";
constexpr const char* kGemName = "imgGem";

void addPet(Node* panel, const std::string& armature) {
    Armature* pet = Armature::createPlaying(armature);
    pet->setScale(0.8f);
    pet->setPosition({61, -43});
    panel->addChild(pet, 0, kPetName);
}

void addMaterials(Node* panel, int tier) {
    const auto addIcon = [panel](const char* name, const auto* row, float y) {
        // An ID without a table row simply leaves its place empty.
        if (!row) return;
        auto* icon = ui::ImageView::create(row->getImgPath());
        icon->setScale(0.75f);
        icon->setPosition({-5, y});
        panel->addChild(icon, 0, name);
    };
    // The tier is an offset to the first stone of each kind: tier 2 shows the third strengthening
    // stone and the third rank-up stone. The gem does not depend on it.
    addIcon(kStoneName, UserPropsDataTable::getPropsDataTableByPropID(props::kFirstStrengthenStone + tier), 150);
    addIcon(kRankStoneName, UserPropsDataTable::getPropsDataTableByPropID(props::kFirstRankUpStone + tier), 79);
    addIcon(kGemName, GemBaseDataTable::findDataByGemID(gift::currentGemID()), 8);
}

}  // namespace

void StoreScene::initGiftPanel() {
    constexpr float kScrollSeconds = 1;
    Node* panel = ui::loadLayout("scene/storeGiftItemNode.csb");
    panel->setPosition({574, 296});
    rootNode_->addChild(panel, 0, kGiftPanelName);

    ui::Widget* take = ui::child(panel, "btBuy");
    heartAction(take);
    take->addTouchEventListener([this](ui::Widget*, ui::TouchEventType type) {
        // Acts as soon as the button is pressed. This listener asks `acceptsTaps` itself, so a
        // press during a pending flush buys nothing.
        if (type != ui::TouchEventType::Began || !acceptsTaps()) return;
        playEffect(sounds::kButton);
        // Read at the moment of the press, so the one button serves whichever pack is chosen then.
        grantGift(selectedGiftID_);
    });

    auto* packs = ui::child<ui::ListView>(panel, "itemListView");
    for (int giftID = 0; giftID < gift::kListedPackCount; ++giftID) {
        ui::Widget* button = ui::child(packs, fmt::format("btGift_{}", giftID));
        // Removing packs shifts the positions in the list, so `selectGift` recognises a button by
        // its tag.
        button->setTag(giftID);
        button->onClick([this, panel, giftID] {
            if (giftID == selectedGiftID_) return;
            playEffect(sounds::kButton);
            selectGift(panel, giftID);
        });
        if (!gift::isOffered(giftID)) packs->removeItem(button);
    }
    onTap(panel, "btToTop", [packs] { packs->scrollToTop(kScrollSeconds); });
    onTap(panel, "btToBottom", [packs] { packs->scrollToBottom(kScrollSeconds); });
    // The panel is built anew after a purchase too, so the choice then returns to this pack.
    selectGift(panel, gift::kPower);
}

void StoreScene::selectGift(Node* panel, int giftID) {
    constexpr uint8_t kUnchosenOpacity = 100;
    // Set first, because `resetGiftPanel` picks the poster and its extras from it.
    selectedGiftID_ = giftID;
    resetGiftPanel(panel);
    for (Node* button : ui::child<ui::ListView>(panel, "itemListView")->getItems()) {
        button->setOpacity(button->getTag() == giftID ? 255 : kUnchosenOpacity);
    }
}

void StoreScene::resetGiftPanel(Node* panel) {
    ui::child<ui::ImageView>(panel, "imgGiftBg")
        ->loadTexture(fmt::format("ui/storeScene/imgUI_storeGift_00{}.png", selectedGiftID_));
    for (const char* name : {kPetName, kStoneName, kRankStoneName, kGemName}) panel->removeChildByName(name);
    if (selectedGiftID_ == gift::kAnna) addPet(panel, "ZEKO-ChongWu-XiaoFenZhu");
    if (selectedGiftID_ == gift::kLaini) addPet(panel, "ZEKO-ChongWu-ShiZi");
    if (selectedGiftID_ == gift::kStones) {
        // Remembered so that `grantGift` hands out the tier that was shown, even if the current
        // one has changed since.
        materialTier_ = gift::currentMaterialTier();
        addMaterials(panel, materialTier_);
    }
}

void StoreScene::grantGift(int giftID) {
    gift::take(giftID, gift::storeContentsOf(giftID, materialTier_), this);
    flushThen([this, giftID] {
        gift::showTakenToast(giftID);
        refreshTopPanels(this);
        // Replaces the whole panel, so a pack that is no longer offered disappears from the list.
        resetItemListView();
    });
}

}  // namespace zeko
