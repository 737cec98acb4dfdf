/*
 * Plays three staged scenes that lead into a fight: a village, a mill and a bear. For each step,
 * enterStep sets up a line, a run or the cast, and often asks for the next step on a timer;
 * watchStep ends the steps that wait for the hero or the camera. beginStory and endStory bracket
 * each script, the second undoing the first and handing the foes over to the fight. Foes are
 * addressed by their place in the cast, and a line for a missing foe or villager is skipped, so
 * the story still runs on.
 */
#include "tutorial/StoryScripts.h"

#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "data/ActorSkillDataTable.h"
#include "engine/action/Actions.h"
#include "engine/ui/Text.h"
#include "fight/FightScene.h"
#include "fight/SkillButton.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "foes/BossArmature.h"
#include "foes/EnemyArmature.h"
#include "foes/NpcArmature.h"
#include "ui/Spotlight.h"

namespace zeko {
namespace {

using enum ActorBase::ActorStatusEnum;

constexpr const char* kBannerName = "teachTextBMFont";

// Where the bubbles float.
constexpr float kOverMushroom = 180;
constexpr float kOverHero = 220;
constexpr float kOverBoss = 360;

constexpr float kPanOutSpeed = 480;
constexpr float kPanBackSpeed = 560;

// Places in the cast, in the order of joining. In the bear's story the bear is alone and so takes
// the chief's place.
constexpr size_t kChief = 0;
constexpr size_t kHenchman = 1;

}  // namespace

StoryScript::StoryScript(FightScene& scene) : FightScript(scene) {}

StoryScript::~StoryScript() = default;

void StoryScript::beginStory() {
    // Only an upper bound: endStory cuts the darkness short by setting the time to 0.1 seconds.
    constexpr float kLongerThanAnyStory = 120;
    scene_.darkenMap(kLongerThanAnyStory);

    auto* banner = ui::TextBMFont::create("剧 情 触 发 中", "fonts/zekoNormalText.fnt");
    banner->setColor({233, 186, 99});
    banner->setPosition({CommonUtil::getVisibleSize().width / 2, 48});
    banner->runAction(act::forever(act::sequence(act::scaleTo(0.5f, 1.1f), act::scaleTo(0.5f, 1))));
    scene_.addChild(banner, 0, kBannerName);
}

void StoryScript::endStory() {
    hush(&hero());
    for (ActorBase* foe : EnemyArmatureVector_) {
        // Besides losing their bubbles, the foes get back the flag that addToCast took from them;
        // until this point it stays off.
        hush(foe);
        foe->setIsCanCheckActor(true);
    }
    scene_.getFightUINode()->setVisible(true);
    scene_.setShowUI(true);
    scene_.setIsTeaching(false);
    scene_.setBlackBgTime(0.1f);
    scene_.removeChildByName(kBannerName);
}

// Foes appear 0.1 seconds apart, in the order of `xs`, so the last of three comes at 0.2 seconds.
// Until then foe() returns null for those still to come.
void StoryScript::addTalkingFoes(std::initializer_list<float> xs) {
    constexpr float kDropHeight = 200;
    float delay = 0;
    for (const float x : xs) {
        after(delay, [this, x] {
            EnemyArmature* enemy = createAutoTeachEnemy({x, kDropHeight});
            if (!enemy) return;
            // Must be read before addToCast, which makes the cast non-empty. The first foe that is
            // really created becomes the chief and faces right, towards the others, who face left.
            const bool isChief = EnemyArmatureVector_.empty();
            addToCast(enemy);
            enemy->setDir(isChief ? kFacingRight : kFacingLeft);
            if (isChief)
                enemy->getNameTextBMFont()->setString(
                    fmt::format("Lv {} .香菇 首领", enemy->getEnemyData()->getLevel()));
        });
        delay += 0.1f;
    }
}

void StoryScript::addToCast(ActorBase* foe) {
    foe->setIsCanCheckActor(false);
    EnemyArmatureVector_.emplace_back(foe);
}

ActorBase* StoryScript::foe(size_t index) const {
    // Null for a place not filled, which say and hush accept. Other uses of the result need their
    // own check.
    return index < EnemyArmatureVector_.size() ? EnemyArmatureVector_[index].get() : nullptr;
}

ActorBase* StoryScript::villager() const {
    return scene_.getNpcVector().empty() ? nullptr : scene_.getNpcVector().front().get();
}

void StoryScript::say(ActorBase* speaker, const char* textKey, float height) {
    if (!speaker) return;
    // The bubble is opened once for each speaker and reused for later lines, since hush only hides
    // it.
    if (!speaker->getDialogueMsgNode()) speaker->openDialogueMsgNode();
    speaker->showDialogueMsg(CommonUtil::GetTextValue(textKey), {0, height});
}

void StoryScript::hush(ActorBase* speaker) {
    if (speaker && speaker->getDialogueMsgNode()) speaker->getDialogueMsgNode()->setVisible(false);
}

void StoryScript::nextStepAfter(float seconds) {
    updateTeach(seconds, Controls::Keep);
}

// True only on the tick that sets the quake off. Watching stops at once, or the next tick would
// start another quake; it resumes with the next step, 1.7 seconds later: 1.6 of shaking and 0.1 of
// delay.
bool StoryScript::startleHero() {
    if (!hero().getIsLineIntersect()) return false;
    hero().showWarnTip();
    stopWatching();
    shakeMap([this] { updateTeach(0.1f, Controls::Release); });
    return true;
}

void StoryScript::freeCamera() {
    hero().setStatus(StatusWaiting);
    hero().setIsLockMapScroll(false);
}

// Sets the left control's direction as well as the status, so the hero runs without the player's
// touch. stopRunning has to reset that direction too.
void StoryScript::startRunning() {
    hero().setIsLockMapScroll(true);
    scene_.setLeftContorlDir(kFacingRight);
    hero().setStatus(StatusRunning);
}

void StoryScript::stopRunning() {
    scene_.setLeftContorlDir(kNoDirection);
    hero().setStatus(StatusWaiting);
    nextStepAfter(0);
}

void StoryScript::panToEnd(float dt, float rest) {
    // The offset that puts the map's right edge on the screen's right edge: a screen of 1280 and a
    // map of 3000 give -1720. A map narrower than the screen would give a positive value, so it is
    // capped at 0 and the camera stays put.
    const float end = std::min(CommonUtil::getVisibleSize().width - scene_.getMapLayer()->getMapSize().width, 0.f);
    if (panCamera(end, kPanOutSpeed, dt)) nextStepAfter(rest);
}

void StoryScript::panToStart(float dt, float rest) {
    if (panCamera(0, kPanBackSpeed, dt)) nextStepAfter(rest);
}

// ---- The village

namespace village {
// The order is the order of play, since steps advance by one. The quake has no case in enterStep:
// watchStep sets its number directly.
enum Step { kCry, kQuake, kLookAhead, kPlea, kThreat, kLookBack, kRunIn, kArgument, kFight };
// During the argument the camera centres on the midpoint between hero and henchman, 1130. On a
// screen 1280 wide the offset is (1280 - 800 - 1460) / 2 = -490, which shows them at about 310 and
// 970.
constexpr float kHeroX = 800;
constexpr float kHenchmanX = 1460;
}  // namespace village

void VillageScript::enterStep(int step) {
    using namespace village;
    switch (step) {
        case kCry:
            beginStory();
            freeCamera();
            // The order matters: the first foe is the chief and the second the henchman, who must
            // stand where the argument's camera expects him.
            addTalkingFoes({1050, kHenchmanX, 1620});
            return say(villager(), "stage_0_actorDialogue_0");
        case kPlea: say(villager(), "stage_0_actorDialogue_1"); return nextStepAfter(2);
        case kThreat: say(foe(kChief), "stage_0_actorDialogue_2", kOverMushroom); return nextStepAfter(3);
        case kRunIn: return startRunning();
        case kArgument: return argue();
        case kFight: return endStory();
        default: return;
    }
}

void VillageScript::watchStep(int step, float dt) {
    using namespace village;
    // The number is moved to the quake by hand, so the request made when the shaking ends leads to
    // the look ahead. Without this it would lead to the quake step, where no rule asks for
    // another.
    if (step == kCry && startleHero()) scene_.setTeachID(kQuake);
    if (step == kLookAhead) panToEnd(dt, 2);
    if (step == kLookBack) panToStart(dt, 0.2f);
    if (step == kRunIn && hero().isIn(StatusRunning) && hero().getPositionX() > kHeroX) stopRunning();
    // Even a narrow screen is to show both the hero and the henchman.
    if (step == kArgument) panCamera((CommonUtil::getVisibleSize().width - kHeroX - kHenchmanX) / 2, kPanOutSpeed, dt);
}

// The whole exchange is laid out at once, with delays counted from the start of the step: lines at
// 0, 3, 5, 8 and 11 seconds, the end at 13. To lengthen a line, move all the later times as well.
void VillageScript::argue() {
    hush(villager());
    hush(foe(kChief));
    say(&hero(), "stage_0_actorDialogue_3", kOverHero);
    after(3, [this] {
        playEffect("audio/enemySaySound_0.mp3");
        hush(&hero());
        say(foe(kHenchman), "stage_0_actorDialogue_4", kOverMushroom);
    });
    after(5, [this] {
        hush(foe(kHenchman));
        say(foe(kChief), "stage_0_actorDialogue_5", kOverMushroom);
    });
    after(8, [this] {
        // Until now he has faced right, towards the henchman; the hero stands to his left.
        if (foe(kChief)) foe(kChief)->setDir(kFacingLeft);
        say(foe(kChief), "stage_0_actorDialogue_6", kOverMushroom);
    });
    after(11, [this] {
        hush(foe(kChief));
        say(&hero(), "stage_0_actorDialogue_7", kOverHero);
    });
    // The request is made only when the talk is over, so IsUpdateTeaching stays false throughout
    // it.
    after(13, [this] { nextStepAfter(0); });
}

// ---- The mill

namespace mill {
enum Step { kCry, kRunIn, kChallenge, kThreat, kFight };
constexpr float kHeroX = 850;
}  // namespace mill

void MillScript::enterStep(int step) {
    using namespace mill;
    switch (step) {
        case kCry:
            beginStory();
            // The hero stops at 850, between the chief at 700 and the other two, which is why he
            // turns left to make his challenge.
            addTalkingFoes({700, 960, 1040});
            return say(villager(), "stage_2_actorDialogue_0");
        case kRunIn: return startRunning();
        case kChallenge:
            hush(villager());
            hero().setDir(kFacingLeft);
            say(&hero(), "stage_2_actorDialogue_1", kOverHero);
            return nextStepAfter(3);
        case kThreat:
            hush(&hero());
            say(foe(kChief), "stage_2_actorDialogue_2", kOverMushroom);
            return nextStepAfter(3);
        // endStory comes first because it brings the fight's UI back, and the lesson points at a
        // button.
        case kFight: endStory(); return pointAtSkill();
        default: return;
    }
}

void MillScript::watchStep(int step, float /*dt*/) {
    // There is no step for the quake here, so the request made after it leads straight to the run.
    if (step == mill::kCry) startleHero();
    if (step == mill::kRunIn && hero().getPositionX() >= mill::kHeroX) stopRunning();
}

// The fight stands still until the skill is cast, so only a button that can end the lesson is pointed at.
void MillScript::pointAtSkill() {
    constexpr int kFirstActiveSkill = 1;
    constexpr int kCastTip = 2014;
    if (scene_.getIsFinishUseSkillTeach() || hero().isMage()) return;
    for (Node* child : scene_.getHeroSkillLayer()->getChildren()) {
        auto* button = dynamic_cast<SkillButton*>(child);
        if (!button || button->getSkillData()->getSkillID() != kFirstActiveSkill || !button->isTouchEnabled()) continue;
        // While a tip is marked as showing, the script's tick does not call watchStep.
        scene_.setIsShowTip(true);
        Spotlight lesson = Spotlight::fromBelow(button, button->getWorldBox().center());
        lesson.tipID = kCastTip;
        lesson.tipOffsetX = 0;
        lesson.show(&scene_);
    }
}

// ---- The bear

namespace forest {
enum Step { kRoar, kLookAhead, kThreat, kLookBack, kAnswer, kFight };
}

void BearScript::enterStep(int step) {
    using namespace forest;
    switch (step) {
        case kRoar:
            beginStory();
            freeCamera();
            // The bear joins at the map's end point, so the look ahead brings him into view.
            return addBear();
        case kThreat: say(foe(kChief), "stage_3_actorDialogue_0", kOverBoss); return nextStepAfter(3);
        case kAnswer:
            hush(foe(kChief));
            // Locked again only now: freeCamera unlocked it for the pans, and the camera has just
            // returned to the start.
            hero().setIsLockMapScroll(true);
            say(&hero(), "stage_3_actorDialogue_1", kOverHero);
            return nextStepAfter(3);
        case kFight: return endStory();
        default: return;
    }
}

void BearScript::watchStep(int step, float dt) {
    if (step == forest::kRoar) startleHero();
    if (step == forest::kLookAhead) panToEnd(dt, 0.5f);
    if (step == forest::kLookBack) panToStart(dt, 0.5f);
}

void BearScript::addBear() {
    constexpr int kLevel = 25;
    auto* bear = BossArmature::createBoss(&scene_, BossArmature::Bear, kLevel, scene_.getMapLayer()->getEndPoint());
    if (!bear) return;
    // Multiplying before dividing keeps the integer rounding small: 1001 becomes 1501, while 1001
    // / 2 * 3 would give 1500. The result goes into both the temporary and the stored value so
    // that they agree.
    const int life = bear->getTempHPValue() * 3 / 2;
    bear->setTempHPValue(life);
    bear->storeHPValue(life);
    bear->setAttackValue(bear->getAttackValue() * 2);
    bear->setDir(kFacingLeft);
    scene_.getActorLayer()->addChild(bear);
    scene_.showBossBar(bear);
    addToCast(bear);
}

}  // namespace zeko
