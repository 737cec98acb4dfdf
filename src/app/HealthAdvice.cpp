#include "app/HealthAdvice.h"

#include "app/CommonUtil.h"
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Widgets.h"

namespace zeko {
namespace {

/// One pass of the line. When half of it has left the screen, the next copy enters. Both the next copy and the
/// removal of the old one come from the engine thread's queue, late in the frame.
void createTopTipText(Node* panel) {
    constexpr float kFontSize = 24;
    auto* text = ui::Text::create(CommonUtil::GetTextValue("gamesForHealthAdviceTip"), {}, kFontSize);
    const float width = text->getContentSize().width;
    const float y = panel->getContentSize().height / 2;
    text->setAnchorPoint({0, 0.5f});
    text->setPosition({CommonUtil::getVisibleSize().width, y});
    const auto later = [](Node* owner, std::function<void()> step) {
        return act::call([owner, step = std::move(step)] { Scheduler::post(keepAlive(owner, step)); });
    };
    text->runAction(act::sequence(act::moveTo(20, {-width / 2, y}), later(panel, [panel] { createTopTipText(panel); }),
                                  act::moveTo(10, {-width, y}), later(text, [text] { text->removeFromParent(); })));
    panel->addChild(text);
}

}  // namespace

void startHealthAdvice(Node* layoutRoot) {
    auto* panel = ui::child<ui::Layout>(layoutRoot, "tipPanel");
    panel->setPositionX(panel->getPositionX() - CommonUtil::getScreenBorderSpacing());
    // The layout's strip is as wide as the narrowest screen; the line enters from the right edge of this one.
    panel->setContentSize({CommonUtil::getVisibleSize().width, panel->getContentSize().height});
    createTopTipText(panel);
}

}  // namespace zeko
