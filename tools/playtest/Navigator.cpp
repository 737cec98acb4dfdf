#include "playtest/Navigator.h"

#include "app/CommonUtil.h"
#include "data/DBManager.h"
#include "fight/FightScene.h"
#include "playtest/NodeSearch.h"
#include "playtest/SceneChanges.h"
#include "playtest/Session.h"
#include "playtest/Talks.h"
#include "ui/KZBaseLayer.h"

namespace zeko::playtest {
namespace {

/// Longer than a dialog takes to open.
constexpr float kRestSeconds = 0.6f;
constexpr float kPatienceSeconds = 10;
/// Whatever takes more steps than this is going round in circles.
constexpr int kMostSteps = 100;

/// Unwinds an errand that the guidance has taken over.
struct Diverted {};

MenuLayer* findFront() {
    for (Node* node = findWidgetAt(CommonUtil::getVisibleSize().center()); node; node = node->getParent()) {
        if (auto* layer = dynamic_cast<MenuLayer*>(node)) return layer;
    }
    return nullptr;
}

bool isFightOn() {
    const auto* fight = dynamic_cast<FightScene*>(CommonUtil::getRunningScene());
    return fight && fight->getGameStatus() != GameStatusWin && fight->getGameStatus() != GameStatusLose;
}

bool isBusy() {
    if (DBManager::getInstance()->isFlushPending() || Navigator::getFront() == "CurlLoadDialog") return true;
    const auto* screen = dynamic_cast<KZBaseLayer*>(findFront());
    return screen && !screen->getIsTouchButtonEnabel();
}

/// The chapter map's buttons lead to the gifts for level and time played. Elsewhere the dialog offers packs.
bool isEarnedGiftInFront() {
    return Navigator::getFront() == "GiftDialog" && isShowing("SelStageScene/GiftDialog");
}

/// On the title screen with nothing over it.
bool isStartReachable() {
    const std::vector<Node*> start = findNodes("LoginScene/btStartGame");
    return !start.empty() && isReachable(*start.front());
}

}  // namespace

std::string Navigator::getFront() {
    const MenuLayer* front = findFront();
    return front ? className(*front) : "";
}

void Navigator::returnToWorldMap() {
    for (int step = 0; step < kMostSteps; ++step) {
        comeToRest();
        if (isFightOn()) {
            // Anything but a talk over the fight (the store, the pause dialog, a tip) is closed first.
            if (getFront().empty() || isTalkOpen()) {
                fight_();
            } else {
                pressWayOut();
            }
        } else if (isStartReachable()) {
            tap("btStartGame");
        } else if (getFront() == "MainScene") {
            return;
        } else {
            pressWayOut();
        }
    }
    throw Failure("there is no way back to the world map from {}", describeLayers());
}

void Navigator::runErrand(const std::function<void()>& steps) {
    for (int attempt = 0; attempt < kMostSteps; ++attempt) {
        try {
            steps();
            return returnToWorldMap();
        } catch (const Diverted&) {
            returnToWorldMap();
        }
    }
    throw Failure("the guidance never lets go");
}

void Navigator::press(const std::string& name) {
    tap(name);
    if (comeToRest()) throw Diverted();
}

void Navigator::leave() {
    pressWayOut();
    if (comeToRest()) throw Diverted();
}

void Navigator::tap(const std::string& name) {
    session_.addToAlbum();
    session_.tap(name);
}

bool Navigator::comeToRest() {
    bool wasLed = false;
    for (int step = 0; step < kMostSteps; ++step) {
        awaitScene(session_);
        if (isFightOn()) return wasLed;
        if (!session_.runUntil(std::not_fn(isBusy), kPatienceSeconds)) throw Failure("{} takes no taps", getFront());
        session_.run(kRestSeconds);

        if (isBetweenScenes() || isBusy()) continue;
        if (isTalkOpen()) {
            session_.addToAlbum();
            skipTalks(session_);
        } else if (followSpotlight()) {
            wasLed = true;
        } else {
            return wasLed;
        }
    }
    throw Failure("the screen never comes to rest: {}", describeLayers());
}

bool Navigator::followSpotlight() {
    const Node* lit = findSpotlitWidget();
    if (!lit) return false;
    session_.addToAlbum();
    session_.tap(lit->getWorldBox().center());
    return true;
}

void Navigator::pressWayOut() {
    const std::string front = getFront();
    if (front == "SignDialog") {
        // The calendar ignores all days but the one that is due.
        for (const Node* stamp : findNodes("SignDialog/imgReceive")) {
            if (isReachable(*stamp)) session_.tap(stamp->getWorldBox().center());
        }
        comeToRest();
    } else if (isEarnedGiftInFront() && isShowing("GiftDialog/btBuy")) {
        tap("GiftDialog/btBuy");
        comeToRest();
        if (!isEarnedGiftInFront()) return;
    }

    // A stage's entry dialog has no close button while the guidance wants that stage played. The question whether to
    // quit is answered no, and a paused fight goes on.
    const auto findWayOut = []() -> const Node* {
        for (const char* name : {"btClose", "btBack", "btDo", "btFight", "btNo", "btContinue"}) {
            for (const Node* button : findNodes(getFront() + '/' + name)) {
                if (isReachable(*button)) return button;
            }
        }
        return nullptr;
    };
    if (!session_.runUntil(findWayOut, kPatienceSeconds)) throw Failure("there is no way out of {}", describeLayers());
    tap(getFront() + '/' + findWayOut()->getName());
}

}  // namespace zeko::playtest
