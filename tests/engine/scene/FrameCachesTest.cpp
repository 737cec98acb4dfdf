#include <gtest/gtest.h>

#include "engine/render/NullRenderer.h"
#include "engine/scene/Prefetch.h"
#include "support/Stage.h"

namespace engine {
namespace {

/// A view whose frames are drawn somewhere.
class DrawnView final : public View, public Application, private NullRenderer {
public:
    Size getFramePixels() const override { return Stage::director().getVisibleSize(); }
    Renderer& getRenderer() override { return *this; }
    bool onLaunch() override { return true; }
    void onBackground() override {}
    void onForeground() override {}

private:
    bool discardsDrawing() const override { return false; }
};

class FrameCachesTest : public testing::Test, public Stage {
protected:
    FrameCachesTest() {
        scene->schedule("look", 0, [this](float) { seen += FrameCaches::areCold() ? 'c' : 'w'; });
    }
    std::string seen;
};

// The frames that the logic asks ahead for are those after a frame that was drawn, however it was drawn.
TEST_F(FrameCachesTest, AFrameAfterADrawnOneFindsTheCachesCold) {
    step();
    EXPECT_EQ(seen, "w") << "without a view nothing is drawn";

    DrawnView view;
    ASSERT_TRUE(director().launch(view, view));
    seen.clear();
    step(2);
    director().setDrawingEnabled(false);
    step(2);
    director().setDrawingEnabled(true);
    director().draw();
    director().setDrawingEnabled(false);
    step();
    EXPECT_EQ(seen, "wccwc") << "drawn in the frame before, or between the frames";
    director().setDrawingEnabled(true);
    director().shutdown();  // lets go of the view
}

}  // namespace
}  // namespace engine
