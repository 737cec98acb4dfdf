/*
 * Plays fights by touch alone, one map at a time. `playMapUntil` waits for the scene to settle,
 * builds a new `FightBot` for it and calls `playFrame` before each frame of the session, until the
 * fight is decided, another scene takes over or the deadline passes. In each frame the bot first
 * updates its records of lost life, then clears dialogs, and only then drinks, follows a lesson,
 * roams or heads for an exit, a foe or an item. `playFight` repeats this over the maps and adds up
 * the losses, since a bot's memory lasts for one map.
 */
#include "playtest/FightBot.h"

#include <map>

#include "actors/Collectable.h"
#include "actors/HeroArmature.h"
#include "actors/NextStageEnterArmature.h"
#include "app/CommonUtil.h"
#include "app/LoadingScene.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "fight/FightScene.h"
#include "fight/SkillButton.h"
#include "fight/WaveSpawner.h"
#include "playtest/NodeSearch.h"
#include "playtest/Pathfinder.h"
#include "playtest/SceneChanges.h"
#include "playtest/Session.h"
#include "playtest/Talks.h"
#include "playtest/Thumbs.h"
#include "tutorial/TutorialStep.h"
#include "ui/KZDialogBase.h"
#include "ui/Spotlight.h"

namespace zeko::playtest {
namespace {

using enum ActorBase::ActorStatusEnum;

constexpr float kSwordReach = 150;
constexpr float kBoltReach = 280;
constexpr float kSkillReach = 300;
constexpr float kLowHp = 0.5f;
constexpr float kLowMp = 0.2f;

/// With no foe hurt for so long, the bot takes itself to be stuck.
constexpr double kPatienceSeconds = 12;
constexpr double kRoamSeconds = 1.5;
/// A foe that cannot be reached is left for so long in favour of the others.
constexpr double kShunSeconds = 4;

/// Plays one map.
class FightBot {
public:
    // The order of the members matters: `way_` is built from `thumbs_`, and `now()` already needs
    // `session_`.
    FightBot(Session& session, FightScene& scene)
        : session_(session), scene_(scene), thumbs_(session, scene), way_(scene, thumbs_), lastProgress_(now()) {}

    float getBarsLost() const { return barsLost_; }
    /// From the first blow that the boss takes to its fall; zero while it has not been hurt.
    BossFight getBossFight() const {
        if (bossHurtAt_ < 0) return {};
        const double end = bossGone_ ? bossGoneAt_ : now();
        // While the boss stands, the time keeps growing; after its fall both figures are frozen.
        // Hurt at 10 s with 0.5 bars lost and gone at 40 s with 1.75, it gives 30 s and 1.25 bars.
        return {static_cast<float>(end - bossHurtAt_), (bossGone_ ? barsAtBossGone_ : barsLost_) - barsAtBossHurt_};
    }

    void playFrame() {
        // Both run even under a dialog, and the wounds come first because `watchBoss` copies
        // `barsLost_`.
        countWounds();
        watchBoss();
        if (dealWithOverlay() || !scene_.acceptsTouches() || scene_.getIsShowTip()) {
            thumbs_.steer(kNoDirection);
            // Time in which the bot cannot play must not count as being stuck.
            lastProgress_ = now();
            return;
        }
        drinkPotions();
        // Each of these answers true when it has taken the frame, so a goal is pursued only when
        // none of them has.
        if (!way_.continueFlight() && !followLesson() && !roamIfStuck()) pursueGoal();
    }

private:
    double now() const { return session_.getSeconds(); }
    HeroArmature& hero() const { return *scene_.getHero(); }
    bool canMove() const { return hero().isIn(StatusWaiting, StatusRunning); }

    void countWounds() {
        int& life = lastLife_[&hero()];
        // A hero seen for the first time starts from 0 in the map, so his full life is no wound.
        // Healing is never deducted, and a blow beyond zero counts only what was left: from 30 to
        // -20 HP out of 200 is 0.15 bars.
        const int before = std::exchange(life, std::max(hero().getHPValue(), 0));
        if (life < before) barsLost_ += static_cast<float>(before - life) / static_cast<float>(hero().getTempHPValue());
    }

