/*
 * Runs the props store: it fills a list for the chosen tab, takes payment and hands out the goods.
 * `selectTab` stores the tab and has `resetItemListView` rebuild the content, either as rows of
 * goods or as the gift panel. A purchase goes from `buy`, which charges and counts it, to
 * `buyCallBack`, which grants the goods by their sort and flushes the queued changes. Purchase
 * counts are kept in `UserDefault`, and the limited stocks are worked out from them.
 */
#include "shop/StoreScene.h"

#include <optional>

#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/Tables.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/Widgets.h"
#include "fight/FightScene.h"
#include "shop/GiftPacks.h"
#include "ui/Payment.h"
#include "ui/Spotlight.h"

namespace zeko {
namespace {

constexpr int kStoreZ = 8888;
// Indexed by tab, 0 to 3. The gift tab has no entry, so `resetItemListView` must branch off to the
// gift panel before it looks here.
constexpr int kSortOfTab[] = {props_sort::kPet, props_sort::kGold, props_sort::kBoost, props_sort::kStone};
constexpr size_t kListedPets = 3;
constexpr int kGemOfferCount = 3;

/// How many of each experience pill the store sells in the life of a save.
constexpr std::pair<int, int> kLifetimeStocks[] = {{303, 10}, {304, 5}, {305, 3}, {306, 1}};

// The counter under this key goes up with every purchase in `buy`, but is read for a stock only
// where the goods are listed in `kLifetimeStocks`.
std::string purchasesKey(const PropsInfo& row) {
    return fmt::format("buyPropsTimes_{}", row.getPropsID());
}

/// Nothing for what never runs out.
std::optional<int> stockLeftOf(const PropsInfo& row) {
    for (const auto& [propsID, stock] : kLifetimeStocks) {
        // Pill 303 starts with 10; after four purchases 6 are left.
        if (propsID == row.getPropsID()) return stock - UserDefault::getInstance()->getInt(purchasesKey(row));
    }
    return std::nullopt;
}

bool isSoldOut(const PropsInfo& row) {
    // Goods without a limit count as having one left, so they never sell out.
    return stockLeftOf(row).value_or(1) <= 0;
}

void showDescription(Node* item, const PropsInfo& row, Size area) {
    const std::optional<int> left = stockLeftOf(row);
    auto* label = ui::child<ui::TextWidget>(item, "msgTextBMLabel");
    label->setTextAreaSize(area);
    label->setString(left ? fmt::format("{}  【 库存：{} 颗】", row.getMsg(), *left) : row.getMsg());
}

void showPet(Node* item, const PropsInfo& row, const PetBaseDataTable* kind) {
    ui::child(item, "imgIcon")->setVisible(false);
    Node* box = ui::child(item, "imgIconBox");
    // For a pet the row's image path is the name of an armature, not of a picture.
    Armature* figure = Armature::createPlaying(row.getImgPath());
    figure->setAnchorPoint(kAnchorCenter);
    // In the middle of the box, which is larger than a 64-point item box here.
    figure->setPosition(box->getContentSize().center());
    figure->setScale(0.65f);
    box->addChild(figure);
    // Without a pet row the figure still shows, just without the line about its talent.
    if (!kind) return;

    auto* talent = ui::TextBMFont::create(kind->getTalentMsg() + kind->getTalentValueMsg(), "fonts/zekoNormalText.fnt");
    talent->setAnchorPoint({0, 0.5f});
    talent->setPosition({196, 24});
    talent->setScale(0.75f);
    talent->setColor({51, 71, 0});
    item->addChild(talent);
}

// The ID decides, and the order of the tests matters. IDs up to the attack speed boost are sold in
// minutes but stocked in seconds, so a get count of 5 adds 300. The three IDs from the first gem
// offer on map to consecutive gems, starting with the blood stone. Whatever remains is treated as
// experience.
void grantBoostTabGoods(const PropsInfo& row, Node* messageParent) {
    constexpr int kSecondsPerMinute = 60;
    const int gemOffer = row.getPropsID() - props::kFirstGemOffer;
    if (row.getPropsID() <= props::kAttackSpeedBoost) {
        UserPropsDataTable::addStock(row.getPropsID(), row.getGetCount() * kSecondsPerMinute);
    } else if (gemOffer >= 0 && gemOffer < kGemOfferCount) {
        UserGemDataTable::insertGemData(gem::kBloodStone + gemOffer);
    } else {
        gift::grantExperienceWithMessage(row.getGetCount(), row.getName(), messageParent);
    }
}

// True at stage 5 until the boost tab has been opened once; `selectTab` sets the flag that ends
// it.
bool isGuideDue() {
    constexpr int kTaughtStage = 5;
    return UserDataTable::player()->getStageID() == kTaughtStage && !flags::isSet(keys::kIsFinishStoreOpt);
}

}  // namespace

StoreScene* StoreScene::createScene(Node* opener, int initSortID, int initItemID) {
    auto* store = make<StoreScene>();
    store->setLocalZOrder(kStoreZ);
    store->openOver(opener);
    // Both values have to be set before `initScene`, which opens the tab that it reads from
    // `getInitSortID`.
    store->setInitSortID(initSortID);
    store->setInitItemID(initItemID);
    store->initScene();
    return store;
}

void StoreScene::initScene() {
    if (dynamic_cast<KZBaseLayer*>(getFromScene())) MusicManager::getInstance()->setBackgroundMusicVolume(0.5f);
    removeKeyEventListener();
    rootNode_ = loadScreen("scene/storeScene.csb");
    initTopPanel(rootNode_, false);
    if (ui::Layout* counters = getTopPanel()) counters->setTouchEnabled(false);
    initCornerCloseButton(rootNode_);

    titleListView_ = ui::child<ui::ListView>(rootNode_, "titleListView");
    itemListView_ = ui::child<ui::ListView>(rootNode_, "itemListView");
    for (int tab = 0; tab < kTabCount; ++tab) onTap(getTab(tab), [this, tab] { selectTab(tab); });
    playEffect(sounds::kButton);
    selectTab(getInitSortID());
}

bool StoreScene::acceptsTaps() const {
    // Over a fight the store lies above the wait bar, which elsewhere stops touches during a flush.
    return KZBaseLayer::acceptsTaps() && !DBManager::getInstance()->isFlushPending();
}

void StoreScene::resetTopPanel() {
    KZBaseLayer::resetTopPanel();
    if (auto* fight = getOpener<FightScene>()) fight->resetTopPanel();
}

void StoreScene::releasedScene() {
    closeScreen();
}

// The fight shows what was bought before it goes on.
void StoreScene::refreshFight(FightScene& fight) {
    fight.buyResetMsg();
}

// ---- The tabs ----

ui::Button* StoreScene::getTab(int tab) const {
    return ui::child<ui::Button>(titleListView_, fmt::format("btTitle_{}", tab));
}

void StoreScene::selectTab(int tab) {
    // Opening the boost tab is what the guide asks for. The flag is set before the last line asks
    // `isGuideDue` again, so the spotlight does not come straight back.
    if (tab == kBoostTab && isGuideDue()) {
        Spotlight::remove(this, getTab(kBoostTab));
        flags::set(keys::kIsFinishStoreOpt);
    }
    // With `kNoTab`, which is 5, no button matches and all stay unlit.
    for (int other = 0; other < kTabCount; ++other) getTab(other)->setBright(other == tab);
    setInitSortID(tab);
    resetItemListView();
    // On the gift tab too: the world map opens that one, and sends the player back until the guide has been followed.
    if (isGuideDue() && !Spotlight::isShowing(this)) showTabSpotlight();
}

void StoreScene::resetItemListView() {
    itemListView_->removeAllItems();
    // The gift panel hangs on the root and not in the list, so emptying the list does not remove
    // it.
    rootNode_->removeChildByName(kGiftPanelName);
    const int tab = getInitSortID();
    const bool hasTab = tab >= 0 && tab < kTabCount;
    ui::child(rootNode_, "noTabPanel")->setVisible(!hasTab);
    ui::child(rootNode_, "petNote")->setVisible(tab == kPetTab);
    if (!hasTab) return;
    if (tab == kGiftTab) return initGiftPanel();

    RowList<UserPropsDataTable> rows = UserPropsDataTable::getItemDataListByPropsSortID(kSortOfTab[tab]);
    // The pet tab offers just the first three rows.
    if (tab == kPetTab && rows.size() > kListedPets) rows.resize(kListedPets);
    for (const auto& row : rows) {
        if (!isSoldOut(*row)) addPropsRow(row);
    }
    itemListView_->scrollToTop(0.1f);
}

void StoreScene::showTabSpotlight() {
    constexpr int kBoostTabTip = 4023;
    ui::Button* tab = getTab(kBoostTab);
    // The button lies inside a list, so its centre goes through world space into the store's own
    // coordinates, where the spotlight is placed.
    Spotlight{.target = tab,
              .point = convertToNodeSpace(tab->convertToWorldSpace(tab->getContentSize().center())),
              .pointerRotation = 180,
              .bob = {0, -48},
              .tipID = kBoostTabTip}
        .show(this);
}

// ---- The goods ----

void StoreScene::addPropsRow(UserPropsDataTable* row) {
    constexpr Size kDescriptionArea{400, 80};
    Node* item = ui::loadLayout("scene/storeItemLayer.csb");
    item->setName(fmt::format("props_{}", row->getPropsID()));
    ui::child<ui::TextWidget>(item, "nameTextBMLabel")->setString(row->getName());
    if (row->getPropsSortID() == props_sort::kPet) {
        // The pet row is found by position: the number of items already in the list is the index,
        // so the first pet takes row 0 and the second row 1. This needs the goods in the order of
        // the pet table, and the item must be pushed after this call.
        showPet(item, *row, PetBaseDataTable::getRow(itemListView_->getItemCount()));
    } else {
        ui::child<ui::ImageView>(item, "imgIcon")->loadTexture(row->getImgPath());
    }
    showDescription(item, *row, kDescriptionArea);
    if (row->getPayType() == kPayGold) ui::child<ui::ImageView>(item, "payTypeIcon")->loadTexture("ui/imgUI_gold.png");
    ui::child<ui::TextWidget>(item, "payValueBitmapFontLabel")
        ->setString(std::to_string(static_cast<int>(row->getPayValue())));
    // The list of rows ends with `resetItemListView`, so the closure holds its own reference to
    // keep the row alive until a tap.
    onTap(item, "btBuy", [this, row = RefPtr(row), item] { buy(row, item); });
    itemListView_->pushBackCustomItem(item);
}

void StoreScene::buy(UserPropsDataTable* row, Node* item) {
    constexpr Size kRestockedArea{480, 80};
    // If the payment does not go through, nothing is counted or granted.
    if (!pay(row->getPayType(), row->getPayValue(), this, {.offerMore = row->getPayType() == kPayIngots})) return;
    resetTopPanel();
    UserDefault* defaults = UserDefault::getInstance();
    // Counted before the stock is looked at below, so the description and the sold-out test
    // include this purchase.
    defaults->setInt(purchasesKey(*row), defaults->getInt(purchasesKey(*row)) + 1);
    buyCallBack(row);

    // The description is renewed before the item may be removed, since the item must not be used
    // afterwards. Pill 306 has a stock of 1, so its first purchase brings it to 0 and takes it off
    // the list.
    if (stockLeftOf(*row)) showDescription(item, *row, kRestockedArea);
    if (isSoldOut(*row)) itemListView_->removeItem(item);
}

// Puts the goods where their sort belongs: a pet by its serial ID, gold on the player, stones into
// stock under their own ID. An unknown sort grants nothing, yet the flush still runs and saves
// what was paid.
void StoreScene::buyCallBack(UserPropsDataTable* row) {
    switch (row->getPropsSortID()) {
        case props_sort::kPet: UserPetDataTable::insertPetData(row->getPropsSerialID(), 1); break;
        case props_sort::kGold: UserDataTable::player()->addGold(row->getGetCount()); break;
        case props_sort::kBoost: grantBoostTabGoods(*row, this); break;
        case props_sort::kStone: UserPropsDataTable::addStock(row->getPropsID(), row->getGetCount()); break;
        default: break;
    }
    UserPropsDataTable::setDBUpdateSql();
    UserDataTable::queueMoney();
    flushThen([this] {
        CommonUtil::showToast(CommonUtil::GetTextValue("storeBuySuccessfulTip"));
        refreshTopPanels(this);
    });
}

}  // namespace zeko
