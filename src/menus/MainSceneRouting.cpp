// What the buttons of the world map open.

#include <algorithm>

#include "app/CommonUtil.h"
#include "app/DailyReset.h"
#include "app/HostBridge.h"
#include "app/MusicManager.h"
#include "app/Sounds.h"
#include "data/ActorDataTable.h"
#include "data/DBManager.h"
#include "data/ItemIds.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widgets.h"
#include "hero/ActorMainScene.h"
#include "hero/DrugScene.h"
#include "hero/SkillScene.h"
#include "menus/ActivityScene.h"
#include "menus/MainScene.h"
#include "menus/SelStageScene.h"
#include "menus/TaskScene.h"
#include "shop/BlackStoreScene.h"
#include "shop/GiftDialog.h"
#include "shop/RechargeDialog.h"
#include "shop/SignDialog.h"
#include "shop/StoreScene.h"
#include "ui/ClimbEntryDialogs.h"

namespace zeko {
namespace {

DBManager& database() {
    return *DBManager::getInstance();
}

}  // namespace

// The button is remembered by pointer beside the method that opens its screen, so touchButton can
// serve them all with one listener. A sender without such a route still clicks but opens nothing.
ui::Button* MainScene::wireButton(ui::ListView* list, const char* name, void (MainScene::*open)()) {
    auto* button = ui::child<ui::Button>(list, name);
    button->setTouchEnabled(true);
    button->addTouchEventListener([this](ui::Widget* sender, ui::TouchEventType type) { touchButton(sender, type); });
    routes_.push_back({button, open});
    return button;
}

// Taps are dropped while the buttons are deaf, which keeps a second screen from being opened
// during a load. Raising guideRound_ makes a spotlight that checkMenuTip has posted, but not yet
// built, give up when its turn comes.
void MainScene::touchButton(ui::Widget* sender, ui::TouchEventType type) {
    if (!getIsTouchButtonEnabel() || type != ui::TouchEventType::Ended) return;
    playEffect(sounds::kButton);
    removeSpotlight();
    ++guideRound_;
    const auto route = std::ranges::find(routes_, sender, &Route::button);
    if (route != routes_.end()) (this->*route->open)();
}

// Whoever calls this must see that the buttons are switched on again, through finishOpening or a
// callback of its own, or the map stays deaf. The music comes back with the next checkMenuTip.
void MainScene::beginOpening() {
    setIsTouchButtonEnabel(false);
    setMusicLowered(true);
}

// The buttons wake one second after the screen is added, not at once, so a hasty second tap cannot
// open another screen on top.
void MainScene::finishOpening(Node* screen) {
    constexpr float kDeafSeconds = 1;
    addChild(screen);
    runAction(act::after(kDeafSeconds, [this] { setIsTouchButtonEnabel(true); }));
}

// The order of the checks matters. With a reachedChapter of 2, chapter 2 opens and chapter 3 only
// brings the toast. The endless chapter, 100, gets its dialog only when reachedChapter is 100 as
// well; otherwise it counts as locked.
void MainScene::openChapter(int chapter, int reachedChapter) {
    // Decided on the progress that the map was built with, as its titles and its fire show it.
    if (chapter == kEndlessChapter && reachedChapter == kEndlessChapter)
        return EndlessStageMsgDialog::createDialog()->show(this);
    // Tested before the comparison with reachedChapter, since 200 would exceed an ordinary chapter
    // number and be turned away as locked.
    if (chapter == kBossRushChapter) return addChild(SelStageScene::createScene(this, chapter));
    if (chapter > reachedChapter || chapter == kEndlessChapter)
        return CommonUtil::showToast(CommonUtil::GetTextValue("lockStageTip"));
    removeSpotlight();
    addChild(SelStageScene::createScene(this, chapter));
}

void MainScene::openRecharge() {
    beginOpening();
    auto* packs = RechargeDialog::createDialog();
    // No timer wakes the buttons here; they stay deaf until the dialog closes.
    packs->setCloseCallback([this] {
        onScreenAboveClosed();
        setIsTouchButtonEnabel(true);
    });
    packs->show(this);
}

void MainScene::openGifts() {
    setMusicLowered(true);
    GiftDialog::createDialog(this, gift::kListPage)->show(this);
}

void MainScene::openMonthCard() {
    setMusicLowered(true);
    GiftDialog::createDialog(this, gift::kMonthCard)->show(this);
}

// The dialog needs the day from the query, so the buttons stay deaf until the answer arrives.
// signButton_ is used unchecked and must exist when this runs.
void MainScene::openSignIn() {
    setIsTouchButtonEnabel(false);
    const auto open = [this](int webDay) {
        setMusicLowered(true);
        auto* dialog = SignDialog::createDialog(this, webDay);
        // checkMenuTip also brings the music back to full volume, so the callback need not do it.
        dialog->setCloseCallback([this] {
            resetTopPanel();
            checkMenuTip();
        });
        dialog->show(this);
        // Earlier actions are stopped first, so that opening the dialog repeatedly does not pile
        // them up on the button.
        signButton_->stopAllActions();
        heartAction(signButton_);
        setIsTouchButtonEnabel(true);
    };
    database().queryHttpDayData(keepAlive(this, open), "获取数据中，请稍候");
}

void MainScene::openActivities() {
    addChild(ActivityScene::createScene(this));
}

// The steps form a chain: reset the day's tasks, write them, read them back, and only then build
// the screen. The buttons come back in the last step, because a tap before it would find the
// screen still loading.
void MainScene::openTasks() {
    beginOpening();
    applyDailyReset(DBManager::getSystemDay());
    // Read back before the reset is on disk, the rows would be yesterday's.
    flushThen([this] {
        database().reloadTasksInListOrder(keepAlive(this, [this] {
            addChild(TaskScene::createScene(this));
            setIsTouchButtonEnabel(true);
        }));
    });
}

void MainScene::openHeroes() {
    beginOpening();
    reloadThen({TableName::UserEquipment, TableName::Actor},
               [this] { finishOpening(ActorMainScene::createScene(this)); });
}

// skillTipHeroIndex_ is read only once the tables are back. It comes from the last chooseGuide,
// and is kNoHero if the equipment or task check picked a guide before checkSkills had its turn.
void MainScene::openSkills() {
    beginOpening();
    reloadThen({TableName::UserEquipment, TableName::ActorSkill, TableName::Actor},
               [this] { finishOpening(SkillScene::createScene(this, skillTipHeroIndex_)); });
}

// Only the last table's reload carries `done`: for UserEquipment, ActorSkill, Actor, the first two
// get an empty callback and Actor gets the real one. The list must not be empty, or `done` never
// runs, and its last table must not appear twice, or `done` runs twice.
void MainScene::reloadThen(std::vector<TableName> tables, std::function<void()> done) {
    flushThen([this, tables = std::move(tables), done = std::move(done)] {
        for (const TableName table : tables)
            database().reloadTable(table, table == tables.back() ? keepAlive(this, done) : DBCallback());
    });
}

// Unlike the hero and skill screens, this one is built at once, without a flush or a reload of
// tables.
void MainScene::openPotions() {
    beginOpening();
    finishOpening(DrugScene::createScene(this));
}

void MainScene::openBlackStore() {
    beginOpening();
    finishOpening(BlackStoreScene::createScene(this));
}

void MainScene::openGiftPacks() {
    beginOpening();
    finishOpening(StoreScene::createScene(this, StoreScene::kGiftTab));
}

void MainScene::openCommunity() {
    HostBridge::call(HostAction::ShowTPlay);
}

// The better of the two heroes decides, so levels 3 and 15 are enough while 14 and 14 are not. The
// second hero's level counts without a look at whether that hero is unlocked.
void MainScene::openLeaderboard() {
    constexpr int kLeaderboardLevel = 15;
    const int level = std::max(ActorDataTable::hero(kHeroOne)->getLevel(), ActorDataTable::hero(kHeroTwo)->getLevel());
    if (level < kLeaderboardLevel) return CommonUtil::showToast("需任意英雄达到15级后开启");
    HostBridge::call(HostAction::ShowKTLeaderBoard);
}

}  // namespace zeko
