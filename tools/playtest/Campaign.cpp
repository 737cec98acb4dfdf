/*
 * Plays the game as a person would: does the chores, enters a stage or a boss rush through the
 * menus, fights, and repeats until the goal is won. Player hands fight() to its navigator as a
 * callback, and no method here calls it directly. Its outcome comes back through shared state: the
 * saved progress, which decides the next stage, and losses_, which a loss raises and a win clears.
 * Limits on losses, detours and training runs turn a hopeless campaign into a Failure.
 */
#include "playtest/Campaign.h"

#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "data/Tables.h"
#include "fight/FightScene.h"
#include "fight/HeroMsgBox.h"
#include "menus/MapScreen.h"
#include "playtest/Chores.h"
#include "playtest/FightBot.h"
#include "playtest/Navigator.h"
#include "playtest/NodeSearch.h"
#include "playtest/Session.h"
#include "ui/DialogTags.h"
#include "ui/StageMsgDialog.h"
#include "ui/StageMsgDialog_200.h"

namespace zeko::playtest {
namespace {

constexpr float kLongestFightSeconds = 1200;
/// Luck may lose a fight or two. More losses than this mean that the balance is broken.
constexpr int kMostLosses = 4;
constexpr int kMostDetours = 10;
constexpr int kMostTrainingRuns = 6;

// Serves as the number of the stage to enter next. A stage counts as cleared once this has passed
// it.
int progress() {
    return UserDataTable::player()->getStageID();
}

int levelOf(int heroID) {
    return ActorDataTable::hero(heroID)->getLevel();
}

/// Only the current main task counts kills, so one that is still open would let the chapter's boss die unrewarded.
bool isMainTaskLeftBehind() {
    const auto tasks = UserTaskDataTable::getTaskDataListByTaskTypeID(task::kMain);
    if (tasks.empty() || tasks[0]->isComplete()) return false;
    const int stage = tasks[0]->getStageID();
    // The second test holds back the detour until the last stage of a chapter is next. If a
    // chapter had ten stages, a task of stage 7 would be left alone at progress 8, as 7 / 10 and 9
    // / 10 are both 0, but not at progress 9, where 10 / 10 is 1.
    return stage < progress() && stage / kStagesPerChapter < (progress() + 1) / kStagesPerChapter;
}

/// What the stage's entry dialog recommends.
int advisedPower(const FightScene& scene) {
    return scene.getGameMode() == GameModeNormal ? StageMsgDialog::getRecommendedPower(*scene.getStageData()) : 0;
}

FightScene& runningFight() {
    auto* fight = dynamic_cast<FightScene*>(CommonUtil::getRunningScene());
    if (!fight) throw Failure("no fight is running; the screen holds {}", describeLayers());
    return *fight;
}

class Player {
public:
    explicit Player(Session& session) : session_(session), navigator_(session, [this] { fight(); }) {
        navigator_.returnToWorldMap();
    }

    void playThroughStage(int stageID) {
        // A lost fight leaves the progress where it was, so the next round does the chores and
        // enters the same stage again.
        while (progress() <= stageID) {
            doChores(navigator_);
            navigator_.runErrand([&] {
                if (progress() > stageID) return;
                if (isMainTaskLeftBehind()) return goBackForMainTask();
                enter(progress() / kStagesPerChapter, progress() % kStagesPerChapter, "StageMsgDialog/btFight");
            });
        }
    }

    void playBossRush(int rush) {
        const int neededLevel = StageMsgDialog_200::getRequiredLevel(rush);
        // The stronger hero's level decides. Each training run is itself played until won, and six
        // runs that still leave the level too low end the attempt.
        for (int runs = 0; std::max(levelOf(kHeroOne), levelOf(kHeroTwo)) < neededLevel; ++runs) {
            if (rush == 0 || runs == kMostTrainingRuns) throw Failure("the heroes do not reach level {}", neededLevel);
            playBossRush(rush - 1);
        }
        for (int tries = 0;; ++tries) {
            doChores(navigator_);
            navigator_.runErrand([&] { enter(MapScreen::kBossRushChapter, rush, "btNormalEnter"); });
            // Zero means that the fight just played was won. After a loss the training below ends
            // with a win, which clears the count before the next try.
            if (losses_ == 0) return;
            // A beaten player grows stronger on the rush before, then tries again.
            if (rush == 0 || tries == kMostTrainingRuns) throw Failure("rush {} is not getting won", rush);
            playBossRush(rush - 1);
        }
    }

private:
    void enter(int chapter, int index, const char* startButton) {
        navigator_.press(fmt::format("btStage_{}", chapter));
        takeGifts();
        navigator_.press(fmt::format("SelStageScene/btStage_{}", index));
        navigator_.press(startButton);
        // Called only for its check: it throws if the start button has not led into a fight.
        runningFight();
    }

