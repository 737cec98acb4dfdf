/*
 * Connects the engine's life-cycle calls to the game. Launch fits the design size to the view,
 * opens the two databases, installs the presenter through which the data layer reaches the screen,
 * loads the texts and shows the logo scene. Going to the background stops the frames and may pause
 * a fight, and coming back restarts them. Shutdown writes the save out through a presenter of the
 * base class before it closes the defaults.
 */
#include "app/GameApplication.h"

#include "app/CommonUtil.h"
#include "app/HostBridge.h"
#include "app/LogoScene.h"
#include "app/SaveUpgrade.h"
#include "data/DBManager.h"
#include "data/SqliteUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "fight/FightScene.h"
#include "ui/CurlLoadDialog.h"
#include "ui/MessageBar.h"

namespace zeko {
namespace {

class ScreenPresenter final : public DataPresenter {
public:
    std::string text(const std::string& key) override { return CommonUtil::GetTextValue(key); }
    void showToast(const std::string& message, float seconds) override { CommonUtil::showToast(message, seconds); }

    // An empty message still clears the toast but opens no wait bar.
    void showWaitBar(const std::string& message, Node* parent) override {
        message_bar::removeToast();
        if (!message.empty()) CurlLoadDialog::createDialog(message)->show(parent);
    }

    // The bar is looked up by its tag in the scene that runs now; with no scene or no bar, only
    // the score is published.
    void dismissWaitBar() override {
        HostBridge::publishHeroFightScore();
        const Scene* scene = CommonUtil::getRunningScene();
        if (auto* bar = scene ? scene->getChildByTag<CurlLoadDialog>(tags::kCurlLoadDialog) : nullptr) bar->fadeAway();
    }
};

void fitDesignToView(Director& director) {
    const Size view = director.getVisibleSize();
    // The axis on which the design exceeds the view more is the one to fix. A design of 1280 by
    // 720 in a view of 1024 by 768 would give 1.25 against about 0.94, so its width would be
    // fixed.
    const bool narrow = kDesignSize.width / view.width > kDesignSize.height / view.height;
    director.setDesignResolution(kDesignSize, narrow ? ResolutionPolicy::FixedWidth : ResolutionPolicy::FixedHeight);
}

}  // namespace

bool GameApplication::isCoverBaseDBData() {
    return SaveUpgrade::isOutdated();
}

void GameApplication::onTCEvent(const std::string& event, const std::string& label) {
    if (!label.empty()) HostBridge::onTCEvent(std::array{event, label});
}

void GameApplication::onTCEvent(const std::string& event, const std::string& label, const std::string& value) {
    if (!label.empty() && !value.empty()) HostBridge::onTCEvent(std::array{event, label, value});
}

bool GameApplication::onLaunch() {
    Director& director = *Director::getInstance();
    fitDesignToView(director);
    director.setFrameInterval(1.f / 60);
    Random::seedAll(static_cast<uint32_t>(Clock::nowMillis()));
    CommonUtil::getInstance()->setGameMode(0);

    // A database that does not open is reported by the loading screen, where the player can read it.
    SqliteUtil::getInstance()->openDB(kSaveFile);
    SqliteUtil::getInstance()->openBaseDB(kGameDataFile);
    DBManager::getInstance()->setPresenter(std::make_unique<ScreenPresenter>());

    CommonUtil::LoadTextValue();
    ui::Text::setDefaultFontName("fonts/fzcyjt.ttf");
    director.replaceScene(LogoScene::createScene());
    return true;
}

void GameApplication::onBackground() {
    Director::getInstance()->stopFrames();
    auto* fight = dynamic_cast<FightScene*>(CommonUtil::getRunningScene());
    // A fight that stands still under the store goes on when that closes, so it must not get a pause dialog.
    if (!fight || !fight->isRunning() || fight->isPaused() || fight->getIsShowTip()) return;
    // A teaching fight keeps its status, as does a fight in any status but running.
    if (fight->getGameStatus() == GameStatusRunning && fight->getGameMode() != GameModeTeach) {
        fight->setGameStatus(GameStatusPause);
    }
}

void GameApplication::onForeground() {
    Director::getInstance()->startFrames();
}

// Closing the window must save what the exit dialog would: some screens only queue their changes until they close.
void GameApplication::onShutdown() {
    DBManager* manager = DBManager::getInstance();
    // From here on the data layer talks to a plain presenter, not to the one that opens toasts and
    // wait bars in a scene.
    manager->setPresenter(std::make_unique<DataPresenter>());
    manager->doAllDBSet();
    // The wait follows the last write request, so that it covers that one too.
    manager->waitForFlushes();
    UserDefault::getInstance()->close();
}

}  // namespace zeko
