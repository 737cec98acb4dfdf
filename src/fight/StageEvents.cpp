/*
 * Plays the story events tied to particular stages: opening talks and lessons, the mage joining,
 * gift offers and the princess's ending. An entry point checks the stage and often a stored flag,
 * then starts a chain in which the end of a talk, a walk or a save triggers the next step. The
 * functions therefore return long before their event is over. Meanwhile the scene's control and
 * tip settings hold the fight back, and the stored flags keep a finished event from starting
 * again.
 */
#include "fight/StageEvents.h"

#include "actors/HeroArmature.h"
#include "app/Channel.h"
#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/Tables.h"
#include "engine/action/Actions.h"
#include "engine/io/UserDefault.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/Button.h"
#include "fight/FightScene.h"
#include "fight/HeroMsgBox.h"
#include "hero/ItemEffectBox.h"
#include "shop/GiftDialog.h"
#include "shop/SzBuyTipDialog.h"
#include "tutorial/FightScript.h"
#include "tutorial/TeachHeroArmature.h"
#include "ui/Spotlight.h"

namespace zeko {

/// A pet that walks in after a stage and offers the gift pack that holds it.
struct StageEvents::PetGift {
    int stageID;
    int giftID;
    int talkID;
    const char* armature;
};

namespace {

constexpr int kZoomLessonStage = 4;
constexpr int kZoomTip = 4017;

constexpr int kMageGreetingTalk = 1003;
constexpr int kMageJoinsTalk = 1004;
constexpr int kSwitchHeroTip = 2006;
constexpr int kMageHeadStart = 3;

constexpr int kConsolationStage = 9;
constexpr int kConsolationGift = gift::kManual;
constexpr int kConsolationTalk = 3004;

constexpr int kPrincessRush = 5;
constexpr int kPrincessTalk = 10001;

using flags::isFirstTime;
using flags::isSet;

// Only asks; the shown flag is set by the callers once the offer really appears. It stays set, so
// each of these gifts is offered this way once.
bool mayOffer(int giftID) {
    return !isSet(keys::isShowedGift(giftID)) && !gift::isTaken(giftID) && channel::hasGifts();
}

}  // namespace

bool StageEvents::isNormalMap(int stageID, int sceneID) const {
    return scene_.getGameMode() == GameModeNormal && scene_.getStageID() == stageID && scene_.getSceneID() == sceneID;
}

// Ignores the map number, so it holds on every map of the stage until recruitMage() unlocks the
// second hero.
bool StageEvents::isMeetingMage() const {
    return scene_.getGameMode() == GameModeNormal && scene_.getStageID() == story::kMageStage &&
           !scene_.getIsUnLockHeroTwo();
}

// Only the stage itself: a tower floor or a rush with the same numbers tells another story.
bool StageEvents::isRescueMap() const {
    // onExitOpened() sets this flag, after which the map counts as an ordinary one.
    return isNormalMap(story::kMageStage, 1) && !isSet(keys::kIsCreatedBossToStage3);
}

bool StageEvents::opensWithVillagerTalk() const {
    return isNormalMap(0, 0) || isNormalMap(2, 0);
}

// At most one branch runs. The flag of the zoom lesson is asked last, after the stage number, so
// other stages do not touch it.
void StageEvents::afterOpeningTalk() {
    if (isMeetingMage()) {
        scene_.playTalk(kMageGreetingTalk, story::kNoEvent);
    } else if (opensWithVillagerTalk()) {
        scene_.setIsTeaching(true);
        scene_.getScript()->start();
    } else if (scene_.getStageID() == kZoomLessonStage && isFirstTime(keys::kIsFinishScaleMapOpt)) {
        scene_.setIsShowTip(true);
        Spotlight lesson;
        lesson.target = scene_.getScaleButton();
        lesson.point = lesson.target->getPosition();
        lesson.tipID = kZoomTip;
        lesson.tipOffsetX = 0;
        lesson.show(&scene_);
    }
}

// ---- The mage joins

void StageEvents::onMapCleared() {
    // The countdown calls this again and again. recruitMage() unlocks the hero, which makes
    // isMeetingMage() false, so later ticks stop here and she joins only once.
    if (!isMeetingMage() || scene_.getSceneID() != 0) return;
    recruitMage();
    scene_.playTalk(kMageJoinsTalk, story::kNoEvent, keepAlive(&scene_, [this] { pointAtMage(); }));
}

// Sets both the stored flag and the scene's own, because the first serves later fights and the
// second is what isMeetingMage() reads in this one.
void StageEvents::recruitMage() {
    UserDefault::getInstance()->setBool(keys::kIsUnLockHeroTwo, true);
    scene_.setIsUnLockHeroTwo(true);
    for (const int sort : {eq_sort::kWeapon, eq_sort::kClothes, eq_sort::kHead}) {
        auto* piece = UserEquipmentDataTable::insertEquipmentData(equipment::id(kHeroTwo, sort, 0), 1, 1);
        piece->setUsedHeroID(kHeroTwo);
        piece->setDBUpdateSql(true, true);
    }
    HeroArmature* mage = scene_.getHeroTwo();
    ActorDataTable* row = mage->getActorData();
    // Adds to the level she already has, so 4 becomes 7. This has to precede updateData() and
    // upgradeResetAttr(), which would otherwise work on the old level.
    row->setLevel(row->getLevel() + kMageHeadStart);
    row->updateData();
    mage->upgradeResetAttr(true, 1);

    for (const int hero : {kHeroOne, kHeroTwo}) scene_.getHeroMsgBox(hero)->setVisible(true);
    Node* panel = scene_.getHeroMsgBox(kHeroTwo)->getTouchPanel();
    panel->addChild(ItemEffectBox::createItemEffectBox(panel->getContentSize()));
}

// Runs when the joining talk ends, so the teaching figure stays on the map while the heroes speak.
void StageEvents::pointAtMage() {
    scene_.updateHeroMsgBox();
    scene_.getTeachHero()->removeFromParent();
    CommonUtil::showToast("灵寒成功加入队伍，点击左上方人物头像可切换角色");
    playEffect("audio/optChangeHeroSound.mp3");

    const HeroMsgBox* box = scene_.getHeroMsgBox(kHeroTwo);
    // A calm pointer stands under the box, clear of the portrait.
    Spotlight lesson = Spotlight::fromBelow(box->getPortraitFrame(), box->getPortraitFrame()->getWorldBox().center());
    // The spotlight is aimed at the portrait, but the node given for the touch is the box's panel.
    lesson.touched = box->getTouchPanel();
    lesson.pointerGap = {0, -44};
    lesson.tipID = kSwitchHeroTip;
    lesson.tipOffsetX = 0;
    lesson.tipOffsetY = -200;
    lesson.show(&scene_);
}

// ---- Offers

bool StageEvents::offerPetGift() {
    // Must stay static: the save callback, the pet's walk and the talk all refer to an entry of
    // this table after offerPetGift() and bringPet() have returned.
    static constexpr PetGift kGifts[] = {{6, 2, 3002, "ZEKO-ChongWu-XiaoFenZhu"}, {10, 3, 3003, "ZEKO-ChongWu-ShiZi"}};
    const auto* gift = std::ranges::find(kGifts, scene_.getStageID(), &PetGift::stageID);
    if (gift == std::end(kGifts) || !mayOffer(gift->giftID)) return false;

    // The fight is saved first and the pet comes in the callback, so true is returned before
    // anything is seen.
    scene_.releaseControls();
    scene_.setIsCanControl(false);
    scene_.updateDBData(keepAlive(&scene_, [this, gift] { bringPet(*gift); }));
    return true;
}

/// The pet comes from the side on which there is more room.
void StageEvents::bringPet(const PetGift& gift) {
    HeroArmature* hero = scene_.getHero();
    hero->showWarnTip();
    // The player may have bought the pack in the store while the fight was being saved.
    if (gift::isTaken(gift.giftID)) return;
    // The offset moves the map under the view, so its negative is the map x of the view's left
    // edge: an offset of -500 puts that edge at 500.
    const float viewLeft = -scene_.getOffsetPoint().x;
    const float viewWidth = CommonUtil::getVisibleSize().width;
    // With the left edge at 500 and a view 960 wide, a hero at 1200 is 700 from it, more than 480,
    // so the pet comes from the left and he turns that way.
    const int side = hero->getPositionX() - viewLeft > viewWidth / 2 ? kFacingLeft : kFacingRight;
    hero->setDir(side);

    // The flag is set on the pet's arrival, not at its start, so a player who quits during the
    // walk can still get the offer next time.
    const auto introduce = [this, &gift] {
        UserDefault::getInstance()->setBool(keys::isShowedGift(gift.giftID), true);
        scene_.playTalk(gift.talkID, story::kNoEvent, keepAlive(&scene_, [this, &gift] {
                            UserDefault::getInstance()->setBool(keys::isFinishFirstShowGift(gift.giftID), false);
                            openGift(gift.giftID);
                        }));
    };
    auto* pet = Armature::createPlaying(gift.armature);
    pet->setScaleX(-signOf(side));
    // Half the view plus 200 from its middle, which is 200 points outside the edge: 500 + 480 -
    // 680 = 300 in the example above.
    pet->setPosition({viewLeft + viewWidth / 2 + signOf(side) * (viewWidth / 2 + 200), 320});
    // The goal, 100 points short of the hero, is fixed when the walk starts. It fits only because
    // he cannot be moved meanwhile.
    pet->runAction(
        act::sequence(act::moveTo(3, {hero->getPositionX() + signOf(side) * 100, 240}), act::call(introduce)));
    scene_.getActorLayer()->addChild(pet);
}

void StageEvents::openGift(int giftID) {
    scene_.setIsShowTip(true);
    // On closing, it lets the fight run on and gives the controls back.
    GiftDialog::createDialog(&scene_, giftID)->show(&scene_);
}

// The flag is set whether or not an outfit was offered, so the rescue is over once the exit has
// opened.
void StageEvents::onExitOpened() {
    if (!isRescueMap()) return;
    if (channel::hasOutfitGifts()) offerOutfit();
    UserDefault::getInstance()->setBool(keys::kIsCreatedBossToStage3, true);
}

// Makes one offer at most, for the first hero whose outfit is not yet taken; with both taken,
// nothing opens.
void StageEvents::offerOutfit() {
    for (const int hero : {kHeroOne, kHeroTwo}) {
        // The hero's number is the offset, so the outfit gifts must have consecutive ids in the
        // order of the heroes.
        const int giftID = gift::kFirstOutfit + hero;
        if (gift::isTaken(giftID)) continue;
        scene_.setIsShowTip(true);
        // Accepting leads straight to the gift dialog, so the tip setting stays on; only declining
        // clears it here.
        const auto accept = [this, giftID] { openGift(giftID); };
        const auto decline = [this] { scene_.setIsShowTip(false); };
        SzBuyTipDialog::createDialog(hero, accept, decline)->show(&scene_);
        return;
    }
}

void StageEvents::offerConsolationGift(Node* resultDialog) {
    if (scene_.getGameMode() != GameModeNormal || scene_.getStageID() != kConsolationStage) return;
    if (!mayOffer(kConsolationGift)) return;
    // Set before the talk, so leaving during it does not bring the offer back after the next loss.
    UserDefault::getInstance()->setBool(keys::isShowedGift(kConsolationGift), true);
    SqliteUtil::getInstance()->checkShowDialogue(kConsolationTalk, story::kNoEvent, resultDialog, [resultDialog] {
        GiftDialog::createDialog(resultDialog, kConsolationGift)->show(resultDialog);
    });
}

// ---- The ending

bool StageEvents::playPrincessEnding() {
    if (scene_.getStageID() != kPrincessRush || !isFirstTime(keys::kIsFinishDialogue10001)) return false;
    scene_.releaseControls();
    scene_.getHero()->setStatus(ActorBase::StatusWaiting);
    scene_.setIsCanControl(false);
    scene_.setShowUI(false);
    scene_.runAction(act::after(1, [this] { bringPrincess(); }));
    return true;
}

void StageEvents::bringPrincess() {
    constexpr float kBelowView = 200;
    const Size screen = CommonUtil::getVisibleSize();

    auto* princess = Armature::create("ZEKO2-NpcGongZhu");
    princess->play("wait");
    // Screen coordinates less the view's offset give map coordinates. She starts 200 points below
    // the view and rises by half its height plus 200: on a height of 640, from -200 to 320, the
    // middle.
    princess->setPosition(Vec2(screen.width / 2, -kBelowView) - scene_.getOffsetPoint());
    // The name is tested so that a completed "wait" does not win the fight.
    princess->setMovementListener([this](MovementEvent event, const std::string& movement) {
        if (event == MovementEvent::Complete && movement == "leap") scene_.setGameStatus(GameStatusWin);
    });
    // The talk starts a second after her arrival, and the leap a second after the talk ends.
    const auto thankHeroes = [this, princess] {
        scene_.playTalk(kPrincessTalk, story::kNoEvent, keepAlive(princess, [princess] {
                            princess->runAction(act::after(1, [princess] { princess->play("leap"); }));
                        }));
    };
    princess->runAction(
        act::sequence(act::moveBy(2, {0, screen.height / 2 + kBelowView}), act::delay(1), act::call(thankHeroes)));
    scene_.getActorLayer()->addChild(princess);
}

}  // namespace zeko
