/*
 * Shows the four black market offers as cards and sells them. Opening the screen loads the stored
 * offers, or rolls and stores a new set if it is the first visit or a stored one is not valid.
 * Both ways end in resetItemList, which rebuilds the cards from offers_. Refreshing and buying
 * take the payment first, make their change, and report it once flushThen calls back.
 */
#include "shop/BlackStoreScene.h"

#include "app/CommonUtil.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/UserDataTable.h"
#include "engine/ui/Widgets.h"
#include "hero/AttributeTitles.h"
#include "hero/ItemButtons.h"
#include "hero/ItemEffectBox.h"
#include "menus/MainScene.h"
#include "ui/Payment.h"

namespace zeko {
namespace {

constexpr const char* kIsOpenBlackStore = "isOpenBlackStore";
constexpr int kRefreshGold = 10000;

// The anchor is the lower left corner, so position is where the text begins. The label is returned
// so that the caller can measure it and put an extra behind it.
Node* addAttributeText(Node* item, const std::string& text, Vec2 position, Color3 color) {
    constexpr int kTextZ = 6;
    auto* label = ui::TextBMFont::create(text, "fonts/zekoNormalText.fnt");
    label->setAnchorPoint({0, 0});
    label->setScale(0.85f);
    label->setPosition(position);
    label->setColor(color);
    item->addChild(label, kTextZ);
    return label;
}

/// Answers whether any line shows an extra.
bool addAttributeLines(Node* item, const UserEquipmentDataTable& piece) {
    using enum Attribute;
    constexpr float kLineHeight = 28;
    constexpr Color3 kValueColor{71, 71, 71};
    constexpr Color3 kExtraColor{7, 61, 0};
    Vec2 position{16, 242};
    bool hasExtra = false;
    for (const Attribute attribute : {HP, MP, Hit, Miss, PAttack, SAttack, PDefense, SDefense}) {
        const float value = piece.getAttributes()[attribute];
        // A missing attribute takes up no line: a piece with just HP and PAttack fills y 242 and
        // 214.
        if (value <= 0) continue;
        const Node* line = addAttributeText(item, attributeTitle(attribute) + std::to_string(static_cast<int>(value)),
                                            position, kValueColor);
        if (const float extra = piece.getExtras()[attribute]; extra > 0) {
            constexpr float kExtraPullBack = 16;
            const Vec2 behind(position.x + line->getContentSize().width - kExtraPullBack, position.y);
            addAttributeText(item, fmt::format("+{}", static_cast<int>(extra)), behind, kExtraColor);
            hasExtra = true;
        }
        position.y -= kLineHeight;
    }
    return hasExtra;
}

void highlight(Node* item) {
    constexpr int kSparkStyle = 1;
    constexpr int kEmitters = 4;
    item->addChild(ItemEffectBox::createItemEffectBox(item->getContentSize(), kSparkStyle, kEmitters, 1.25f));
    // The card lets the glow behind it through.
    ui::child(item, "imgItemBox")->setOpacity(160);
}

}  // namespace

// The opener is set before initScene fills the screen, and releasedScene relies on it to find the
// way back.
BlackStoreScene* BlackStoreScene::createScene(Node* opener) {
    auto* screen = make<BlackStoreScene>();
    screen->setTag(tags::kListScreen);
    screen->openOver(opener);
    screen->initScene();
    return screen;
}

void BlackStoreScene::initScene() {
    rootNode_ = loadScreen("scene/blackStoreScene.csb");
    initTopPanel(rootNode_, false);
    initCornerCloseButton(rootNode_);
    itemListView_ = ui::child<ui::ListView>(rootNode_, "itemListView");
    onTap(rootNode_, "btReset", [this] { refresh(); });

    for (int place = 0; place < kOfferCount; ++place) offers_[place] = BlackEqData::load(place);
    // One damaged offer replaces all four. The first-visit question comes first because asking it
    // also records the visit; on that visit the loaded values are not checked.
    if (flags::isFirstTime(kIsOpenBlackStore) || !std::ranges::all_of(offers_, &BlackEqData::isValid)) {
        resetEqID();
    } else {
        resetItemList();
    }
}

void BlackStoreScene::releasedScene() {
    closeScreen([this] {
        // Opened from the main scene, the visit also completes the black market step. This
        // callback has to call returnToOpener itself, after the flag is set.
        if (getOpener<MainScene>()) flags::set(keys::kIsFinishBlackStoreOpt);
        returnToOpener();
    });
}

// Takes no payment, so a paid roll must go through refresh. Each offer is stored as soon as it is
// rolled, and the next visit finds the same set.
void BlackStoreScene::resetEqID() {
    for (int place = 0; place < kOfferCount; ++place) {
        offers_[place] = BlackEqData::roll(UserDataTable::player()->getStageID());
        offers_[place].store(place);
    }
    resetItemList();
}

void BlackStoreScene::resetItemList() {
    rootNode_->removeChildByName("initTextBMFont");
    // Clearing first lets this run again after each new roll, and starts the card names at offer_0
    // again.
    itemListView_->removeAllItems();
    for (const BlackEqData& offer : offers_) addOffer(offer);
}

void BlackStoreScene::addOffer(const BlackEqData& offer) {
    Node* item = ui::loadLayout("scene/blackStoreItemLayer.csb");
    // Named before it is pushed, so the count is still the card's own index, from offer_0 to
    // offer_3.
    item->setName(fmt::format("offer_{}", itemListView_->getItemCount()));
    itemListView_->pushBackCustomItem(item);

    UserEquipmentDataTable* piece = offer.createPiece();
    EquipmentButton* icon = addItemIcon(ui::child(item, "imgIcon"), piece, nullptr);
    ui::child<ui::TextWidget>(item, "nameBitmapFontLabel")->setString(piece->getName());
    ui::child<ui::TextWidget>(item, "payValueBitmapFontLabel")->setString(std::to_string(offer.getPrice()));
    if (offer.getPayType() == kPayIngots)
        ui::child<ui::ImageView>(item, "imgPayIcon")->loadTexture("ui/imgUI_ingot.png");
    if (addAttributeLines(item, *piece)) highlight(item);

    // Not onTap: the piece's dialog brings the sound.
    ui::child(item, "btBuy")->onClick([this, offer, icon] {
        if (acceptsTaps()) buy(offer, icon);
    });
}

void BlackStoreScene::refresh() {
    // A payment that fails leaves the old offers standing. After a successful one they still stay
    // until the flush calls back, and are then rolled anew.
    if (!payGold(kRefreshGold, this)) return;
    flushThen([this] {
        resetEqID();
        CommonUtil::showToast("物品成功刷新");
        refreshTopPanels(this);
    });
}

// The offer is not taken off the counter, so the same piece can be bought again as long as the
// player can pay.
void BlackStoreScene::buy(const BlackEqData& offer, EquipmentButton* icon) {
    if (!pay(offer.getPayType(), offer.getPrice(), this)) return;
    // Level, holes and extras are the ones createPiece gave the preview, so the piece in the bag
    // matches the card.
    UserEquipmentDataTable::insertEquipmentData(offer.eqID, offer.level, BlackEqData::kHoleCount, offer.getExtras());
    icon->openDialog(this, ItemAccess::Look);
    flushThen([this] {
        CommonUtil::showToast("成功购买，装备已放入背包");
        refreshTopPanels(this);
    });
}

}  // namespace zeko
