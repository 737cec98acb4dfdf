/*
 * Holds what screens and dialogs share: guarded taps, work that waits for a save, the backdrop
 * with the content above it, and the pulse. A tap is first checked with `acceptsTaps`, then plays
 * its sound and runs its action. An action that needs the save written first passes its remaining
 * work to `flushThen`.
 */
#include "ui/MenuLayer.h"

#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "data/DBManager.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widgets.h"

namespace zeko {
namespace {

// Above the backdrop, which is added at 0.
constexpr int kContentZ = 10;

/// One squash, four ever smaller stretches, a rest, and again.
void pulse(Node* node, const std::shared_ptr<int>& step) {
    constexpr int kStepsPerBeat = 5;
    // Squashes of several nodes that end together may each add one, so the count after a squash wraps at ten.
    constexpr int kSquashWrap = 10;
    constexpr float kRestSeconds = 0.75f;
    // Runs after a stretch. Steps 1 to 3 lead straight to the next stretch; after step 4 the count
    // returns to 0, and the node rests before it squashes again.
    const auto next = [node, step] {
        *step = (*step + 1) % kStepsPerBeat;
        if (*step != 0) return pulse(node, step);
        node->runAction(act::after(kRestSeconds, [node, step] { pulse(node, step); }));
    };
    if (*step == 0) {
        const auto afterSquash = [node, step] {
            *step = (*step + 1) % kSquashWrap;
            pulse(node, step);
        };
        node->runAction(
            act::sequence(act::ease(Ease::BackOut, act::scaleTo(0.16f, 1.06f, 0.96f)), act::call(afterSquash)));
        return;
    }
    // The higher the step, the closer the stretch is to normal size: step 1 scales to 0.92 by
    // 1.112, step 4 to 0.98 by 1.028.
    const auto fading = static_cast<float>(*step);
    node->runAction(
        act::sequence(act::ease(Ease::BackOut, act::scaleTo(0.12f, 0.9f + 0.02f * fading, 1.14f - 0.028f * fading)),
                      act::scaleTo(0.12f, 1), act::call(next)));
}

}  // namespace

void MenuLayer::heartAction(Node* node) {
    pulse(node, heartStep_);
}

void MenuLayer::flushThen(std::function<void()> done) {
    // The nested `keepAlive` wrappers hold the layer and its opener, which is why callers can
    // capture a plain `this` in `done`.
    DBManager::getInstance()->doAllDBSet(keepAlive(this, keepAlive(getFromScene(), [done = std::move(done)] {
                                                       if (done) done();
                                                   })));
}

void MenuLayer::onTap(ui::Widget* widget, std::function<void()> action) {
    widget->setTouchEnabled(true);
    widget->onClick([this, action = std::move(action)] {
        // Asked inside the handler because the answer changes after the wiring, for example once
        // closing begins. A refused tap makes no sound either.
        if (!acceptsTaps()) return;
        playEffect(sounds::kButton);
        action();
    });
}

ui::Widget* MenuLayer::onTap(Node* root, std::string_view path, std::function<void()> action) {
    ui::Widget* widget = ui::child(root, path);
    onTap(widget, std::move(action));
    return widget;
}

ui::Layout* MenuLayer::addBackdrop(uint8_t opacity) {
    // Twice the screen, so that it covers all of it wherever the layer has been shifted to.
    auto* backdrop = ui::Layout::create(CommonUtil::getVisibleSize() * 2);
    backdrop->setAnchorPoint(kAnchorCenter);
    // Centred here, the sheet reaches one full screen width to the left and right, and one full
    // height up and down.
    backdrop->setPosition(kDesignCenter);
    backdrop->setBackgroundColor({colors::kBlack, opacity});
    backdrop->setTouchEnabled(true);
    addChild(backdrop, 0, "bgLayout");
    return backdrop;
}

void MenuLayer::addContent(Node* content) {
    // With the anchor in the middle, content that is scaled during its opening grows from its
    // centre.
    content->setAnchorPoint(kAnchorCenter);
    content->setPosition(kDesignCenter);
    addChild(content, kContentZ);
}

}  // namespace zeko
