/*
 * Builds the world map with its menu row, offer column and chapter buttons, all fitted to the
 * player's progress. The constructor reads progress, flags and the player's record once, removes
 * the buttons that do not apply yet or any more, and marks the chapter reached. It ends with a
 * talk or the menu guidance. Afterwards the map reacts to taps, to a timer each second, and to
 * screens closing above it, when the tips are checked again.
 */
#include "menus/MainScene.h"

#include "app/CommonUtil.h"
#include "app/LoginScene.h"
#include "app/MusicManager.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/SqliteUtil.h"
#include "data/UserDataTable.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widgets.h"
#include "hero/ItemEffectBox.h"
#include "ui/Spotlight.h"

namespace zeko {
namespace {

constexpr int kStoryChapters = 5;

/// Takes the button out of its list, which closes the gap, unless it is `wanted`. Answers it if it stays.
ui::Button* keepIf(bool wanted, ui::Button* button) {
    if (wanted) return button;
    button->removeFromParent();
    return nullptr;
}

void driftClouds(const Node* map) {
    constexpr Vec2 kDrift{56, 0};
    // The loop ends at the first missing name, so the clouds must be numbered from 0 without a
    // gap.
    for (int i = 0; Node* cloud = map->getChildByName(fmt::format("imgCloud_{}", i)); ++i) {
        const float seconds = 7 + static_cast<float>(i);  // Each at its own pace.
        // Out and back by the same distance, so a cloud never strays. Cloud 0 takes 7 seconds each
        // way and cloud 3 takes 10.
        cloud->runAction(act::forever(act::sequence(act::ease(Ease::SineInOut, act::moveBy(seconds, kDrift)),
                                                    act::ease(Ease::SineInOut, act::moveBy(seconds, -kDrift)))));
    }
}

}  // namespace

Scene* MainScene::createScene() {
    return CommonUtil::createSceneOf(make<MainScene>());
}

MainScene::MainScene() : skillTipHeroIndex_(UserDefault::getInstance()->getInt(keys::kNowSelHeroID)) {
    setPositionX(CommonUtil::getScreenBorderSpacing());
    checkMonthCard();
    initTimeReward();

    Node* root = loadMap("scene/worldScene.csb");
    initMenuRow(root);
    initOfferColumn(root);
    initChapters();
    driftClouds(getMapScrollView());
    // This follows the building of the rows and chapters because the button members are not filled
    // in before that.
    startStoryOrGuidance();
    schedule("updateGameTime", 1, [this](float dt) { updateGameTime(dt); });
}

// The music waits for the scene to enter, as the constructor runs before the map is on show.
void MainScene::onEnter() {
    MapScreen::onEnter();
    MusicManager::getInstance()->playBackgroundMusic(sounds::kMapMusic);
}

void MainScene::initMenuRow(Node* root) {
    constexpr int kSkillStage = 2;
    constexpr int kDrugStage = 3;
    constexpr int kBlackStoreStage = 11;
    constexpr float kPitch = 108;
    constexpr float kPadding = 32;

    auto* list = ui::child<ui::ListView>(root, "menuListView");
    const int stage = getProgress();
    actorButton_ = wireButton(list, "btActor", &MainScene::openHeroes);
    // A button is wired first and removed again when progress is too low. Its member is then null
    // for the life of this scene, so code that uses it must check.
    skillButton_ = keepIf(stage >= kSkillStage, wireButton(list, "btSkill", &MainScene::openSkills));
    drugButton_ = keepIf(stage >= kDrugStage, wireButton(list, "btDrug", &MainScene::openPotions));
    blackStoreButton_ = keepIf(stage >= kBlackStoreStage, wireButton(list, "btBlackStore", &MainScene::openBlackStore));
    taskButton_ = wireButton(list, "btTask", &MainScene::openTasks);
    storeButton_ = wireButton(list, "btStore", &MainScene::openGiftPacks);
    wireButton(list, "btTop", &MainScene::openLeaderboard);
    keepIf(flags::isSet(keys::kIsOpenKTPlay), wireButton(list, "btCommunity", &MainScene::openCommunity));

    // Measured after the removals, so the row shrinks with its buttons and stays centred: eight
    // give 8 * 108 + 32 = 896, six give 680.
    const float width = static_cast<float>(list->getItemCount()) * kPitch + kPadding;
    list->setFixedSize({width, list->getContentSize().height});
    list->setPositionX((kDesignSize.width - width) / 2);
}

void MainScene::initOfferColumn(Node* root) {
    constexpr int kSignInDays = 7;
    constexpr int kGoldenSparks = 1;

    auto* list = ui::child<ui::ListView>(root, "leftMenuListView");
    pin(list, Edge::Left);
    pin(ui::child(root, "imgSideShade"), Edge::Left);
    const UserDataTable& player = *UserDataTable::player();
    // Offers not yet made leave the column rather than hiding in it, which would leave holes between its buttons.
    const bool hasOffers = getProgress() >= kGiftsStage;
    // Signing in stays on offer until seven days are signed; on the seventh the button goes when
    // the map is next built.
    signButton_ = keepIf(player.getSignDayCount() < kSignInDays, wireButton(list, "btSign", &MainScene::openSignIn));
    activityButton_ = wireButton(list, "btActivity", &MainScene::openActivities);
    if (auto* recharge = keepIf(hasOffers, wireButton(list, "btRecharge", &MainScene::openRecharge)))
        recharge->addChild(ItemEffectBox::createItemEffectBox(recharge->getContentSize(), kGoldenSparks), -1);
    if (auto* gifts = keepIf(hasOffers, wireButton(list, "btGift", &MainScene::openGifts))) {
        addSparks(gifts);
        addTipIcon(gifts);
    }
    // The month card is offered only while no days of one are left, so 1 remaining day already
    // hides it.
    if (auto* monthCard = keepIf(player.getVipDay() <= 0, wireButton(list, "btVip", &MainScene::openMonthCard)))
        addSparks(monthCard);
    // The column never scrolls, and must not keep the map below its last button from being dragged.
    list->setTouchEnabled(false);
}

// Integer division makes the chapter change at whole multiples: a progress of 2 *
// kStagesPerChapter gives chapter 2. From 5 * kStagesPerChapter on the answer is kEndlessChapter,
// so it is never a story chapter that does not exist.
int MainScene::getReachedChapter() {
    const int chapter = getProgress() / kStagesPerChapter;
    return chapter < kStoryChapters ? chapter : kEndlessChapter;
}

// The boss rush is open from the start. For the rest, the comparison relies on kEndlessChapter
// being greater than the story chapters 0 to 4: it then stays locked until they are passed, and
// reaching it leaves them all open.
bool MainScene::isUnlocked(int chapter) {
    return chapter == kBossRushChapter || chapter <= getReachedChapter();
}

void MainScene::initChapters() {
    for (int chapter = 0; chapter < kStoryChapters; ++chapter) initChapter(chapter);
    initChapter(kEndlessChapter);
    initChapter(kBossRushChapter);
}

void MainScene::initChapter(int chapter) {
    constexpr float kFireHeight = 24;
    constexpr Vec2 kBob{0, 48};

    auto* button = ui::child<ui::Button>(getMapScrollView(), fmt::format("btStage_{}", chapter));
    // Unlike the menu buttons, a chapter answers even while another screen is being opened.
    button->setTouchEnabled(true);
    // The reached chapter is captured when the button is wired, so a tap is judged by the progress
    // that the map was built with.
    button->onClick([this, chapter, reached = getReachedChapter()] {
        playEffect(sounds::kButton);
        openChapter(chapter, reached);
    });
    auto* title = ui::child<ui::ImageView>(getMapScrollView(), fmt::format("btStageTitle_{}", chapter));
    // The picture's name joins the state and the chapter, so each chapter needs both a Lock and an
    // UnLock title.
    title->loadTexture(
        fmt::format("ui/worldScene/imgUI_worldStageTitle{}_{}.png", isUnlocked(chapter) ? "UnLock" : "Lock", chapter));

    if (chapter == 0) firstChapterButton_ = button;
    // A single chapter matches, so the fire, the heartbeat and the scrolling happen once, and the
    // map opens on the player's current goal.
    if (chapter == getReachedChapter()) {
        addFire(title, {title->getContentSize().width / 2, kFireHeight}, -1);
        heartAction(button);
        scrollTo(button);
    } else if (chapter == kBossRushChapter) {
        // Up 48 units in one second and down again in the next, so the button ends each round
        // where it began.
        button->runAction(
            act::forever(act::sequence(act::ease(Ease::BackOut, act::moveBy(1, kBob)), act::moveBy(1, -kBob))));
    }
}

void MainScene::startStoryOrGuidance() {
    constexpr int kWorldMapTalk = 2;
    // A talk checks the guidance itself when it ends.
    const bool talks = flags::isFirstTime(keys::kIsFinishDialogue2) &&
                       SqliteUtil::getInstance()->checkShowDialogue(getProgress() + 1, kWorldMapTalk, this);
    // With no talk to start it at its end, the guidance must start here. That is so when the talk
    // is over and done with, and when there is none for the coming stage.
    if (!talks) checkMenuTip();
}

// A screen above may have changed what the tips depend on, so they are checked again once the base
// class has done its part.
void MainScene::onScreenAboveClosed() {
    MapScreen::onScreenAboveClosed();
    checkAllTip();
}

void MainScene::checkAllTip() {
    checkTipDialog();
    checkMenuTip();
}

// The base class finishes first, while this scene is still current; the change to the login scene
// comes last.
void MainScene::releasedScene() {
    MapScreen::releasedScene();
    CommonUtil::changeScene(LoginScene::createScene());
}

}  // namespace zeko
