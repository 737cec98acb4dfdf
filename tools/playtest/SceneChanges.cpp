#include "playtest/SceneChanges.h"

#include "app/CommonUtil.h"
#include "data/DBManager.h"
#include "engine/scene/Director.h"
#include "fight/FightScene.h"
#include "playtest/NodeSearch.h"
#include "playtest/Session.h"

namespace zeko::playtest {

bool isBetweenScenes() {
    if (Director::getInstance()->isChangingScene()) return true;
    // A fight has too many nodes to search on every frame.
    return !dynamic_cast<FightScene*>(CommonUtil::getRunningScene()) && isShowing("LoadingScene");
}

void awaitScene(Session& session) {
    constexpr float kLoadingSeconds = 30;
    const auto isSettled = [&] {
        // The loading screen may show the controls, and wait for a tap.
        if (isBetweenScenes() && isShowing("optTip")) session.tap(CommonUtil::getVisibleSize().center());
        return !isBetweenScenes() && !DBManager::getInstance()->isFlushPending();
    };
    if (!session.runUntil(isSettled, kLoadingSeconds)) throw Failure("the screen stays at {}", describeLayers());
}

}  // namespace zeko::playtest
