/*
 * Shows the list of activities and acts on the tapped item: the token exchange, sharing or the
 * month card. The constructor wires each item with its place in the list, and openActivity() turns
 * that place into an action. Sharing leaves through the host, and its result comes back later
 * through the static shareSuccessCallBack(), which pays the reward once and needs no open screen.
 * A weak pointer to the latest screen lets that callback find one to refresh.
 */
#include "menus/ActivityScene.h"

#include "app/CommonUtil.h"
#include "app/HostBridge.h"
#include "app/MusicManager.h"
#include "data/DBManager.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/Tables.h"
#include "engine/ui/Widgets.h"
#include "menus/ExchangeEqScene.h"
#include "menus/MainScene.h"
#include "shop/GiftDialog.h"
#include "ui/Payment.h"
#include "ui/Spotlight.h"
#include "ui/TipDialog.h"

namespace zeko {
namespace {

// The values are places in the layout's list, so their order must follow the layout.
enum Place { kExchange, kShare, kMonthCard };

constexpr const char* kShareRewardedKey = "isFinishShareReward";

WeakPtr<ActivityScene> openScreen;

bool hasMonthCard() {
    return UserDataTable::player()->getVipDay() > 0;
}

}  // namespace

// The weak pointer may still hold a screen that is no longer running; such a screen counts as
// closed.
ActivityScene* ActivityScene::getInstance() {
    return openScreen && openScreen->isRunning() ? openScreen.get() : nullptr;
}

ActivityScene::ActivityScene(Node* from) {
    constexpr int kFirstProgressWithGuide = 4;
    openScreen = this;
    setTag(tags::kMenuScreen);
    openOver(from);
    Node* root = loadScreen("scene/activityDialogLayer.csb");
    onTap(root, "btClose", [this] { releasedScene(); });

    itemListView_ = ui::child<ui::ListView>(root, "itemListView");
    for (int place = 0; place < itemListView_->getItemCount(); ++place) {
        auto* button = ui::find<ui::Button>(itemListView_->getItem(place), "itemButton");
        if (button) onTap(button, [this, place, button] { openActivity(place, button); });
    }
    // The taps have captured their places by now, so removing an item does not change what the
    // others do. Exchange and share come before this one and keep their indices, on which
    // showShareGuide() relies.
    if (hasMonthCard()) itemListView_->removeItem(kMonthCard);
    // The flag is not consulted until progress has reached 4.
    if (UserDataTable::player()->getStageID() >= kFirstProgressWithGuide && flags::isFirstTime(keys::kIsFinishShare))
        showShareGuide();
}

void ActivityScene::releasedScene() {
    closeScreen([this] {
        if (getOpener<MainScene>()) return returnToOpener();
        // A chapter map stays as it was, guidance and all; it only hears the back key again, which this screen took
        // so that one press would not close both.
        if (auto* screen = getOpener<KZBaseLayer>()) screen->resetKeyEventListener();
    });
}

void ActivityScene::showShareGuide() {
    constexpr int kShareTip = 4021;
    constexpr float kHoleScale = 1.05f;
    removeKeyEventListener();
    MusicManager::getInstance()->setBackgroundMusicVolume(0.5f);
    Node* item = itemListView_->getItem(kShare);
    auto* button = ui::child<ui::Button>(item, "itemButton");
    // The button's centre is in world coordinates, while the spotlight is shown on this screen,
    // hence the conversion.
    Spotlight{.target = button,
              .point = convertToNodeSpace(button->getWorldBox().center()),
              .tipID = kShareTip,
              .holeScale = kHoleScale}
        .show(this);
}

void ActivityScene::openActivity(int place, ui::Button* button) {
    constexpr int kExchangeZ = 100;
    if (place == kExchange) {
        addChild(ExchangeEqScene::createScene(this), kExchangeZ);
    } else if (place == kShare) {
        // The back key, taken by the guide, stays away for this visit: the close button is the way out, unless an
        // exchange screen opened from here gives it back as it closes.
        Spotlight::remove(this, button);
        HostBridge::call(HostAction::ShowShare);
    } else if (place == kMonthCard && !hasMonthCard()) {
        // Reached only without a month card; a tap while one is running falls through to the toast
        // that the activity is not open, as does any place past the known ones.
        openMonthCard(button);
    } else {
        CommonUtil::showToast("活动未开启");
    }
}

void ActivityScene::openMonthCard(ui::Button* button) {
    MusicManager::getInstance()->setBackgroundMusicVolume(0.5f);
    auto* offer = GiftDialog::createDialog(this, gift::kMonthCard);
    offer->callBackFun = [button] { button->loadTextureNormal("ui/activityScene/btUI_null.png"); };
    offer->show(this);
}

void ActivityScene::shareSuccessCallBack() {
    // The dialog below names these amounts in its text, 10 ingots and 5 minutes (300 seconds), so
    // change them together.
    constexpr int kIngots = 10;
    constexpr int kAttackSpeedSeconds = 300;
    // The player is tested first, so the flag is not asked while there is nobody to reward.
    if (!UserDataTable::player() || !flags::isFirstTime(kShareRewardedKey)) return;
    UserDataTable::player()->addIngots(kIngots);
    UserDataTable::queueMoney();
    UserPropsDataTable::addAttackSpeedPropsCount(kAttackSpeedSeconds);
    UserPropsDataTable::setDBUpdateSql();
    DBManager::getInstance()->doAllDBSet([] {
        // The screen is looked up when the callback runs, not captured beforehand, because it may
        // have closed since. The dialog appears either way.
        if (ActivityScene* screen = getInstance()) refreshTopPanels(screen);
        IconTipDialog::createDialog("首次分享", "成功分享游戏，获得10元宝 + 5分钟双倍攻速体验",
                                    "ui/goods/props/0-0.png", "ui/btUI_confirm.png")
            ->show();
    });
}

}  // namespace zeko
