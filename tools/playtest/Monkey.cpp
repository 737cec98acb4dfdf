#include "playtest/Monkey.h"

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "playtest/NodeSearch.h"
#include "playtest/Session.h"

namespace zeko::playtest {
namespace {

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

void runMonkey(Session& session, int steps) {
    Monkey monkey(session);
    for (int i = 0; i < steps; ++i) monkey.step();
}

}  // namespace zeko::playtest
