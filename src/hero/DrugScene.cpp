/*
 * Runs the potion shop: a list of potions to buy, two stock labels, and a slider for the
 * percentage at which potions are drunk without a tap. Opening fills the slider, then the stocks,
 * then the list, where the lesson may mark one buy button as free. A tap passes through payment,
 * the purchase record and the grant to a save, and only after that save does the screen report
 * success. The slider's value lives in autoUsePercent_ and is written to UserDefault only when the
 * screen closes.
 */
#include "hero/DrugScene.h"

#include "app/CommonUtil.h"
#include "app/GameApplication.h"
#include "app/MusicManager.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/UserDataTable.h"
#include "data/UserPropsDataTable.h"
#include "engine/ui/Widgets.h"
#include "ui/Payment.h"

namespace zeko {
namespace {

/// One of the two stocks. Even serial ids fill the first, odd ones the second.
struct Stock {
    int propsID;
    // Names the UserDefault float that holds the seconds of unlimited use; above zero,
    // resetStock() shows it in place of the count.
    const char* unlimitedTimeKey;
    const char* label;
};
constexpr Stock kStocks[] = {{props::kHpPotion, keys::kHpPropsUseTime, "hpBitmapFontLabel"},
                             {props::kMpPotion, keys::kMpPropsUseTime, "mpBitmapFontLabel"}};
// Serials 0 to 5 add potions to a stock, while 6 and 7 add an hour of unlimited use.
constexpr int kFirstUnlimitedSerial = 6;
constexpr int kLastSerial = 7;
constexpr float kUnlimitedSeconds = 3600;

// The guide
constexpr int kFreePotion = props::id(props_sort::kPotion, 4);
constexpr int kLastTaughtStage = 4;
constexpr float kScrollToFreePotion = -480;
constexpr int kFreePotionTip = 2012;
constexpr int kStockedTalk = 3007;

// Parity picks the stock: serial 4 adds getGetCount() potions to the first, serial 7 adds 3600
// seconds to the second. The range check must precede the modulo, because a negative odd serial
// would give index -1.
void grant(const PropsBaseDataTable& potion) {
    const int serial = potion.getPropsSerialID();
    if (serial < 0 || serial > kLastSerial) return;
    const Stock& stock = kStocks[serial % 2];
    if (serial < kFirstUnlimitedSerial) {
        UserPropsDataTable::addStock(stock.propsID, potion.getGetCount());
        UserPropsDataTable::setDBUpdateSql();
    } else {
        UserDefault* defaults = UserDefault::getInstance();
        // Time is added to what is left, so two purchases in a row from zero make 7200 seconds,
        // shown as 120 minutes.
        defaults->setFloat(stock.unlimitedTimeKey, defaults->getFloat(stock.unlimitedTimeKey) + kUnlimitedSeconds);
    }
}

void recordPurchase(const PropsBaseDataTable& potion) {
    // The flag is set whatever the currency; the event below goes out only for potions priced in
    // ingots.
    flags::set(fmt::format("isBuy{}-{}", potion.getPropsSortID(), potion.getPropsSerialID()));
    if (potion.getPayType() != kPayIngots) return;
    GameApplication::onTCEvent(
        "商城", "成功购买",
        fmt::format("商品-{}#消耗元宝数-{}#购买时间-{}", potion.getName(),
                    CommonUtil::float2string(potion.getPayValue()), CommonUtil::getSystemTime()));
}

}  // namespace

DrugScene* DrugScene::createScene(Node* from) {
    auto* screen = make<DrugScene>();
    screen->openScreen(from, "scene/drugScene.csb");
    screen->initScene();
    return screen;
}

void DrugScene::initScene() {
    initSlider();
    resetStock();
    initList();
}

// The slider's value is saved here whichever way the screen is left. Over the world map the visit
// is also flagged as done, and the first such closing leads to a talk and a sound instead of the
// plain return.
void DrugScene::releasedScene() {
    closeScreen([this] {
        UserDefault::getInstance()->setInt(keys::kAutoUseDrugPercent, autoUsePercent_);
        if (!isOverWorldMap()) return returnToOpener();
        flags::set(keys::kIsFinishDrugOpt);
        if (!flags::isFirstTime(keys::kIsFinishDrugTeachDialogue)) return returnToOpener();
        returnToWorldMapWithTalk(kStockedTalk);
        playEffect("audio/optFinishDrugSound.mp3");
    });
}

void DrugScene::onScreenAboveClosed() {
    HeroScreenBase::onScreenAboveClosed();
    resetStock();
}

void DrugScene::initSlider() {
    auto* slider = ui::child<ui::Slider>(getRootNode(), "percentSlider");
    slider->setPercent(UserDefault::getInstance()->getInt(keys::kAutoUseDrugPercent));
    const auto follow = [this, slider] {
        autoUsePercent_ = slider->getPercent();
        resetMsg();
    };
    slider->addTouchEventListener([follow](ui::Widget*, ui::TouchEventType) { follow(); });
    // Called once by hand so that autoUsePercent_ takes the saved setting. Without it, closing the
    // screen with the slider untouched would overwrite the setting with 0.
    follow();
}

void DrugScene::resetMsg() {
    // Both ends of the slider mean drinking by hand; a value between them, such as 30, gives the
    // text for "below 30%".
    const bool manual = autoUsePercent_ == 0 || autoUsePercent_ == 100;
    setText(getRootNode(), "msgBitmapFontLabel",
            fmt::format("【购买的药品会自动填充到底端容器中，战斗过程中人物生命或法力{}】",
                        manual ? "需手动使用" : fmt::format("低于{}%时自动使用", autoUsePercent_)));
    setText(getRootNode(), "useValueBitmapFontLabel",
            manual ? "【生命、法力需手动使用】" : fmt::format("【生命、法力低于{}%自动恢复】", autoUsePercent_));
}

void DrugScene::resetStock() {
    for (const Stock& stock : kStocks) {
        const float seconds = UserDefault::getInstance()->getFloat(stock.unlimitedTimeKey);
        setText(getRootNode(), stock.label,
                seconds > 0 ? fmt::format("无限{}分钟", static_cast<int>(seconds / 60))
                            : std::to_string(UserPropsDataTable::getStock(stock.propsID)));
    }
}

void DrugScene::initList() {
    auto* list = ui::child<ui::ListView>(getRootNode(), "itemListView");
    for (const auto& potion : PropsBaseDataTable::getItemDataListByPropsSortID(props_sort::kPotion)) {
        list->pushBackCustomItem(createItem(potion));
    }
    // An unfinished lesson is enough to scroll the list, but the free offer also needs the
    // potion's row to exist and a stage of at most 4.
    if (flags::isSet(keys::kIsFinishDrugTeach)) return;
    list->setInnerContainerPosition({kScrollToFreePotion, 0});
    auto* button = ui::find<ui::Button>(list, fmt::format("potion_{}/btBuy", kFreePotion));
    if (button && UserDataTable::player()->getStageID() <= kLastTaughtStage) offerFreePotion(button);
}

Node* DrugScene::createItem(PropsBaseDataTable* potion) {
    Node* item = ui::loadLayout("scene/drugItemLayer.csb");
    // initList() finds the free potion's button by this name, so the two formats must stay alike.
    item->setName(fmt::format("potion_{}", potion->getPropsID()));
    setText(item, "nameBitmapFontLabel", potion->getName());
    setText(item, "countBitmapFontLabel", potion->getMsg());
    setText(item, "payValueBitmapFontLabel", std::to_string(static_cast<int>(potion->getPayValue())));
    ui::child<ui::ImageView>(item, "imgIconBox/imgIcon")->loadTexture(potion->getImgPath());
    if (potion->getPayType() == kPayIngots) {
        ui::child<ui::ImageView>(item, "imgPayTypeIcon")->loadTexture("ui/imgUI_ingot.png");
    }
    auto* button = ui::child<ui::Button>(item, "btBuy");
    // The handler holds its own reference, so the potion outlives the list that initList() walked
    // through.
    onTap(button, [this, potion = RefPtr(potion), button] { buy(*potion, button); });
    return item;
}

void DrugScene::offerFreePotion(ui::Button* button) {
    removeKeyEventListener();
    // Remembering the button is what makes its next tap free in buy().
    freeButton_ = button;
    button->loadTextureNormal("ui/taskScene/btUI_receive.png");
    showSpotlightFromBelow({.target = button, .tipID = kFreePotionTip});
}

void DrugScene::buy(const PropsBaseDataTable& potion, ui::Button* button) {
    // Only the potion that the lesson points at is free: the others cost their price even while the lesson is on.
    const bool isFree = button == freeButton_;
    if (isFree) {
        // Cleared at once, so that a later tap on the same button goes through pay().
        freeButton_ = nullptr;
        removeSpotlight();
        button->loadTextureNormal("ui/btUI_buy.png");
    } else if (!pay(potion.getPayType(), potion.getPayValue(), this)) {
        return;
    }
    refreshTopPanels(this);
    recordPurchase(potion);
    grant(potion);

    // The button stays dead until the save is over, so a second tap cannot buy again in between.
    // isFree is captured because freeButton_ has been cleared by then.
    button->setTouchEnabled(false);
    flushThen([this, button, isFree] {
        button->setTouchEnabled(true);
        finishPurchase(isFree);
    });
}

void DrugScene::finishPurchase(bool wasFree) {
    resetStock();
    // A paid purchase ends the lesson too: the next visit neither scrolls nor offers a free
    // potion.
    flags::set(keys::kIsFinishDrugTeach);
    CommonUtil::showToast(wasFree ? "成功领取高级回血丹" : CommonUtil::GetTextValue("storeBuySuccessfulTip"));
    if (wasFree) pointAtClose();
}

}  // namespace zeko