    /// Times the boss fight of a stage, the first of its bosses in a rush.
    void watchBoss() {
        const ActorBase* boss = scene_.getNowBossArmature();
        if (!boss) return;
        if (bossHurtAt_ < 0) {
            if (boss->getHPValue() >= boss->getTempHPValue()) return;
            bossHurtAt_ = now();
            barsAtBossHurt_ = barsLost_;
        }
        // The fall is recorded once; `bossGone_` then keeps later bosses from changing it.
        if (scene_.hasLivingBoss() || bossGone_) return;
        bossGone_ = true;
        bossGoneAt_ = now();
        barsAtBossGone_ = barsLost_;
    }

    bool dealWithOverlay() {
        const auto& layers = scene_.getChildren();
        if (std::ranges::any_of(layers, [](Node* layer) { return dynamic_cast<KZDialogBase*>(layer); })) {
            thumbs_.steer(kNoDirection);
            if (isTalkOpen()) skipTalks(session_);
            // One tap is enough for a frame. With no button in reach the answer is still true, so
            // the bot waits while the dialog is up.
            for (const Node* button : findNodes("btClose")) {
                if (!isReachable(*button)) continue;
                thumbs_.tap(*button);
                break;
            }
            return true;
        }
        if (!Spotlight::isShowing(&scene_)) return false;
        if (const Node* lit = findSpotlitWidget()) thumbs_.tap(*lit);
        return true;
    }

    void drinkPotions() {
        // The two potions are judged apart, so both may be tapped in one frame. With 200 HP in
        // full, drinking starts below 100.
        const auto drinkIf = [this](bool isLow, float coolTime, const Node* button) {
            if (isLow && coolTime <= 0 && button->isVisibleInTree()) thumbs_.tap(*button);
        };
        drinkIf(hero().getHPValue() < hero().getTempHPValue() * kLowHp, scene_.getHpPropsCoolTimes(),
                scene_.getHpPropButton());
        drinkIf(hero().getMPValue() < hero().getTempMPValue() * kLowMp, scene_.getMpPropsCoolTimes(),
                scene_.getMpPropButton());
    }

    bool followLesson() {
        using namespace tutorial;
        const int step = scene_.getTeachID();
        if (scene_.getGameMode() != GameModeTeach) return false;
        if (step == kMoveLesson) {
            thumbs_.steer(kFacingRight);
            return true;
        }
        if (step < kJumpLesson || step > kLeapLesson || step == lessonDone_) return false;

        thumbs_.steer(kNoDirection);
        // Keeps the frame without marking the lesson done, so the move is tried again once the
        // hero stands or runs.
        if (!canMove()) return true;
        if (step == kJumpLesson) way_.jumpTowards(hero().getPositionX(), 1);
        if (step == kDownAttackLesson) thumbs_.downAttack();
        if (step == kLeapLesson) thumbs_.leap(kFacingRight);
        lessonDone_ = step;
        return true;
    }

    bool roamIfStuck() {
        if (std::exchange(combo_, scene_.getComboNum()) < combo_) lastProgress_ = now();
        if (now() - lastProgress_ > kPatienceSeconds && canMove()) {
            // Started afresh here, so the next detour can come no sooner than 12 seconds after
            // this one began.
            lastProgress_ = now();
            roamUntil_ = now() + kRoamSeconds;
            roamDir_ = dice_.between(kFacingLeft, kFacingRight);
            way_.jumpTowards(hero().getPositionX() + signOf(roamDir_) * dice_.uniform(0, 400), dice_.between(1, 2));
        }
        // Until the detour is over the frame stays taken, or the bot would turn straight back to
        // its goal.
        if (now() >= roamUntil_) return false;
        thumbs_.steer(roamDir_);
        return true;
    }

    void pursueGoal() {
        if (const Node* exit = scene_.getNextStageEnterArmature()) return travelTo(*exit);
        if (const ActorBase* foe = chooseFoe()) return attack(*foe);
        // With no foe around nobody can be hurt, so waiting for the next ones is not being stuck.
        lastProgress_ = now();
        for (const ActorBase* actor : scene_.findActors<ActorBase>()) {
            if (dynamic_cast<const Collectable*>(actor) && actor->isIn(StatusWaiting)) return travelTo(*actor);
        }
        thumbs_.steer(kNoDirection);
    }

    void travelTo(const Node& goal) {
        if (canMove()) way_.goTo(goal.getPosition(), now());
    }