    void goBackForMainTask() {
        // The count is not reset by a win. It covers the whole life of this Player, and the
        // eleventh detour fails.
        if (++detours_ > kMostDetours)
            throw Failure("main task {} is not getting done", UserDataTable::player()->getMainTaskID());
        navigator_.press("btTask");
        navigator_.press("TaskScene/btFight");
    }

    void takeGifts() {
        for (const char* name : {"btTimeReward", "btLevelReward"}) {
            const auto hasBadge = [](const Node* button) { return button->getChildByTag(tags::kTipIcon); };
            // A button is pressed for as long as it carries the badge, and each reward is closed
            // until the stage list is in front again.
            while (std::ranges::any_of(findNodes(name), hasBadge)) {
                navigator_.press(name);
                while (Navigator::getFront() != "SelStageScene") navigator_.leave();
            }
        }
    }

    void fight() {
        leadWithWeakerHero();
        const FightReport report = playFight(session_, kLongestFightSeconds);

        // The result is read from the scene that is still running, so this must come before
        // anything leaves the fight.
        const FightScene& scene = runningFight();
        const auto name =
            fmt::format("{} {}", scene.getGameMode() == GameModeMoku ? "rush" : "stage", scene.getStageID());
        if (scene.getGameStatus() != GameStatusWin) {
            // Four losses in a row are borne, and the fifth throws.
            if (++losses_ > kMostLosses) throw Failure("{} has been lost {} times", name, losses_);
            return;
        }
        const auto hasFallen = [](const HeroArmature* hero) { return hero->getHPValue() <= 0; };
        const std::string boss = report.boss.seconds > 0 ? fmt::format("boss {:3.0f} s {:4.1f} bars",
                                                                       report.boss.seconds, report.boss.barsLost)
                                                         : "";
        // Printing also resets losses_, through the exchange among the arguments. playBossRush()
        // takes that zero as its sign of a win, so the reset must survive any change to this line.
        fmt::print(
            "| {:8} | levels {:2} {:2} | {:3.0f} s | losses {} | fallen {} | life bars lost {:4.1f} | power {:5} of "
            "{:5} | {:19} |\n",
            name, levelOf(kHeroOne), levelOf(kHeroTwo), scene.getGameTime(), std::exchange(losses_, 0),
            std::ranges::count_if(scene.getHeroVector(), hasFallen), report.barsLost,
            scene.getHero()->getActorData()->getFightingValue(), advisedPower(scene), boss);
    }

    /// The one in front gets most of the experience, and gifts wait for both heroes' levels. Thus both get played.
    void leadWithWeakerHero() {
        playFor(session_, 2);
        const FightScene& scene = runningFight();
        const int leader = scene.getHero()->getActorType();
        const int partner = leader == kHeroOne ? kHeroTwo : kHeroOne;
        // Equal levels switch too: with both at 12 the partner takes the lead, while a partner at
        // 13 leaves a leader at 12 in front.
        if (!scene.getIsUnLockHeroTwo() || levelOf(partner) > levelOf(leader)) return;
        const Node* portrait = scene.getHeroMsgBox(partner)->getTouchPanel();
        if (isReachable(*portrait)) session_.tap(portrait->getWorldBox().center());
    }

    Session& session_;
    Navigator navigator_;
    /// Since the last win.
    int losses_ = 0;
    int detours_ = 0;
};

}  // namespace

void playThroughStage(Session& session, int stageID) {
    // Each call makes a new Player, which starts from the world map with its counts of losses and
    // detours at zero.
    Player(session).playThroughStage(stageID);
}

void playBossRush(Session& session, int rush) {
    Player(session).playBossRush(rush);
}

}  // namespace zeko::playtest
