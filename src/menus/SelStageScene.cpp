/*
 * Builds the map of one chapter and ties its buttons to the dialogs they open. The constructor
 * loads the map, sets up the gift and side buttons, fills in either the ordinary stages or the
 * boss rush, and ends with a refresh. The player's progress decides whether a stage shows stars,
 * burns as the current one or is locked. Taps on stages go through wireEntry, which takes the
 * guidance down, opens the dialog and refreshes the map through resetTopPanel once it closes. The
 * guidance shares isShowStageTip_ with releasedScene, which can refuse to close the map.
 */
#include "menus/SelStageScene.h"

#include "app/Channel.h"
#include "app/CommonUtil.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/SqliteUtil.h"
#include "data/StageDataTable.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widgets.h"
#include "menus/ActivityScene.h"
#include "menus/MainScene.h"
#include "menus/RoomDialogs.h"
#include "shop/GiftDialog.h"
#include "ui/ClimbEntryDialogs.h"
#include "ui/Spotlight.h"
#include "ui/StageMsgDialog.h"
#include "ui/StageMsgDialog_200.h"

namespace zeko {
namespace {

void showStars(ui::Button* stage, int stars) {
    constexpr int kMostStars = 3;
    constexpr float kPitch = 24;
    constexpr float kScale = 0.65f;
    // Without stars there is no row at all, rather than three grey ones. With 2 stars, the first
    // two stay bright and the third is greyed and named missedStar.
    if (stars <= 0) return;
    for (int i = 0; i < kMostStars; ++i) {
        auto* star = ui::ImageView::create("ui/worldScene/imgUI_star.png");
        star->setScale(kScale);
        // Centred under the button: at 20, 44 and 68 under a stage's icon, and under the wider boss icon too.
        star->setPosition({stage->getContentSize().width / 2 + kPitch * static_cast<float>(i - 1), 0});
        if (i >= stars) CommonUtil::AddColorGray(star);
        stage->addChild(star, 0, i < stars ? "star" : "missedStar");
    }
}

void showMarker(ui::Button* stage) {
    constexpr int kMarkerZ = 1005;
    constexpr Vec2 kLift{0, 48};
    constexpr Vec2 kBob{0, -20};
    auto* marker = ui::ImageView::create("ui/worldScene/imgUI_nowStageTip.png");
    marker->setAnchorPoint({0.5f, 0});
    marker->setScale(0.75f);
    marker->setPosition(stage->getContentSize().center() + kLift);
    // The second move undoes the first, so the marker is back in place after each second and does
    // not drift.
    marker->runAction(act::forever(act::sequence(act::moveBy(0.5f, kBob), act::moveBy(0.5f, -kBob))));
    stage->addChild(marker, kMarkerZ, "nowStageTip");
}

void lock(ui::Button* stage) {
    constexpr int kLockedOpacity = 160;
    stage->setTouchEnabled(false);
    stage->setOpacity(kLockedOpacity);
    CommonUtil::AddColorGray(stage);
    // The portrait is a child with a colour of its own, so it is greyed separately; buttons
    // without one are passed over.
    if (auto* portrait = ui::find(stage, "imgBoss")) CommonUtil::AddColorGray(portrait);
}

}  // namespace

SelStageScene* SelStageScene::createScene(MainScene* worldMap, int chapter) {
    return make<SelStageScene>(worldMap, chapter);
}

// The world map must outlive this one: mainScene_ is a plain pointer, and the gift countdown keeps
// reading it.
SelStageScene::SelStageScene(MainScene* worldMap, int chapter) : mainScene_(worldMap), bigStageID_(chapter) {
    openOver(worldMap);
    addBackdrop(0);  // The map itself takes no touches under a spotlight.
    root_ = loadMap(fmt::format("scene/stageSelScene_{}.csb", chapter));
    root_->setOpacity(0);
    root_->runAction(act::fadeIn(0.25f));
    pin(ui::child(root_, "titlePanel"), Edge::Middle);

    onTap(getMapScrollView(), "tipPanel", [this] { removeSpotlight(); });
    // Both gift buttons must exist before the refresh at the end, which updates their badges. An
    // introduction started here also keeps that refresh from beginning a stage lesson.
    initTimeReward();
    initLevelReward();
    initSideButtons();
    if (chapter == kBossRushChapter) {
        initBossRush();
    } else {
        initStages();
    }
    // Named with its class because a virtual call made in a constructor goes no further than this
    // class anyway.
    SelStageScene::resetTopPanel();
}

ui::Button* SelStageScene::wireButton(const char* name, Edge edge, std::function<void()> action) {
    auto* button = ui::child<ui::Button>(root_, name);
    pin(button, edge);
    onTap(button, std::move(action));
    return button;
}

void SelStageScene::initSideButtons() {
    wireButton("btBlueGame", Edge::Right, [this] {
        if (flags::isSet(keys::kIsFinishSetActorIcon)) return BluetoothSelDialog::createDialog()->show(this);
        SelActorIconDialog::createDialog()->show(this);
    });
    wireButton("btActivity", Edge::Right, [this] { addChild(ActivityScene::createScene(this)); });
    auto* gifts = wireButton("btGift", Edge::Right, [this] { openGift(gift::kListPage); });
    // Decided once, when the map is built: the channel must have gifts and the player must have
    // reached kGiftsStage.
    gifts->setVisible(channel::hasGifts() && getProgress() >= kGiftsStage);
    addSparks(gifts);
}

void SelStageScene::openGift(int giftID) {
    removeSpotlight();
    GiftDialog::createDialog(this, giftID)->show(this);
}

// The index is the place within the chapter, from 0, not the running stage number.
ui::Button* SelStageScene::getStageButton(int index) const {
    return ui::child<ui::Button>(getMapScrollView(), fmt::format("btStage_{}", index));
}

void SelStageScene::initStages() {
    for (int index = 0; index < kStagesPerChapter; ++index) {
        // Stage numbers run on through the chapters: in chapter 0 they equal the index, and
        // chapter 1 begins at kStagesPerChapter.
        const int stageID = bigStageID_ * kStagesPerChapter + index;
        ui::Button* button = getStageButton(index);
        wireEntry(button, [stageID] { return StageMsgDialog::createDialog(stageID); });
        if (const auto* stage = StageDataTable::getStageData(stageID))
            ui::child<ui::TextWidget>(button, "nameBitmapFontLabel")->setString(stage->getTitle());

        // A chapter wholly behind the player's progress has stars but no current stage, and one
        // wholly ahead of it is locked throughout.
        if (stageID < getProgress()) {
            showStars(button, UserDefault::getInstance()->getInt(keys::stageScroeLevel(stageID)));
        } else if (stageID == getProgress()) {
            showAsCurrent(button, stageID);
        } else {
            lock(button);
        }
    }
    wireEntry(ui::child<ui::Button>(getMapScrollView(), "btTaskStage"),
              [this] { return TaskStageMsgDialog::createDialog(bigStageID_); });
}

void SelStageScene::showAsCurrent(ui::Button* button, int stageID) {
    constexpr int kFirstUnguidedStage = 5;  // Up to here the guidance points the way.
    // The last stage of a chapter is its boss, which keeps its own icon instead of the common one
    // for the current stage.
    const bool isBoss = (stageID + 1) % kStagesPerChapter == 0;
    if (!isBoss) button->loadTextureNormal("ui/worldScene/btUI_nowStageIcon.png");
    addFire(button, button->getContentSize().center(), -1);
    if (stageID >= kFirstUnguidedStage) showMarker(button);
    scrollTo(button);
}

void SelStageScene::initBossRush() {
    constexpr int kBossCount = 6;
    constexpr int kOpeningTalk = 10000;
    // The six bosses are open whatever the player's progress, and their dialogs take a number from
    // 0 to 5 instead of a stage number.
    for (int boss = 0; boss < kBossCount; ++boss)
        wireEntry(getStageButton(boss), [boss] { return StageMsgDialog_200::createDialog(boss); });
    if (flags::isFirstTime(keys::kIsFinishDialogue10000))
        SqliteUtil::getInstance()->checkShowDialogue(kOpeningTalk, -1, this);
}

void SelStageScene::wireEntry(ui::Button* button, std::function<KZDialogBase*()> createDialog) {
    // The button stays off while its dialog is open, so that the dialog is opened once however often it is tapped.
    onTap(button, [this, button, createDialog = std::move(createDialog)] {
        removeSpotlight();
        // With the lesson taken down the music comes back too, rather than staying low over the map.
        setMusicLowered(false);
        KZDialogBase* dialog = createDialog();
        // Leaves before the button is switched off: without a dialog, no close callback would
        // switch it on again.
        if (!dialog) return;
        button->setTouchEnabled(false);
        dialog->setCloseCallback([this, button] {
            button->setTouchEnabled(true);
            resetTopPanel();
        });
        dialog->show(this);
    });
}

void SelStageScene::resetTopPanel() {
    MapScreen::resetTopPanel();
    checkButtonTip();
    showBoosts();
    // Once a gift has been introduced, later refreshes of this visit start no stage lesson either.
    if (!isShowRewardTip_) checkStageTip();
}

void SelStageScene::releasedScene() {
    // The flag stays set after the lesson, so the spotlight is asked as well: the map is held open
    // just while the lesson is on display.
    if (isShowStageTip_ && Spotlight::isShowing(this)) return;
    closeScreen();
}

}  // namespace zeko
