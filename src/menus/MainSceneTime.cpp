// The month card's daily reward and the countdown to the online-time gift.

#include <algorithm>

#include "app/CommonUtil.h"
#include "data/DBManager.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/UserDataTable.h"
#include "menus/MainScene.h"
#include "ui/TipDialog.h"

namespace zeko {

// Pays at most once per system day. The day is stored before the card is looked at, so a card
// bought later that day first pays here on the next one.
void MainScene::checkMonthCard() {
    static constexpr int kDailyIngots = 50;
    static constexpr int kDailyGold = 8888;

    UserDefault& defaults = *UserDefault::getInstance();
    const int day = DBManager::getSystemDay();
    // Compares for equality only, so a day that differs in either direction counts as a new one.
    if (day == defaults.getInt(keys::kNowSystemDay)) return;
    defaults.setInt(keys::kNowSystemDay, day);

    UserDataTable* player = UserDataTable::player();
    if (player->getVipDay() <= 0) return;
    // Taken off before the reward is offered, so the message shows what is left: a card with 1 day
    // still pays and then shows 0.
    player->setVipDay(player->getVipDay() - 1);

    // Looks the player up again when the dialog is answered rather than keeping the pointer from
    // above. Ingots, gold and the reduced day count are queued in one update, and the top panel is
    // refreshed after the flush.
    const auto grant = [this] {
        UserDataTable* holder = UserDataTable::player();
        holder->addIngots(kDailyIngots);
        holder->addGold(kDailyGold);
        holder->queueUpdate({{"ingotValue", holder->getIngotValue()},
                             {"goldValue", holder->getGoldValue()},
                             {"vipDay", holder->getVipDay()}});
        flushThen([this] { resetTopPanel(); });
    };
    const std::string message = fmt::format(
        "月卡持有者，欢迎进入《霁川刃影Ⅱ》，今天首次进行游戏，成功获得 {}元宝 与 {}金币，月卡剩余天数：{}天",
        kDailyIngots, kDailyGold, player->getVipDay());
    auto* dialog = IconTipDialog::createDialog("月卡", message, "ui/goods/imgUI_moonVipIcon.png",
                                               "ui/taskScene/btUI_receive.png", grant, grant);
    // The day is spent by now, so leaving by the back key would forfeit the reward.
    removeKeyEventListener();
    dialog->setCloseCallback([this] { resetKeyEventListener(); });
    dialog->show(this);
}

// Play time since the last store is taken off here: 300 stored and 120 played leave 180, while 400
// played leaves 0, not a negative wait.
void MainScene::initTimeReward() {
    constexpr float kFirstGiftSeconds = 300;
    const float stored = flags::isFirstTime(keys::kIsFinishInitTimeReward)
                             ? kFirstGiftSeconds
                             : UserDefault::getInstance()->getFloat(keys::kTimeRewardTime);
    setTimeRewardTime(std::max(0.f, stored - CommonUtil::getInstance()->getNowUsedGameTime()));
}

void MainScene::setTimeRewardTime(float seconds) {
    timeRewardTime_ = seconds;
    // The next world map takes the play time counted from here on off the stored value.
    UserDefault::getInstance()->setFloat(keys::kTimeRewardTime, seconds);
    // Without this reset, the play time already taken off would be taken off again by the next
    // map.
    CommonUtil::getInstance()->setNowUsedGameTime(0);
}

// Two clocks run side by side: the play time counts up and the countdown falls, while the stored
// value stays put. After 40 seconds of a stored 300, the countdown reads 260, and a map built then
// works out the same 260.
void MainScene::updateGameTime(float dt) {
    CommonUtil& util = *CommonUtil::getInstance();
    util.setNowUsedGameTime(util.getNowUsedGameTime() + dt);
    timeRewardTime_ = std::max(0.f, timeRewardTime_ - dt);
}

}  // namespace zeko
