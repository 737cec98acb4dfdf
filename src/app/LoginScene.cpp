/*
 * Builds the title screen with its start button, a fan of settings buttons, side buttons that
 * slide in and a button for leaving. The constructor wires them and asks the host which services
 * it has. `checkOpenSetButton` then brings the fan into line with `isSetOpen_`, which must be
 * changed before each call. Starting the game applies the daily reset and then changes to the main
 * scene; leaving goes through the host's own exit or the game's dialog.
 */
#include "app/LoginScene.h"

#include "app/CommonUtil.h"
#include "app/DailyReset.h"
#include "app/HealthAdvice.h"
#include "app/HostBridge.h"
#include "app/LoadingScene.h"
#include "app/MusicManager.h"
#include "app/PreloadList.h"
#include "data/DBManager.h"
#include "data/DefaultsKeys.h"
#include "data/Tables.h"
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/Widgets.h"
#include "menus/MainScene.h"
#include "shop/GiftDialog.h"
#include "ui/ExitDialog.h"
#include "ui/NoticeDialog.h"
#include "ui/SoundSetDialog.h"
#include "ui/TipDialog.h"

namespace zeko {
namespace {

constexpr float kFoldedScale = 0.01f;
constexpr float kFanStagger = 0.15f;
constexpr float kFanSeconds = 0.25f;
// Folding counts its delays back from this many places, even when the fan has lost its last
// button. With three buttons the first to fold therefore starts after 0.15 seconds, not at once.
constexpr int kFanPlaces = 4;

// The values are signs: `moveToEdge` multiplies the border by them, so -1 moves a node left and 1
// moves it right.
enum Edge { kLeftEdge = -1, kRightEdge = 1 };

void moveToEdge(Node* node, Edge edge) {
    node->setPositionX(node->getPositionX() + static_cast<float>(edge) * CommonUtil::getScreenBorderSpacing());
}

void slideInFrom(Node* node, Edge edge) {
    moveToEdge(node, edge);
    // Read after the move to the edge, so the button comes to rest at the screen's edge and not at
    // its place in the layout.
    const Vec2 home = node->getPosition();
    const float width = node->getContentSize().width;
    // The layer stands a border to the right, so a button from the left starts a border further out: at minus its
    // width alone it would wait in plain sight on a wide screen and then slide the wrong way.
    node->setPositionX(edge == kLeftEdge ? -width - CommonUtil::getScreenBorderSpacing()
                                         : CommonUtil::getVisibleSize().width + width);
    node->runAction(act::sequence(act::delay(0.5f), act::ease(Ease::BackOut, act::moveTo(1, home))));
}

void stampTitle(Node* title) {
    constexpr float kSeconds = 0.75f;
    const Vec2 home = title->getPosition();
    title->setPosition(kDesignCenter);
    title->setOpacity(0);
    title->setScale(3);
    // The three run together: the title is opaque after 0.3 seconds, while it goes on moving and
    // shrinking until 0.75.
    title->runAction(act::spawn(act::fadeIn(0.3f), act::ease(Ease::BackOut, act::moveTo(kSeconds, home)),
                                act::ease(Ease::BackOut, act::scaleTo(kSeconds, 1))));
}

void unfold(ui::Widget* button, int place) {
    button->setScale(kFoldedScale);
    button->setVisible(true);
    // Place 0 opens at once and place 3 after 0.45 seconds, so four buttons are open after 0.7.
    // Each takes touches only at its full size.
    button->runAction(act::sequence(act::delay(kFanStagger * static_cast<float>(place)), act::scaleTo(kFanSeconds, 1),
                                    act::call([button] { button->setTouchEnabled(true); })));
}

void fold(ui::Widget* button, int place) {
    // The reverse order of opening: place 3 folds at once and place 0 after 0.45 seconds.
    button->runAction(act::sequence(act::delay(kFanStagger * static_cast<float>(kFanPlaces - 1 - place)),
                                    act::scaleTo(kFanSeconds, kFoldedScale), act::hide(),
                                    act::call([button] { button->setTouchEnabled(false); })));
}

}  // namespace

Scene* LoginScene::createScene() {
    return CommonUtil::createSceneOf(make<LoginScene>());
}

LoginScene::LoginScene() {
    setPositionX(CommonUtil::getScreenBorderSpacing());
    Node* root = ui::loadLayout("scene/loginScene.csb");
    addChild(root);

    initSettingsFan(root);
    startHealthAdvice(root);
    initSideButtons(root);
    stampTitle(ui::child(root, "imgTitle"));
    heartAction(onTap(root, "btStartGame", [this] { startGame(); }));

    isUseSdkExitGame_ = HostBridge::ask(HostQuestion::IsUseSDK_ExitGame);
    ui::Widget* back = ui::child(root, "btBack");
    moveToEdge(back, kRightEdge);
    back->onClick([this, back] {
        back->setTouchEnabled(false);
        releasedScene();
        back->setTouchEnabled(true);
    });

    grantVersionReward();
    DBManager::getInstance()->checkIsOpenKTPlay();
}

LoginScene::~LoginScene() {
    // Posted so that it runs after this destructor, when the scene's nodes no longer hold on to
    // their pictures. Those that the world map lists are kept.
    Scheduler::post([] { LoadingScene::purgeTexturesExcept(listWorldMapAssets(true)); });
}

void LoginScene::onEnter() {
    KZBaseLayer::onEnter();
    keepMapMusicPlaying();
}

void LoginScene::initSettingsFan(Node* root) {
    btSet_ = ui::child<ui::Button>(root, "btSet");
    moveToEdge(btSet_, kLeftEdge);
    onTap(btSet_, [this] {
        isSetOpen_ = !isSetOpen_;
        checkOpenSetButton();
    });
    fanButtons_ = {
        onTap(btSet_, "btSystem", [] { SoundSetDialog::createDialog()->show(); }),
        onTap(btSet_, "btComplaints", [] { CommonUtil::showToast("该界面需修改，暂无法进入！"); }),
        onTap(btSet_, "btAbout", [] { HostBridge::call(HostAction::ShowAboutDialog); }),
        onTap(btSet_, "btMoreGame", [] { HostBridge::call(HostAction::ToMoreGame); }),
    };
    if (!HostBridge::ask(HostQuestion::IsUseSDK_MoreGame)) {
        // This relies on "btMoreGame" standing last in the list. It is also taken out of the list,
        // because `unfold` would make it visible again.
        fanButtons_.back()->setVisible(false);
        fanButtons_.pop_back();
    }
    checkOpenSetButton();
}

void LoginScene::initSideButtons(Node* root) {
    constexpr int kFirstStageWithGifts = 4;
    slideInFrom(onTap(root, "btAnnouncement", [this] { AnnouncementDialog::createDialog()->show(this); }), kLeftEdge);
    ui::Widget* giftButton =
        onTap(root, "btGift", [this] { GiftDialog::createDialog(this, gift::kListPage)->show(this); });
    slideInFrom(giftButton, kRightEdge);
    giftButton->setVisible(UserDataTable::player()->getStageID() >= kFirstStageWithGifts);
}

void LoginScene::checkOpenSetButton() {
    constexpr float kOpenSeconds = 5;
    btSet_->getRenderer()->setRotation(isSetOpen_ ? 0 : 180);
    for (int place = 0; place < std::ssize(fanButtons_); ++place) {
        // Also when folding: an opening still under way would make the folded button touchable again.
        fanButtons_[place]->stopAllActions();
        (isSetOpen_ ? unfold : fold)(fanButtons_[place], place);
    }
    if (!isSetOpen_) return;
    // Folds the fan by itself 5.25 seconds after it began to open. The timer runs on a fan button,
    // so the `stopAllActions` above cancels it when the player folds the fan first.
    fanButtons_.front()->runAction(act::after(kFanSeconds + kOpenSeconds, [this] {
        isSetOpen_ = false;
        checkOpenSetButton();
    }));
}

void LoginScene::grantVersionReward() {
    UserDefault& defaults = *UserDefault::getInstance();
    if (!defaults.getBool(keys::kIsRewardVersion20)) return;
    const GemBaseDataTable* stone = GemBaseDataTable::findDataByGemID(gem::kBloodStone);
    // Returning here leaves the flag set, so the gift stays due for a later visit.
    if (!stone) return;
    // One call for each of the two stones that the dialog announces.
    UserGemDataTable::insertGemData(gem::kBloodStone);
    UserGemDataTable::insertGemData(gem::kBloodStone);
    IconTipDialog::createDialog("游戏提示",
                                "新版本加入新型宝石，可到商城-道具中购买，新版本赠送热爱霁川刃影的玩家“噬血石x2”",
                                stone->getImgPath(), "ui/btUI_confirm.png")
        ->show(this);
    DBManager::getInstance()->doAllDBSet();
    // Cleared last, after the stones are inserted and the save has been asked to write them.
    defaults.setBool(keys::kIsRewardVersion20, false);
}

void LoginScene::startGame() {
    isStartGame_ = true;
    // The day is read at the tap and carried into the posted step. There the reset comes first, so
    // that the main scene is built on the new day's values.
    Scheduler::post([day = DBManager::getSystemDay()] {
        applyDailyReset(day);
        CommonUtil::changeScene(MainScene::createScene());
    });
}

void LoginScene::releasedScene() {
    // A host with its own exit takes over entirely: neither the base class's step nor the game's
    // dialog follows.
    if (isUseSdkExitGame_) {
        HostBridge::call(HostAction::ExitGame);
        return;
    }
    KZBaseLayer::releasedScene();
    ExitDialog* dialog = ExitDialog::create();
    dialog->setToResetKeyEventScene(this);
    dialog->show();
}

}  // namespace zeko
