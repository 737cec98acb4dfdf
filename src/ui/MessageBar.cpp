/*
 * Builds the message strip and runs toasts on it. The current toast is the child of the running
 * scene that bears the toast name; retiring it changes the name and lets it drift off, so the next
 * toast can take the name at once. The tag stays on through the drift, and `removeToast` relies on
 * that to find both kinds.
 */
#include "ui/MessageBar.h"

#include "app/CommonUtil.h"
#include "engine/action/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widgets.h"
#include "ui/DialogTags.h"

namespace zeko::message_bar {
namespace {

constexpr const char* kToastName = "toastPanel";
constexpr int kToastZ = 10001;

void popOpen(Node* node) {
    // Starts almost flat, shoots up to 1.2 times its height and settles at 1.
    node->setScaleY(0.01f);
    node->runAction(act::sequence(act::ease(Ease::QuadOut, act::scaleTo(0.1f, 1.2f)), act::scaleTo(0.2f, 1)));
}

void retireToast(ui::Layout* toast) {
    constexpr float kDrift = 100;
    // Cancels the countdown set in `showToast`, so a toast that is replaced early is not retired a
    // second time. It also ends a pop that is still running on the root.
    toast->stopAllActions();
    toast->setName("oldToastPanel");
    driftAway(toast, kDrift, toast);
}

}  // namespace

Bar create(const std::string& text) {
    ui::Layout* root = ui::loadLayout("scene/toastLayer.csb");
    auto* strip = ui::child<ui::ImageView>(root, "imgBar");
    auto* label = ui::child<ui::TextBMFont>(root, "msgBitmapFontLabel");
    strip->setFixedSize({CommonUtil::getVisibleSize().width, strip->getContentSize().height});
    label->setString(text);
    popOpen(strip);
    popOpen(label);
    return {root, strip, label};
}

void driftAway(ui::Layout* root, float distance, Node* owner) {
    constexpr float kSeconds = 0.5f;
    // The owner is removed rather than the root, so a bar that sits inside a larger node can take
    // that node with it. The owner is held as a plain pointer and must last until the fade ends.
    root->runAction(act::sequence(act::spawn(act::fadeOut(kSeconds), act::moveBy(kSeconds, {0, distance})),
                                  act::call([owner] { owner->removeFromParent(); })));
}

void showToast(const std::string& text, float seconds) {
    Scene* scene = CommonUtil::getRunningScene();
    if (!scene) return;
    if (auto* showing = scene->getChildByName<ui::Layout>(kToastName)) retireToast(showing);

    ui::Layout* toast = create(text).root;
    toast->setName(kToastName);
    toast->setPositionX(toast->getPositionX() + CommonUtil::getScreenBorderSpacing());
    toast->runAction(act::after(seconds, [toast] { retireToast(toast); }));
    scene->addChild(toast, kToastZ, tags::kToast);
}

void removeToast() {
    // Each pass removes one toast, so one on show and one drifting away take two passes. Without a
    // running scene the loop does not start.
    Scene* scene = CommonUtil::getRunningScene();
    // One that is drifting away has the tag too.
    while (scene && scene->getChildByTag(tags::kToast)) scene->removeChildByTag(tags::kToast);
}

}  // namespace zeko::message_bar
