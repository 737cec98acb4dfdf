/*
 * Shows, animates and closes dialogs. A dialog gets its tag and backdrop on construction, then its
 * content, and is placed by `show`; the opening animation is posted so that it starts after that.
 * Closing goes through `dismiss`, which runs the callback, then `releasedDialog`, then the
 * removal.
 */
#include "ui/KZDialogBase.h"

#include "app/CommonUtil.h"
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Widgets.h"

namespace zeko {
namespace {

// Close to zero but not zero, which keeps the node's transform invertible.
constexpr float kCollapsed = 0.001f;

// Climbs from the node to the root and answers true as soon as one of them has an X other than 0.
// `show` uses this to avoid adding the border spacing on top of an earlier shift.
bool isShifted(const Node* node) {
    return node && (node->getPositionX() != 0 || isShifted(node->getParent()));
}

}  // namespace

KZDialogBase::KZDialogBase(int tag, uint8_t bgOpacity) {
    setTag(tag);
    setLocalZOrder(kDialogZ);
    addBackdrop(bgOpacity);
}

void KZDialogBase::show(Node* parent) {
    if (!parent) parent = CommonUtil::getRunningScene();
    if (!parent) return;
    parent->addChild(this);
    if (!isShifted(parent)) setPositionX(CommonUtil::getScreenBorderSpacing());
}

void KZDialogBase::dismiss() {
    // Set before the callback runs, so a `dismiss` called from inside it returns at once.
    if (std::exchange(dismissed_, true)) return;
    // Keeps the dialog alive to the end of this method, even if the callback or `releasedDialog`
    // takes it out of the scene.
    const RefPtr<Node> self = this;
    if (getIsCallBackFun() && callBackFun) callBackFun();
    releasedDialog();
    removeFromParent();
}

void KZDialogBase::setCloseCallback(std::function<void()> callback) {
    callBackFun = std::move(callback);
    setIsCallBackFun(true);
}

void KZDialogBase::dismissOthers() {
    // Call this before `show`: the search goes by tag alone and could otherwise find this very
    // dialog.
    if (Scene* scene = CommonUtil::getRunningScene()) scene->removeChildByTag(getTag());
}

void KZDialogBase::addActionChild(Node* content, DialogActionType type) {
    addContent(content);
    // The opening starts with the frame's posted tasks, once whoever is building the dialog has placed it; a dialog
    // that is gone by then is left alone.
    Scheduler::post([content = WeakPtr<Node>(content), type] {
        if (content) startOpening(content.get(), type);
    });
}

void KZDialogBase::startOpening(Node* content, DialogActionType type) {
    switch (type) {
        case DialogActionType::Pop:
            content->setScale(kCollapsed);
            content->runAction(act::sequence(act::ease(Ease::QuadOut, act::scaleTo(0.15f, 1.2f)),
                                             act::ease(Ease::BackOut, act::scaleTo(0.3f, 1))));
            break;
        case DialogActionType::Stretch:
            content->setScaleY(kCollapsed);
            content->runAction(act::ease(Ease::ElasticInOut, act::scaleTo(0.3f, 1)));
            break;
        case DialogActionType::Fade:
            content->setOpacity(0);
            content->runAction(act::fadeIn(0.25f));
            break;
        case DialogActionType::None: break;
    }
}

ui::Layout* KZDialogBase::loadContent(const std::string& layout, DialogActionType type) {
    ui::Layout* root = ui::loadLayout(layout);
    addActionChild(root, type);
    return root;
}

}  // namespace zeko
