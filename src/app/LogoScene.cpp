#include "app/LogoScene.h"

#include "app/CommonUtil.h"
#include "app/HostBridge.h"
#include "app/LoadingScene.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widgets.h"

namespace zeko {

Scene* LogoScene::createScene() {
    return CommonUtil::createSceneOf(make<LogoScene>());
}

LogoScene::LogoScene() {
    auto* paper = ui::Layout::create(CommonUtil::getVisibleSize());
    paper->setBackgroundColor(colors::kWhite);
    paper->setTouchEnabled(true);
    addChild(paper);

    if (!HostBridge::ask(HostQuestion::IsNeedShowSPLogo)) {
        showGameLogo();
        return;
    }
    showLogo("imgSPLogo.png", [this](Node* partnerLogo) {
        partnerLogo->runAction(act::fadeOut(0.2f));
        showGameLogo();
    });
}

void LogoScene::showLogo(const std::string& picture, std::function<void(Node*)> done) {
    constexpr float kFadeSeconds = 2;
    constexpr float kHoldSeconds = 1;
    Sprite* logo = Sprite::create(picture);
    logo->setPosition(CommonUtil::getVisibleSize().center());
    logo->setOpacity(0);
    logo->runAction(act::sequence(act::fadeIn(kFadeSeconds), act::delay(kHoldSeconds), act::callWith(std::move(done))));
    addChild(logo);
}

void LogoScene::showGameLogo() {
    showLogo("imgUI_pcLogo.png",
             [](Node*) { CommonUtil::changeScene(LoadingScene::createScene(LoadingScene::StatusStartUp)); });
}

}  // namespace zeko
