#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/platform/SdlView.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/Canvas.h"

namespace engine {
namespace {

/// What the process has allocated, the driver's copies of textures included.
double heapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024 / 1024;
}

// Two heavy frames are handed over behind each other, so that the driver sets the second up while it still rasterises
// the first, and so in a place of its own; then the screen goes quiet, every frame done before the next, as on a menu,
// and the driver sets them all up in the first place. A texture deleted then must leave the driver's memory, though
// what the driver set up for the second frame drew it.
TEST(GlRendererMemoryTest, ADeletedTextureLeavesTheDriverOnAQuietScreen) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer keeps freed memory aside, so the heap does not show what is let go";
#endif
    const std::unique_ptr<SdlView> view = SdlView::open({.size = {1024, 1024}, .offscreen = true});
    ASSERT_TRUE(view);
    Renderer& renderer = view->getRenderer();
    const Viewport viewport = Viewport::fit(view->getFramePixels(), view->getFramePixels());
    const auto drawFrame = [&](Texture& texture, int layers) {
        renderer.beginFrame(viewport);
        for (int layer = 0; layer < layers; ++layer)
            renderer.drawQuad(texture, texture.getTexels(), {{}, viewport.visibleSize}, {}, {});
        renderer.endFrame();
    };
    const auto quietFrames = [&](Texture& texture) {
        for (int frame = 0; frame < 5; ++frame) {
            drawFrame(texture, 1);
            renderer.finish();
        }
    };
    constexpr Color4 kQuiet{20, 40, 60, 255};
    const RefPtr<Texture> small = makeRef<Texture>(Image(4, 4, kQuiet));
    RefPtr<Texture> large = makeRef<Texture>(Image(2048, 2048, Color4{200, 100, 50, 128}));  // 16 MB to the driver

    for (int frame = 0; frame < 2; ++frame) drawFrame(*large, 30);
    quietFrames(*small);
    const double withLarge = heapMegabytes();
    large = nullptr;
    drawFrame(*small, 1);
    // Nothing that the driver is given to let go shows.
    const Image shown = renderer.capture();
    EXPECT_EQ(shown.at(0, shown.getHeight() - 1), kQuiet);
    quietFrames(*small);
    EXPECT_LT(heapMegabytes(), withLarge - 15);
}

}  // namespace
}  // namespace engine