    /// The gap between the hero and a foe at his height; nothing for one above or below him.
    std::optional<float> gapTo(const ActorBase& foe) const {
        const Rect body = foe.getCollisionRect();
        const Vec2 feet = hero().getPosition();
        // A foe has to reach into a band above the hero's feet, from 10 to 90, or from 70 to 90
        // for a mage. With a swordsman's feet at 100, a body that begins above 190 or ends below
        // 110 is out.
        if (body.minY() > feet.y + 90 || body.maxY() < feet.y + (hero().isMage() ? 70 : 10)) return {};
        // Measured to the near edge, and negative when the hero stands inside the body. Foe
        // centred at 400 and 80 wide, hero at 250: 150 - 40 = 110, within sword reach.
        return std::abs(body.midX() - feet.x) - body.size.width / 2;
    }

    bool isInReach(const ActorBase& foe) const {
        const auto gap = gapTo(foe);
        return gap && *gap < (hero().isMage() ? kBoltReach : kSwordReach);
    }

    /// The nearest, but a floor is only won by killing its leaders, and changing one's mind costs time.
    const ActorBase* chooseFoe() {
        const auto effort = [this](const ActorBase* foe) {
            const Vec2 way = foe->getPosition() - hero().getPosition();
            float cost = std::abs(way.x) + 2 * std::abs(way.y);
            // The large discounts put foes in reach ahead of the others, and those in front ahead
            // of those behind. This also returns before the shunning below, so a shunned foe that
            // comes close is fought.
            if (isInReach(*foe)) return cost - (signOf(hero().getDir()) * way.x > 0 ? 20000 : 10000);
            const bool isLeader = !foe->isEnemy() || foe->getActorType() >= WaveSpawner::kFirstMainEnemy;
            if (isLeader && scene_.getGameMode() != GameModeNormal) cost -= 2000;
            if (foe == quarry_) cost -= 400;
            // A foe not yet in the map gets 0 and so is not shunned. Shunning is a surcharge, not
            // a ban: a lone foe is still pursued.
            return shunnedUntil_[foe] > now() ? cost + 10000 : cost;
        };
        auto foes = scene_.findActors<ActorBase>();
        std::erase_if(foes, [](const ActorBase* actor) {
            return !actor->isFoe() || actor->getHPValue() <= 0 || actor->isIn(StatusDead, StatusReset);
        });
        return quarry_ = foes.empty() ? nullptr : std::ranges::min(foes, {}, effort);
    }

    void attack(const ActorBase& foe) {
        if (!isInReach(foe)) {
            if (!canMove() || way_.goTo(foe.getPosition(), now())) return;
            shunnedUntil_[&foe] = now() + kShunSeconds;
            return;
        }
        const float way = foe.getPositionX() - hero().getPositionX();
        // Leaves a quarter of the foe's width before turning, so that the hero does not keep
        // swinging round when the two overlap. Facing right with a foe 80 wide, he turns at -21
        // but not at -20.
        const bool isBehind = signOf(hero().getDir()) * way < -foe.getActorSize().width / 4;
        thumbs_.steer(isBehind ? opposite(hero().getDir()) : kNoDirection);
        if (isBehind || !canMove()) return;
        if (const Node* skill = findReadySkill(); skill && std::abs(way) < kSkillReach) return thumbs_.tap(*skill);
        thumbs_.attack();
    }

    const Node* findReadySkill() const {
        const Node* layer = scene_.getHeroSkillLayer();
        if (!layer->isVisible() || layer->getPositionX() != 0) return nullptr;
        const auto& buttons = layer->getChildren();
        // Searches from the last button back. The cast is unchecked, so the layer may hold nothing
        // but `SkillButton`s.
        const auto ready = std::find_if(buttons.rbegin(), buttons.rend(), [](const Node* button) {
            return static_cast<const SkillButton*>(button)->isTouchEnabled();
        });
        return ready == buttons.rend() ? nullptr : ready->get();
    }

    Session& session_;
    FightScene& scene_;
    Thumbs thumbs_;
    Pathfinder way_;
    /// Its own stream, so that the bot's whims never change the game's luck.
    Random dice_;

