#pragma once

#include "Prelude.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"

namespace zeko {

/// The first scene: the host's logo if it wants one, then ours, on white. It cannot be skipped.
class LogoScene : public Layer {
public:
    static Scene* createScene();
    LogoScene();

private:
    /// Fades the picture in, holds it, and then hands it to `done`.
    void showLogo(const std::string& picture, std::function<void(Node*)> done);
    void showGameLogo();

    ui::Layout* paper_;  ///< White, over the whole screen, taking every touch; the logos stand on it.
};

}  // namespace zeko
