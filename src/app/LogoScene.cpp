/*
 * Shows one or two logos on a white sheet and then changes to the loading scene. The constructor
 * starts a chain in which each logo fades in, is held and calls back, and that callback begins the
 * next step: the partner's logo, if the host wants it, leads to the game's own, and that one to
 * the scene change.
 */
#include "app/LogoScene.h"

#include "app/CommonUtil.h"
#include "app/HostBridge.h"
#include "app/LoadingScene.h"
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Widgets.h"

namespace zeko {

Scene* LogoScene::createScene() {
    return CommonUtil::createSceneOf(make<LogoScene>());
}

LogoScene::LogoScene() {
    constexpr int kPaperZ = 100;
    // The layer is shifted by the border spacing and the paper back by the same amount, so the two
    // cancel out: with a spacing of 40, 40 - 40 = 0.
    setPositionX(CommonUtil::getScreenBorderSpacing());
    paper_ = ui::Layout::create(CommonUtil::getVisibleSize());
    paper_->setPositionX(-CommonUtil::getScreenBorderSpacing());
    paper_->setBackgroundColor(colors::kWhite);
    paper_->setTouchEnabled(true);
    addChild(paper_, kPaperZ);

    if (!HostBridge::ask(HostQuestion::IsNeedShowSPLogo)) {
        showGameLogo();
        return;
    }
    showLogo("imgSPLogo.png", [this](Node* partnerLogo) {
        partnerLogo->runAction(act::fadeOut(0.2f));
        showGameLogo();
    });
}

/// Each step after a logo has been held runs from the engine thread's queue, late in the frame.
void LogoScene::showLogo(const std::string& picture, std::function<void(Node*)> done) {
    constexpr float kFadeSeconds = 2;
    constexpr float kHoldSeconds = 1;
    Sprite* logo = Sprite::create(picture);
    logo->setPosition(CommonUtil::getVisibleSize().center());
    logo->setOpacity(0);
    logo->runAction(
        act::sequence(act::fadeIn(kFadeSeconds), act::delay(kHoldSeconds), act::callWith([this, done](Node* held) {
                          // The reference keeps the logo alive until the queued step has used it.
                          Scheduler::post(keepAlive(this, [held = RefPtr<Node>(held), done] { done(held.get()); }));
                      })));
    paper_->addChild(logo);
}

void LogoScene::showGameLogo() {
    showLogo("imgUI_pcLogo.png",
             [](Node*) { CommonUtil::changeScene(LoadingScene::createScene(LoadingScene::StatusStartUp)); });
}

}  // namespace zeko