    /// Compared, never followed: a foe may be gone by the next frame.
    const ActorBase* quarry_ = nullptr;
    std::map<const ActorBase*, double> shunnedUntil_;
    std::map<const ActorBase*, int> lastLife_;
    float barsLost_ = 0;
    double bossHurtAt_ = -1;
    double bossGoneAt_ = 0;
    bool bossGone_ = false;
    float barsAtBossHurt_ = 0;
    float barsAtBossGone_ = 0;
    int lessonDone_ = -1;
    int combo_ = 0;
    double lastProgress_;
    double roamUntil_ = 0;
    int roamDir_ = kFacingRight;
};

FightScene* settledFight() {
    if (Director::getInstance()->isChangingScene()) return nullptr;
    return dynamic_cast<FightScene*>(CommonUtil::getRunningScene());
}

std::string describe(FightScene& scene) {
    std::string state = fmt::format("stage {} map {}, script step {}; the screen holds {};", scene.getStageID(),
                                    scene.getSceneID(), scene.getTeachID(), describeLayers());
    for (const ActorBase* actor : scene.findActors<ActorBase>()) {
        state += fmt::format("\n  {} {} at ({:.0f}, {:.0f}), status {}, {} HP", className(*actor),
                             actor->getActorType(), actor->getPositionX(), actor->getPositionY(),
                             static_cast<int>(actor->getStatus()), actor->getHPValue());
    }
    return state;
}

// `Over` covers a win, a loss and a fight that was left; `NextMap` means that another fight scene
// took over undecided.
enum class Outcome { TimeUp, NextMap, Over };

struct MapResult {
    Outcome outcome;
    float barsLost;
    BossFight boss;
};

MapResult playMapUntil(Session& session, double deadline) {
    awaitScene(session);
    // Held by reference count, since its status is still read after the director has moved on, and
    // so that a new scene cannot turn up at the same address.
    const RefPtr<FightScene> scene = settledFight();
    if (!scene) throw Failure("no fight is running; the screen holds {}", describeLayers());

    const auto isDecided = [&] {
        return scene->getGameStatus() == GameStatusWin || scene->getGameStatus() == GameStatusLose;
    };
    // The result was told when it came; there is nothing left to play.
    if (isDecided()) return {Outcome::Over, 0};
    float barsLost = 0;
    BossFight boss;
    for (FightBot bot(session, *scene); settledFight() == scene && !isDecided(); session.frame()) {
        if (session.getSeconds() > deadline) return {Outcome::TimeUp, barsLost, boss};
        bot.playFrame();
        // Copied out in every frame because the bot is gone when the loop ends.
        barsLost = bot.getBarsLost();
        boss = bot.getBossFight();
    }
    // A win is saved from the next frame on.
    session.frame();
    awaitScene(session);
    if (!isDecided()) return {settledFight() ? Outcome::NextMap : Outcome::Over, barsLost, boss};
    if (session.getOptions().quiet) return {Outcome::Over, barsLost, boss};
    fmt::print("{} stage {} on map {} after {:.0f} s\n", scene->getGameStatus() == GameStatusWin ? "won" : "lost",
               scene->getStageID(), scene->getSceneID(), scene->getGameTime());
    return {Outcome::Over, barsLost, boss};
}

MapResult finishMap(Session& session, double deadline) {
    const MapResult result = playMapUntil(session, deadline);
    // The pointer holds here: `TimeUp` is returned only right after the loop has found this fight
    // in front, with no frame since.
    if (result.outcome == Outcome::TimeUp) throw Failure("the fight is not over: {}", describe(*settledFight()));
    return result;
}

}  // namespace

void enterFight(Session& session, GameMode mode, int stageID) {
    awaitScene(session);
    LoadingScene::enterFight(stageID, mode);
    awaitScene(session);
}

void leaveFight(Session& session) {
    awaitScene(session);
    LoadingScene::returnToWorldMap();
    awaitScene(session);
}

FightReport playFight(Session& session, float seconds) {
    // One deadline for all the maps together.
    const double deadline = session.getSeconds() + seconds;
    for (FightReport report;;) {
        const MapResult result = finishMap(session, deadline);
        report.barsLost += result.barsLost;
        if (result.boss.seconds > 0) report.boss = result.boss;
        if (result.outcome != Outcome::NextMap) return report;
    }
}

void playMap(Session& session, float seconds) {
    finishMap(session, session.getSeconds() + seconds);
}

void playFor(Session& session, float seconds) {
    // The outcome is dropped, so running out of time is no failure here.
    playMapUntil(session, session.getSeconds() + seconds);
}

}  // namespace zeko::playtest
