// One scene that uses every part of the engine's drawing, with the built content and a real graphics context.
// Each test leaves its picture in build/preview.

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/SdlView.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

// The design resolution in onLaunch equals this size, so share can use points as pixel
// coordinates.
constexpr PixelSize kScreen{1280, 640};  // One pixel a point: the layout, and a stage to its right.
// The click test puts this into a shell command unquoted, so it must stay a single word.
constexpr const char* kTitle = "Showcase";
// The three stage boxes are in points with y up and do not overlap: they span y 20 to 130, 150 to
// 290 and 300 to 540.
constexpr Rect kHeroBox{1000, 300, 240, 240};
constexpr Rect kFireBox{1040, 150, 160, 140};
constexpr Rect kSpotlightBox{980, 20, 280, 110};

/// The share of a box's pixels for which `test(x, y)` holds, y down.
double share(const Rect& box, const std::function<bool(int, int)>& test) {
    // Boxes count y from the bottom and images from the top, so y 150 reads row 640 - 1 - 150 =
    // 489. The box must lie on the screen and have whole coordinates: a width of 28 starting at
    // 0.5 would visit 29 columns, and the share could pass 1. An empty box gives NaN, which fails
    // the comparisons.
    int count = 0;
    for (int y = static_cast<int>(box.minY()); y < box.maxY(); ++y) {
        for (int x = static_cast<int>(box.minX()); x < box.maxX(); ++x) count += test(x, kScreen.height - 1 - y);
    }
    return count / static_cast<double>(box.size.width * box.size.height);
}

double changed(const Image& before, const Image& after, const Rect& box) {
    return share(box, [&](int x, int y) { return before.at(x, y) != after.at(x, y); });
}

Rect around(Vec2 point, float reach) {
    return {point.x - reach, point.y - reach, 2 * reach, 2 * reach};
}

// The fixture is also the Application that it hands to the director, so onLaunch builds the scene
// that the checks use. A test must call open first, because root and the stage pointers are null
// until then. The checks mostly compare captures taken with one thing changed in between.
class ShowcaseTest : public testing::Test, public Application {
protected:
    bool onLaunch() override {
        director->setDesignResolution({kScreen.width, kScreen.height}, ResolutionPolicy::FixedHeight);
        scene = Scene::create();
        root = ui::loadLayout("scene/kitScreen.csb");
        root->getChildByName("imgBackdrop")->setPositionX(kScreen.width / 2);
        root->getChildByName("imgBg")->setScaleX(2);
        scene->addChild(root);
        addStage();
        // Only this button is gray; btUse keeps its colors as the counterexample for grayShare.
        ui::child<ui::Button>(root, "btSell")->getRenderer()->setShader(Shader::get("shader/gray"));
        director->replaceScene(scene);
        return true;
    }
    void onBackground() override {}
    void onForeground() override {}

    // A failed ASSERT only leaves this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    // The resource folder is set before the launch because onLaunch loads from it.
    void open(bool offscreen) {
        Files::setResourceFolder("build/res");
        view_ = SdlView::open({.title = kTitle, .size = kScreen, .offscreen = offscreen});
        ASSERT_TRUE(view_ && director->launch(*view_, *this));
        // Half a second of simulated time, so that particles are in the air before the first
        // capture.
        run(30);
    }

    // The errors are taken last, so that those logged during shutdown count too.
    void TearDown() override {
        scene.reset();
        director->shutdown();
        EXPECT_EQ(errors_.take(), std::vector<std::string>());
    }

    void run(int frames) {
        for (int frame = 0; frame < frames; ++frame) director->step(1.f / 60);
    }

    /// Draws without letting any time pass.
    Image capture() {
        director->draw();
        return view_->getRenderer().capture();
    }

    /// How much of a box a node paints.
    double painted(Node* node, const Rect& box) {
        // No time passes between the two captures, so only this node can account for the
        // difference. It ends up visible, whatever it was before.
        node->setVisible(false);
        const Image without = capture();
        node->setVisible(true);
        return changed(without, capture(), box);
    }

