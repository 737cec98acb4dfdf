#include "playtest/Monkey.h"

#include "app/CommonUtil.h"
#include "data/UserDataTable.h"
#include "data/UserPropsDataTable.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "fight/FightScene.h"
#include "playtest/FightBot.h"
#include "playtest/Navigator.h"
#include "playtest/NodeSearch.h"
#include "playtest/Session.h"

namespace zeko::playtest {
namespace {

/// Every so many steps, the way back to the world map must be open.
constexpr int kStepsBetweenWaysOut = 500;
constexpr float kLongestFightSeconds = 600;
constexpr float kEndlessFightSeconds = 30;

/// Towers and endless floors go on floor after floor for as long as the heroes last.
bool isClimb(GameMode mode) {
    return isTaskMode(mode) || isEndlessMode(mode);
}

/// Plays a fight to its end; a climb is left after a while through the pause dialog, as a player would.
void finishFight(Session& session) {
    const auto* scene = dynamic_cast<FightScene*>(CommonUtil::getRunningScene());
    if (!scene || !isClimb(scene->getGameMode())) {
        playFight(session, kLongestFightSeconds);
        return;
    }
    playFor(session, kEndlessFightSeconds);
    session.tap("btBack");
    session.tap("PauseDialog/btBackVillage");
}

/// Fails on money or a stock below zero, in memory or in the save.
void checkBalance(Session& session, int step) {
    const UserDataTable* player = UserDataTable::player();
    if (!player) return;
    const struct {
        const char* name;
        int value;
    } money[] = {{"gold", player->getGoldValue()},
                 {"ingots", player->getIngotValue()},
                 {"stamina", player->getPhysicalValue()},
                 {"keys", player->getKeyValue()}};
    for (const auto& [name, value] : money) {
        if (value < 0) throw Failure("after {} steps the player has {} {}", step, value, name);
    }
    for (const auto& stock : UserPropsDataTable::getDataList()) {
        if (stock->getCount() < 0) {
            throw Failure("after {} steps the player has {} of item {}", step, stock->getCount(), stock->getPropsID());
        }
    }
    if (step % kStepsBetweenWaysOut != 0) return;
    const std::string saved = session
                                  .sql(
                                      "select (select count(*) from userdata where min(goldValue, ingotValue, "
                                      "physicalValue, keyValue) < 0) + "
                                      "(select count(*) from userpropsdata where count < 0)")
                                  .front();
    if (saved != "0") throw Failure("after {} steps the save holds {} negative balances", step, saved);
}

class Monkey {
public:
    explicit Monkey(Session& session)
        : session_(session), random_(session.getOptions().seed + static_cast<uint64_t>(session.getSeconds() * 1000)) {}

    void step() {
        const int roll = random_.between(1, 100);
        if (roll <= 55) {
            tap(aimAtWidget());
        } else if (roll <= 65) {
            tap(anywhere());
        } else if (roll <= 75) {
            const Vec2 from = anywhere();
            if (!wouldQuit(from)) session_.swipe(from, anywhere());
        } else if (roll <= 78) {
            session_.hold(Key::Back, 0);
        } else if (roll <= 95) {
            const auto letter = static_cast<Key>(random_.between(0, static_cast<int>(Key::Z)));
            session_.hold(letter, random_.uniform(0, 0.2f));
        } else {
            session_.run(random_.uniform(0, 1));
        }
    }

private:
    /// Quitting would end the run.
    static bool wouldQuit(Vec2 point) {
        const std::vector<Node*> quit = findNodes("ExitDialog/btYes");
        return !quit.empty() && findWidgetAt(point) == quit.front();
    }

    void tap(Vec2 point) {
        if (!wouldQuit(point)) session_.tap(point);
    }

    Vec2 anywhere() {
        const Size screen = Director::getInstance()->getVisibleSize();
        const float x = random_.uniform(0, screen.width);
        return {x, random_.uniform(0, screen.height)};
    }

    Vec2 aimAtWidget() {
        constexpr int kTries = 24;
        const auto nodes = Director::getInstance()->getInput().getListeningNodes();
        for (int i = 0; i < kTries && !nodes.empty(); ++i) {
            // The nodes on top come first, and are the ones likely to be within reach.
            const double depth = random_.unit() * random_.unit();
            const Node& node = *nodes[static_cast<size_t>(depth * static_cast<double>(nodes.size()))];
            if (isReachable(node)) return node.getWorldBox().center();
        }
        return anywhere();
    }

    Session& session_;
    Random random_;
};

}  // namespace

void returnHome(Session& session) {
    Navigator(session, [&session] { finishFight(session); }).returnToWorldMap();
}

void runMonkey(Session& session, int steps) {
    Monkey monkey(session);
    Navigator navigator(session, [&session] { finishFight(session); });
    for (int i = 1; i <= steps; ++i) {
        monkey.step();
        checkBalance(session, i);
        // A player is never stuck: from wherever the monkey left the game, there is a way home.
        if (session.isStarted() && i % kStepsBetweenWaysOut == 0) navigator.returnToWorldMap();
    }
}

}  // namespace zeko::playtest
