// Draws layouts to PNG files through the real engine.

#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/SdlView.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widgets.h"

using namespace engine;

namespace {

constexpr Size kDesignSize{960, 640};
constexpr Color4 kShade{0, 0, 0, 150};

class Previewer : public Application {
public:
    bool onLaunch() override {
        auto* director = Director::getInstance();
        const Size pixels = director->getView()->getFramePixels();
        // Compares width / height with 960 / 640 by multiplying crosswise, so nothing is divided.
        // 1280 by 720 gives 819200 against 691200, which is not narrow and takes FixedHeight; 1024
        // by 768 gives 655360 against 737280 and takes FixedWidth.
        const bool narrow = pixels.width * kDesignSize.height < pixels.height * kDesignSize.width;
        director->setDesignResolution(kDesignSize,
                                      narrow ? ResolutionPolicy::FixedWidth : ResolutionPolicy::FixedHeight);
        return true;
    }
    void onBackground() override {}
    void onForeground() override {}
};

// Goes down the whole tree, because a widget and the parents above it may each be hidden on their
// own.
void showHidden(Node* node) {
    node->setVisible(true);
    for (Node* child : node->getChildren()) showHidden(child);
}

/// The layout in the middle of a dimmed landscape, as a dialog would be.
Scene* stageLayout(const std::string& name, bool withHidden) {
    const Size visible = Director::getInstance()->getVisibleSize();
    auto* scene = Scene::create();
    auto* backdrop = Sprite::create("ui/kit/backdrop.png");
    backdrop->setPosition(visible.center());
    scene->addChild(backdrop);
    // Added after the backdrop and before the layout, so that it dims the one and not the other.
    scene->addChild(ColorLayer::create(kShade, visible));

    ui::Layout* root = ui::loadLayout("scene/" + name + ".csb");
    root->setAnchorPoint(kAnchorCenter);
    root->setPosition(visible.center());
    // Only the node named `imgBg` has its scale set, to 1.2 when the visible area is 1152 wide; a
    // layout without such a node is left as it is.
    if (Node* stretched = ui::findNode(root, "imgBg")) stretched->setScaleX(visible.width / kDesignSize.width);
    if (withHidden) showHidden(root);
    scene->addChild(root);
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names;
    std::filesystem::path folder = "build/preview";
    std::pair size{1280, 720};
    bool withHidden = false;

    CLI::App arguments("Draws layouts to PNG files. Build the content first.");
    arguments.add_option("layouts", names, "Names, such as kitDialog")->required();
    arguments.add_option("--out", folder, "The folder to write into")->capture_default_str();
    arguments.add_option("--size", size, "The screen, as WxH")->delimiter('x');
    arguments.add_flag("--hidden", withHidden, "Show the widgets that start hidden, too");
    CLI11_PARSE(arguments, argc, argv);

    // Recording starts before anything is loaded, since the exit status at the end depends on the
    // errors logged from here on.
    ErrorRecorder errors;
    Files::setResourceFolder(Files::findResourceFolder().value_or("build/res"));
    const auto view = SdlView::open({.title = "Preview", .size = {size.first, size.second}, .offscreen = true});
    Previewer previewer;
    auto* director = Director::getInstance();
    if (!view || !director->launch(*view, previewer)) return 1;

    std::error_code ignored;  // Saving reports it.
    std::filesystem::create_directories(folder, ignored);
    for (const std::string& name : names) {
        director->replaceScene(stageLayout(name, withHidden));
        // One step lets the new scene take over and be drawn; a capture before it would not show
        // this layout yet.
        director->step(1.f / 60);
        const std::string path = folder / (name + ".png");
        // A path is printed only once its picture is written, and a failure does not stop the
        // names that follow.
        if (view->getRenderer().capture().savePng(path)) std::puts(path.c_str());
    }
    director->shutdown();
    return errors.empty() ? 0 : 1;
}
