#pragma once

#include <functional>
#include <memory>

#include "Prelude.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Layout;
}

namespace zeko {

/// What screens and dialogs have in common.
class MenuLayer : public Layer {
public:
    /// The screen, dialog or fight that opened this one; null once that is gone.
    Node* getFromScene() const { return fromScene_; }
    void setFromScene(Node* opener) { fromScene_ = opener; }
    /// The opener if it is a `T` and still in the scene, else null.
    template <typename T>
    T* getOpener() const {
        return fromScene_ && fromScene_->isRunning() ? dynamic_cast<T*>(fromScene_.get()) : nullptr;
    }

    /// Makes the node squash and stretch for ever. All the nodes that one layer pulses share one rhythm.
    void heartAction(Node* node);

    /// Writes the queued changes to the save, then runs `done`. This layer and its opener stay alive until then, even
    /// if they leave the scene.
    void flushThen(std::function<void()> done);

protected:
    /// Makes the widget touchable; a tap plays the button sound and runs `action`, if `acceptsTaps` at that moment.
    void onTap(ui::Widget* widget, std::function<void()> action);
    /// The same for the widget at a path below `root`, which it answers.
    ui::Widget* onTap(Node* root, std::string_view path, std::function<void()> action);
    virtual bool acceptsTaps() const = 0;

    /// Adds a black sheet over the whole screen, under the content, that swallows every touch.
    ui::Layout* addBackdrop(uint8_t opacity);
    /// Adds a layout's root in the middle of the design area.
    void addContent(Node* content);

private:
    WeakPtr<Node> fromScene_;
    std::shared_ptr<int> heartStep_ = std::make_shared<int>(0);  // shared: a pulsing node may outlive this layer
};

}  // namespace zeko
