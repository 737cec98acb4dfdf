#include "app/HealthAdvice.h"

#include "app/CommonUtil.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widgets.h"

namespace zeko {
namespace {

/// One pass of the line. When half of it has left the screen, the next copy enters.
void createTopTipText(Node* panel) {
    constexpr float kFontSize = 24;
    auto* text = ui::Text::create(CommonUtil::GetTextValue("gamesForHealthAdviceTip"), {}, kFontSize);
    const float width = text->getContentSize().width;
    const float y = panel->getContentSize().height / 2;
    text->setAnchorPoint({0, 0.5f});
    text->setPosition({CommonUtil::getVisibleSize().width, y});
    text->runAction(act::sequence(act::moveTo(20, {-width / 2, y}), act::call([panel] { createTopTipText(panel); }),
                                  act::moveTo(10, {-width, y}), act::removeSelf()));
    panel->addChild(text);
}

}  // namespace

void startHealthAdvice(Node* layoutRoot) {
    auto* panel = ui::child<ui::Layout>(layoutRoot, "tipPanel");
    panel->setPositionX(panel->getPositionX() - CommonUtil::getScreenBorderSpacing());
    panel->setContentSize({CommonUtil::getVisibleSize().width, panel->getContentSize().height});
    createTopTipText(panel);
}

}  // namespace zeko
