/*
 * Fills the result page after a won fight. `initWinPage` slides the title, time and combo rows in
 * one after another, pops up the star box and throws the stars into it, and starts a timer that
 * counts the best combo up. The star rating comes from the game time of the fight and is also
 * stored as a record in normal mode. The hero screen opens from here only after two tables have
 * been read again.
 */
#include "actors/HeroArmature.h"
#include "app/Channel.h"
#include "app/MusicManager.h"
#include "data/DBManager.h"
#include "data/DefaultsKeys.h"
#include "data/UserDataTable.h"
#include "engine/action/Actions.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/Widgets.h"
#include "fight/FightScene.h"
#include "hero/ActorMainScene.h"
#include "shop/GiftPacks.h"
#include "ui/GameEndDialog.h"
#include "ui/GiftButton.h"

namespace zeko {
namespace {

// The unit of the page's timing: the three rows start at 0, 0.5 and 1 second, and stars follow
// each other at the same interval.
constexpr float kBeat = 0.5f;

ActionPtr springy(ActionPtr action) {
    return act::ease(Ease::BackOut, std::move(action));
}

// The node must already stand at its final place, since it is shifted 640 to the right and later
// moved back by the same amount.
void slideIn(Node* node, float delay) {
    constexpr Vec2 kOffScreen{640, 0};
    node->setPosition(node->getPosition() + kOffScreen);
    node->setVisible(false);  // a wide screen would show it waiting
    node->runAction(act::sequence(act::delay(delay), act::show(), springy(act::moveBy(kBeat, -kOffScreen))));
}

void throwStar(Node* box, Vec2 slot) {
    constexpr Vec2 kStart{500, 260};
    auto* star = ui::ImageView::create("ui/endScene/imgUI_winScoreIcon.png");
    star->setPosition(kStart);
    star->setOpacity(0);
    star->setScale(2);
    star->runAction(act::spawn(act::fadeIn(kBeat), springy(act::moveTo(kBeat, slot)), springy(act::scaleTo(kBeat, 1))));
    box->addChild(star, 0, "star");
}

}  // namespace

// Both limits are inclusive: 600 seconds still give three stars and 900 still give two.
// `showStars` uses the result less one as an index, so it must stay within 1 to 3.
int GameEndDialog::countStars(float seconds) {
    return seconds <= 600 ? 3 : seconds <= 900 ? 2 : 1;
}

// Fractions are cut off: 3725.9 seconds become 3725 and read "01:02:05".
std::string GameEndDialog::formatTime(float seconds) {
    const auto whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void GameEndDialog::initWinPage() {
    slideIn(ui::child(root_, "imgTitle"), 0);
    slideIn(ui::child(root_, "imgUsedTime"), kBeat);
    slideIn(ui::child(root_, "imgCombo"), 2 * kBeat);
    ui::child<ui::TextBMFont>(root_, "imgUsedTime/valueBitmapFontLabel")
        ->setString(formatTime(fightScene_->getGameTime()));
    showStars();
    initOutfitGifts();
    onTap(root_, "btActor", [this] { openHeroScreen(); });

    comboLabel_ = ui::child<ui::TextBMFont>(root_, "imgCombo/valueBitmapFontLabel");
    for (const auto& hero : fightScene_->getHeroVector())
        maxComboValue_ = std::max(maxComboValue_, hero->getMaxComboValue());
    // Starts last, because each tick needs the label and the highest combo among all heroes.
    schedule("checkUpdate", 0.02f, [this](float) { checkUpdate(); });
}

void GameEndDialog::showStars() {
    static const std::vector<Vec2> kSlotsByCount[] = {
        {{300, 257}}, {{260, 268}, {355, 225}}, {{240, 290}, {300, 257}, {365, 220}}};
    const int stars = countStars(fightScene_->getGameTime());
    if (fightScene_->getGameMode() == GameModeNormal) {
        const std::string best = keys::stageScroeLevel(fightScene_->getStageID());
        // Keeps the better of the old and the new rating, so a slower win never lowers it.
        UserDefault::getInstance()->setInt(best, std::max(stars, UserDefault::getInstance()->getInt(best)));
    }

    Node* box = ui::child(root_, "imgScroeBox");
    box->setScale(0.01f);
    box->runAction(springy(act::scaleTo(kBeat, 1)));
    float delay = 0.75f;
    for (const Vec2 slot : kSlotsByCount[stars - 1]) {
        // The throws start at 0.75, 1.25 and 1.75 seconds, the first of them after the box has
        // finished growing.
        runAction(act::after(std::exchange(delay, delay + kBeat), [box, slot] { throwStar(box, slot); }));
    }
}

void GameEndDialog::initOutfitGifts() {
    constexpr int kFirstProgressWithOutfits = 4;
    const bool offered =
        channel::hasOutfitGifts() && UserDataTable::player()->getStageID() >= kFirstProgressWithOutfits;
    for (const int hero : {kHeroOne, kHeroTwo}) {
        ui::Widget* button = initGiftButton(root_, gift::kFirstOutfit + hero, this);
        // Only hides: when the gifts are offered, the visibility that `initGiftButton` left
        // stands.
        if (!offered) button->setVisible(false);
    }
}

void GameEndDialog::openHeroScreen() {
    ui::Widget* button = ui::child(root_, "btActor");
    // Stays off until both tables are read, so that a second tap cannot open the screen twice. The
    // tables load in turn, the second from the callback of the first.
    button->setTouchEnabled(false);
    // Reading again puts the fight's loot in backpack order.
    const auto open = keepAlive(this, [this, button] {
        addChild(ActorMainScene::createScene(this));
        button->setTouchEnabled(true);
    });
    DBManager::getInstance()->reloadTable(TableName::UserEquipment,
                                          [open] { DBManager::getInstance()->reloadTable(TableName::Actor, open); });
}

// A best combo of 250 rises by 2 a tick and is reached on tick 125, after about 2.5 seconds. Below
// 200 the step is 1. The label is capped at the maximum, and the tick that passes it ends the
// timer, so a combo of 0 shows 0 and stops without a sound.
void GameEndDialog::checkUpdate() {
    constexpr int kTicksToCount = 100;
    constexpr int kTicksPerSound = 20;
    countValue_ += std::max(maxComboValue_ / kTicksToCount, 1);
    comboLabel_->setString(CommonUtil::int2string(std::min(countValue_, maxComboValue_)));
    if (countValue_ > maxComboValue_) return unschedule("checkUpdate");
    if (tickCount_++ % kTicksPerSound == 0) playEffect("audio/statisticalSound.mp3");
}

}  // namespace zeko