    void expectEverythingDrawn(const std::string& fileName) {
        const Image shot = capture();
        ASSERT_EQ(shot.getWidth(), kScreen.width);
        std::filesystem::create_directories("build/preview");
        shot.savePng("build/preview/" + fileName);

        for (const char* path :
             {"topMsgPanel", "btUse", "imgCard", "screenTitle", "vectorText", "nameField", "redBar", "slotScrollView",
              "slotScrollView/slot_1/count", "itemListView", "musicCheckBox", "percentSlider"}) {
            Node* widget = ui::child(root, path);
            EXPECT_GT(painted(widget, widget->getWorldBox()), 0.03) << path;
        }
        auto* list = ui::child(root, "itemListView");
        // Hiding the list must not change one of the 352 * 8 = 2816 pixels in this strip.
        EXPECT_EQ(painted(list, {200, 198, 352, 8}), 0) << "the last row is clipped";
        EXPECT_GT(painted(fire_, kFireBox), 0.03);

        // Looks at 40 by 40 pixels around the button. Neighboring channels may differ by 2, so
        // (100, 102, 104) still counts as gray. The button's position is taken as a screen point,
        // so its parent's origin must be the screen's.
        const auto grayShare = [&](const char* button) {
            return share(around(ui::child(root, button)->getPosition(), 20), [&](int x, int y) {
                const Color4 pixel = shot.at(x, y);
                return std::abs(pixel.r - pixel.g) <= 2 && std::abs(pixel.g - pixel.b) <= 2;
            });
        };
        EXPECT_EQ(grayShare("btSell"), 1);
        EXPECT_LT(grayShare("btUse"), 0.1);

        EXPECT_EQ(painted(spotlight_, around(kSpotlightBox.center(), 14)), 0) << "inside the hole";
        // About 42 points from the center, still within the shade, where all of the 4 by 4 pixels
        // must change.
        EXPECT_EQ(painted(spotlight_, around(kSpotlightBox.center() + Vec2(30, 30), 2)), 1) << "outside the round hole";

        EXPECT_GT(painted(hero_, kHeroBox), 0.05);
        // The skin changes without a step, so the pose is the same in both pictures. The later
        // comparison keeps the skin and lets a sixth of a second pass, so it sees motion alone.
        hero_->setSkin("eq0");
        const Image plain = capture();
        EXPECT_GT(changed(shot, plain, kHeroBox), 0.02) << "skins differ";
        run(10);
        EXPECT_GT(changed(plain, capture(), kHeroBox), 0.02) << "the hero moves";
    }

    Director* director = Director::getInstance();
    RefPtr<Scene> scene;
    // A plain pointer, like the stage nodes below: the scene keeps them alive, so they are not to
    // be used once TearDown has released it.
    ui::Layout* root = nullptr;

private:
    void addStage() {
        const std::string hero = "actor/hero/ZEKO-Hero0/heroOne";
        hero_ = SkeletonAnimation::create(SkeletonData::load(hero + ".json", hero + ".atlas"));
        hero_->setSkin("eq5");
        hero_->setAnimation("running", true);
        hero_->setPosition({kHeroBox.midX(), kHeroBox.minY() + 40});
        scene->addChild(hero_);

        fire_ = Node::create();
        fire_->setPosition({kFireBox.midX(), kFireBox.minY() + 20});
        fire_->addChild(ParticleSystem::create("particle/fire.plist"));
        scene->addChild(fire_);

        auto* lit = ui::Button::create("ui/kit/next.png");
        lit->setPosition(kSpotlightBox.center());
        scene->addChild(lit);
        // A copy of the button's own picture at the same center, so the hole fits the button
        // beneath it.
        Sprite* hole = lit->clonePicture();
        hole->setPosition(kSpotlightBox.center());
        auto* shade = ColorLayer::create({120, 0, 60, 200}, kSpotlightBox.size);
        shade->setPosition(kSpotlightBox.origin);
        spotlight_ = ClippingNode::create(hole);
        spotlight_->setInverted(true);
        // Makes the hole follow the picture's opaque shape instead of its rectangle, which the
        // check outside the round hole relies on.
        spotlight_->setAlphaThreshold(0.5f);
        spotlight_->addChild(shade);
        scene->addChild(spotlight_);
    }

    ErrorRecorder errors_;
    std::unique_ptr<SdlView> view_;
    SkeletonAnimation* hero_ = nullptr;
    Node* fire_ = nullptr;
    ClippingNode* spotlight_ = nullptr;
};

TEST_F(ShowcaseTest, Offscreen) {
    ASSERT_NO_FATAL_FAILURE(open(true));
    expectEverythingDrawn("showcase-offscreen.png");
}

// Needs an X server of its own, which CTest provides.
TEST_F(ShowcaseTest, InAWindowWithARealClick) {
    ASSERT_NO_FATAL_FAILURE(open(false));
    expectEverythingDrawn("showcase-window.png");

    bool clicked = false;
    auto* button = ui::child<ui::Button>(root, "btUse");
    // Both the click and the timer end the loop; the flag tells them apart.
    button->onClick([&] {
        clicked = true;
        director->end();
    });
    const Vec2 target = button->getPosition();
    // xdotool waits for a window with this title, and timeout bounds that wait. Window coordinates
    // count y from the top, so a button at y 200 is clicked at 440. The call blocks, so the click
    // is already sent when director->run starts to handle events.
    const std::string click =
        fmt::format("timeout 60 xdotool search --sync --name {} mousemove --window %1 {} {} click 1", kTitle, target.x,
                    kScreen.height - target.y);
    ASSERT_EQ(std::system(click.c_str()), 0);
    // Without this a lost click would leave the loop running forever; now the test fails on the
    // flag.
    scene->scheduleOnce("give up", 20, [this] { director->end(); });
    director->run();
    EXPECT_TRUE(clicked);
}

}  // namespace
}  // namespace engine
