/*
 * Checks what the renderer draws and how cheaply it does so. The tests build a tree of nodes under
 * a common root, draw it on an off-screen canvas, and then read back pixels, the number of draw
 * calls and the share of pixels drawn more than once. The tests of overdraw draw the same tree
 * twice, with trimming and without, and want equal pictures at a lower cost. Others cover
 * blending, clipping, shaders, stretched or trimmed sprites and the moment at which a finished
 * frame is shown. Statistics belong to the latest drawing, so they are read before the next one.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "support/Canvas.h"

namespace engine {
namespace {

constexpr Color4 kClear{0, 0, 0, 0};

// Rows of the image run down from the top, while rows of the canvas run up from the bottom: what
// is painted at y = 0 shows at the upper edge of the sprite. Each call makes a texture of its own,
// so two frames made here never share one, even with equal pixels.
SpriteFrame* paintFrame(int width, int height, auto colorAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.row(y)[x] = colorAt(x, y);
    }
    return make<SpriteFrame>(make<Texture>(std::move(image)));
}

SpriteFrame* plainFrame(int side, Color4 color) {
    return make<SpriteFrame>(make<Texture>(Image(side, side, color)));
}

class RendererTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so whatever the pool releases goes while the canvas
    // still exists.
    void TearDown() override { Ref::drainAutoreleasePool(); }

    // With the anchor at zero, the position is the node's lower left corner, which lets the tests
    // work out pixels directly. The node comes back in its own type for further calls on it.
    template <typename T>
    T* add(T* node, Vec2 corner = {}, Node* parent = nullptr) {
        node->setAnchorPoint({});
        node->setPosition(corner);
        (parent ? parent : root)->addChild(node);
        return node;
    }

    Canvas canvas;
    Node* root = Node::create();
};

TEST_F(RendererTest, TwoThousandMovingSpritesFromOneSheetTakeOneDrawCall) {
    auto* sheet = make<Texture>(Image(64, 64, colors::kRed));
    Random random(7);
    for (int i = 0; i < 2000; ++i) {
        // Four cells of one sheet in turn: different parts of a texture must not split the call.
        auto* frame = make<SpriteFrame>(sheet, Rect(i % 4 * 16, 0, 16, 16), Vec2(), Size(16, 16));
        Sprite* sprite = add(Sprite::create(frame));
        sprite->setOpacity(random.between(1, 255));
        // Every third sprite adds its light and the others blend normally, so the single call has
        // to carry both modes.
        sprite->setBlendMode(i % 3 ? BlendMode::Normal : BlendMode::Additive);
    }
    for (int frame = 0; frame < 3; ++frame) {
        for (Node* sprite : root->getChildren()) {
            sprite->setPosition({random.between(20, 236), random.between(20, 236)});
            sprite->setRotation(random.uniform(0, 360));
        }
        canvas.draw(root);
        EXPECT_EQ(canvas.stats().drawCalls, 1);
        // 2000 squares of 256 pixels make 512,000, far more than the 65,536 of the canvas, so
        // overlapping sprites count each time. The tolerance is one pixel a sprite on average, for
        // the rounding along turned edges.
        EXPECT_NEAR(canvas.stats().coveredPixels, 2000 * 16 * 16, 2000);
    }
}

TEST_F(RendererTest, AlternatingTexturesShareCallsUnlessTheyOverlap) {
    SpriteFrame* red = plainFrame(16, colors::kRed);
    SpriteFrame* blue = plainFrame(16, colors::kBlue);
    // Each blue square overlaps the red one 8 to its left, while the next pair starts 64 further
    // on. All reds can therefore go first and all blues after them, in two calls, without changing
    // the picture.
    for (int x = 0; x < 256; x += 64) {
        add(Sprite::create(red), {x, 0});
        add(Sprite::create(blue), {x + 8, 0});
    }
    // Lies beyond the right edge at 256. Its third texture would cost a third call if it were
    // drawn.
    add(Sprite::create(plainFrame(16, colors::kGreen)), {300, 0});
    canvas.draw(root);
    EXPECT_EQ(canvas.stats().drawCalls, 2);
    EXPECT_THAT(canvas.at(204, 8), IsRgb(0, 0, 255));

    // Covers part of the last blue square, which spans 200 to 216. Joining the first call of reds
    // would put it underneath, so it needs a call after the blues.
    add(Sprite::create(red), {204, 0});
    canvas.draw(root);
    EXPECT_EQ(canvas.stats().drawCalls, 3);
    EXPECT_THAT(canvas.at(206, 8), IsRgb(255, 0, 0));
}

TEST_F(RendererTest, AFrameShownLaterIsShownWholeJustBeforeTheNextReachesTheDriver) {
    Renderer& renderer = canvas.renderer();
    std::vector<Color4> shown;
    // Reads the frame at the moment of the swap, so a swap that came after the next drawing had
    // begun would record the wrong colour.
    renderer.setSwap([&] { shown.push_back(renderer.capture().at(8, 8)); });
    add(Sprite::create(plainFrame(256, colors::kRed)));
    Node* next = Node::create();
    add(Sprite::create(plainFrame(256, colors::kBlue)), {}, next);

    canvas.draw(root);
    // Puts the swap off: nothing is shown yet, and the next drawing first shows the red frame. The
    // plain show() further down swaps at once.
    renderer.show(true);
    EXPECT_TRUE(shown.empty());
    canvas.draw(next);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown[0], IsRgb(255, 0, 0));
    renderer.show();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_THAT(shown[1], IsRgb(0, 0, 255));
    // No frame is waiting now, so drawing alone must not swap again.
    canvas.draw(root);
    EXPECT_EQ(shown.size(), 2u);
    // The callback refers to the local list, which is gone before the canvas is, so it must not
    // stay set.
    renderer.setSwap({});
}

TEST_F(RendererTest, NeighboursShareCallsOverAWholeBackground) {
    // A backdrop from the same sheet as the small pictures, and marks from another one, all within a few tiles.
    auto* sheet = make<Texture>(Image(64, 64, colors::kRed));
    auto* mark = make<Texture>(Image(8, 8, colors::kBlue));
    const auto fromSheet = [&](int side) {
        return make<SpriteFrame>(sheet, Rect(0, 0, side, side), Vec2(), Size(side, side));
    };
    add(Sprite::create(fromSheet(64)));
    // Marks fill rows 2 to 10 and the small squares rows 12 to 20, so they never touch, though
    // only two pixels part them. Both lie over the backdrop: the squares may join its call, and
    // the marks follow in the second.
    for (int x = 2; x < 64; x += 20) {
        add(Sprite::create(make<SpriteFrame>(mark)), {x, 2});
        add(Sprite::create(fromSheet(8)), {x + 10, 12});
    }
    canvas.draw(root);
    EXPECT_EQ(canvas.stats().drawCalls, 2);

    add(Sprite::create(fromSheet(8)), {44.5f, 5});  // over the third mark
    // Overlaps nothing but the backdrop, so it can still join the earlier call of marks, and the
    // square before it remains the only reason for a third call.
    add(Sprite::create(make<SpriteFrame>(mark)), {61, 40});
    canvas.draw(root);
    EXPECT_EQ(canvas.stats().drawCalls, 3);
    EXPECT_THAT(canvas.at(48, 8), IsRgb(255, 0, 0));
    EXPECT_THAT(canvas.at(43, 4), IsRgb(0, 0, 255));
}

TEST_F(RendererTest, BlendsTintsAndAdds) {
    add(ColorLayer::create({100, 100, 100, 255}, {256, 256}));
    add(Sprite::create(plainFrame(8, {200, 0, 0, 128})));
    Sprite* tinted = add(Sprite::create(plainFrame(8, colors::kWhite)), {10, 0});
    tinted->setColor({0, 200, 0});
    tinted->setOpacity(128);
    add(Sprite::create(plainFrame(8, {0, 0, 200, 128})), {20, 0})->setBlendMode(BlendMode::Additive);
    canvas.draw(root);
    // An alpha of 128 is about one half: red is 200 / 2 + 100 / 2 = 150 and the other channels
    // keep 50. The tinted white sprite gives the same sums in green. The additive one leaves the
    // backdrop whole, so blue is 100 + 200 / 2 = 200.
    EXPECT_THAT(canvas.at(4, 4), IsRgb(150, 50, 50));
    EXPECT_THAT(canvas.at(14, 4), IsRgb(50, 150, 50));
    EXPECT_THAT(canvas.at(24, 4), IsRgb(100, 100, 200));
}

/// Draws the tree trimmed, then whole; the two must look alike. Answers the overdraw of both.
std::pair<double, double> drawTrimmedAndWhole(Canvas& canvas, Node* root) {
    const Image trimmed = canvas.draw(root);
    // Has to be read here, as the second drawing replaces the statistics.
    const double trimmedOverdraw = canvas.stats().overdraw();
    canvas.setTrimming(false);
    const Image whole = canvas.draw(root);
    // Set back before the comparison, which may return early, so that trimming is on again
    // whichever way this ends.
    canvas.setTrimming(true);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const Color4 wanted = whole.at(x, y);
            EXPECT_THAT(trimmed.at(x, y), IsRgb(wanted.r, wanted.g, wanted.b)) << x << ", " << y;
            // One differing pixel is enough; going on could report thousands. The zeros returned
            // then also fail the callers' lower bounds on the whole drawing.
            if (testing::Test::HasFailure()) return {};
        }
    }
    return {trimmedOverdraw, canvas.stats().overdraw()};
}

TEST_F(RendererTest, TrimmingOverdrawLeavesThePictureAsItWas) {
    // Ridges with a soft, jagged top.
    for (int layer = 0; layer < 4; ++layer) {
        const auto ridge = [layer](int x, int y) {
            // Above zero the alpha climbs 30 a row and is cut off at 255, so a ridge turns solid
            // nine rows below its jagged top. Each layer starts 60 rows lower than the one before
            // and leaves the earlier ridges in view above it.
            const int depth = layer == 0 ? 255 : (y - 60 * layer - std::abs(x % 40 - 20)) * 30;
            return Color4(60 * layer, x / 2, y / 2, std::clamp(depth, 0, 255));
        };
        Sprite* sprite = add(Sprite::create(paintFrame(300, 280, ridge)), {-20.3f * layer / 2, -5.6f});
        // A mirrored picture needs its solid and clear parts looked up mirrored too, or the wrong
        // side would be cut away.
        sprite->setFlippedX(layer == 2);
        add(Sprite::create(plainFrame(20, colors::kYellow)), {50 * layer, 20});
    }
    const auto [trimmed, whole] = drawTrimmedAndWhole(canvas, root);
    // Each of the four ridges spans the whole canvas, clear parts included, which makes 4 before
    // the small squares are counted.
    EXPECT_GT(whole, 3.9);
    EXPECT_LT(trimmed, 1.8);
}

TEST_F(RendererTest, SmallSolidPicturesSideBySideHideWhatIsBehindThem) {
    // A wall of stones, none of which covers a whole tile of the screen on its own, and each with one corner cut
    // away, before a backdrop. Half of the wall is faded, and hides nothing.
    add(Sprite::create(paintFrame(256, 256, [](int x, int y) { return Color4(x, y, 90, 255); })));
    const auto stone = [](int x, int y) {
        return x + y < 12 ? kClear : Color4(200, static_cast<uint8_t>(4 * x), static_cast<uint8_t>(4 * y), 255);
    };
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            // Stones of 40 set 38 apart overlap by 2, so the wall has no gaps but the cut corners,
            // where the backdrop must still show.
            Sprite* sprite = add(Sprite::create(paintFrame(40, 40, stone)), {column * 38 - 5.5f, row * 38 - 3.25f});
            if (row >= 4) sprite->setOpacity(200);
        }
    }
    const auto [trimmed, whole] = drawTrimmedAndWhole(canvas, root);
    EXPECT_GT(whole, 2);
    EXPECT_LT(trimmed, 1.8);
}

TEST_F(RendererTest, PicturesWhoseEdgesLieOnPixelCentresAreCutAlike) {
    // Bars with clear sides, each edge a hair to either side of a pixel centre, where the rasteriser's rounding
    // decides; the stones over them and their clear sides get them cut.
    add(Sprite::create(paintFrame(256, 256, [](int x, int y) { return Color4(x, y, 90, 255); })));
    // Only columns 12 to 28 of the 41 are solid; the rest is clear and can be cut off.
    const auto bar = [](int x, int y) { return x < 12 || x > 28 ? kClear : Color4(250, 6 * x, 3 * y, 255); };
    const auto stone = [](int x, int y) {
        return Color4(40, static_cast<uint8_t>(5 * x), static_cast<uint8_t>(5 * y), 255);
    };
    int column = 0;
    for (const float hair : {1.f / 1000, -1.f / 1000, 1.f / 300, -1.f / 300}) {
        for (const int height : {81, 80}) {
            // The half puts the edges on pixel centres and the hair moves them just off. Heights
            // and widths are whole numbers, so the opposite edges land beside centres as well.
            const float x = 8.5f + 30 * column++;
            add(Sprite::create(paintFrame(41, height, bar)), {x + hair, 20.5f + hair});
            // The second bar is upside down with the hair reversed, which tries the other side of
            // each centre and a flipped picture.
            add(Sprite::create(paintFrame(41, height, bar)), {x - hair, 140.5f - hair})->setFlippedY(true);
            add(Sprite::create(paintFrame(16, 40, stone)), {x + 16, 60});
        }
    }
    const auto [trimmed, whole] = drawTrimmedAndWhole(canvas, root);
    EXPECT_LT(trimmed, whole - 0.2);
}

TEST_F(RendererTest, TurnedPicturesLoseWhatIsHiddenOrClearWellInsideThem) {
    // Turned limbs with clear middles over one another and over a turned backdrop; one is faded and hides nothing.
    const auto limb = [](int x, int y) {
        // The clear middle, 69 x 49 pixels, lies well inside the picture, so leaving it out takes
        // a hole in a turned shape and not just a shorter side.
        const bool clear = (x > 40 && x < 110 && y > 30 && y < 80) || x + y < 10;
        return clear ? kClear : Color4(static_cast<uint8_t>(x), static_cast<uint8_t>(2 * y), 200, 255);
    };
    Node* turned = add(Node::create(), {128, 128});
    turned->setRotation(23);
    add(Sprite::create(paintFrame(170, 170, [](int x, int y) { return Color4(x, y, 60, 255); })), {-85, -85}, turned);
    for (int index = 0; index < 4; ++index) {
        Sprite* sprite =
            add(Sprite::create(paintFrame(150, 110, limb)), {-90.f + 20 * index, -70.f + 15 * index}, turned);
        // Adds to the 23 degrees of the parent, giving 23, 32, 41 and 50 in turn: no limb is
        // square to the screen, and no two are parallel.
        sprite->setRotation(9.f * index);
        sprite->setFlippedX(index == 1);
        if (index == 2) sprite->setOpacity(180);
    }
    const auto [trimmed, whole] = drawTrimmedAndWhole(canvas, root);
    EXPECT_LT(trimmed, whole - 0.05);
}

TEST_F(RendererTest, SolidPicturesThatMeetInsideABlockHideWhatIsBehindThem) {
    // Planks side by side whose edges all fall inside blocks of the screen, over a backdrop and a turned board.
    add(Sprite::create(paintFrame(256, 256, [](int x, int y) { return Color4(x, y, 90, 255); })));
    add(Sprite::create(plainFrame(150, colors::kYellow)), {40, 40})->setRotation(12);
    const auto plank = [](int x, int y) {
        return Color4(180, static_cast<uint8_t>(3 * x), static_cast<uint8_t>(y), 255);
    };
    for (int column = 0; column < 7; ++column) {
        // Planks of 37 set 36.5 apart overlap by half a pixel, so together they hide what no
        // single plank hides in the blocks where two of them meet.
        add(Sprite::create(paintFrame(37, 253, plank)), {3.25f + 36.5f * column, 2.75f});
    }
    const auto [trimmed, whole] = drawTrimmedAndWhole(canvas, root);
    // The backdrop counts 1, the turned board 150 * 150 / 65,536 = 0.34 and the planks about 0.99,
    // which makes 2.33.
    EXPECT_GT(whole, 2.3);
    EXPECT_LT(trimmed, 1.2);
}

TEST_F(RendererTest, PiecesLoseTheClearAndHiddenPixelsAlongTheirSides) {
    // Posts with clear sides and a clear foot, none of them lined up with the blocks of the screen, before a backdrop;
    // a board over their tops hides a few rows of each, its edge inside a block.
    add(Sprite::create(paintFrame(256, 256, [](int x, int y) { return Color4(x, y, 90, 255); })));
    const auto post = [](int x, int y) {
        // The foot is the last 15 rows of the image, which stand lowest on the screen.
        return x < 5 || x >= 25 || y >= 185 ? kClear
                                            : Color4(200, static_cast<uint8_t>(8 * x), static_cast<uint8_t>(y), 255);
    };
    // A post covers rows 3 to 203 and the board starts at 195, so eight rows at the top of each
    // are hidden. Drawn whole, the posts add 6 * 30 * 200 / 65,536 = 0.55 to the backdrop's 1, and
    // the board adds 0.24.
    for (int column = 0; column < 6; ++column) add(Sprite::create(paintFrame(30, 200, post)), {13.f + 41 * column, 3});
    add(Sprite::create(plainFrame(256, colors::kYellow)), {0, 195});
    const auto [trimmed, whole] = drawTrimmedAndWhole(canvas, root);
    // Cut along the blocks alone, 1.38 of the screen is drawn; with the clear sides left out, 1.31.
    EXPECT_GT(whole, 1.75);
    EXPECT_LT(trimmed, 1.306);
}

TEST_F(RendererTest, SpotlightShowsThroughAnInvertedStencilAndByGlobalZ) {
    add(ColorLayer::create(colors::kWhite, {256, 256}));
    // Added before the blue cover, yet drawn over it because of its global order.
    add(Sprite::create(plainFrame(16, colors::kRed)), {200, 200})->setGlobalZOrder(100);
    // Only the left half has any alpha. With the clip node moved by 10, the sprite spans 42 to 106
    // across, and its clear half starts at 74.
    Sprite* hole = Sprite::create(paintFrame(64, 64, [](int x, int) { return x < 32 ? Color4() : kClear; }));
    hole->setPosition({64, 64});
    ClippingNode* clip = add(ClippingNode::create(hole), {10, 0});
    clip->setInverted(true);
    clip->setAlphaThreshold(0);
    add(ColorLayer::create(colors::kBlue, {2560, 2560}), {-1280, -1280}, clip);
    // Stands inside the hole, where the inverted clip would drop it if it were still in force.
    add(Sprite::create(plainFrame(8, colors::kGreen)), {44, 34});

    canvas.draw(root);
    EXPECT_THAT(canvas.at(70, 64), IsRgb(255, 255, 255));
    EXPECT_THAT(canvas.at(90, 64), IsRgb(0, 0, 255)) << "the stencil's clear half makes no hole";
    EXPECT_THAT(canvas.at(208, 208), IsRgb(255, 0, 0));
    EXPECT_THAT(canvas.at(48, 38), IsRgb(0, 255, 0)) << "clipping ends with the node";

    // At a threshold of 1 the stencil's alpha no longer matters, and its clear half opens the hole
    // as well.
    clip->setAlphaThreshold(1);
    canvas.draw(root);
    EXPECT_THAT(canvas.at(90, 64), IsRgb(255, 255, 255));
}

TEST_F(RendererTest, MasksAndScissorsNest) {
    // The push and the pop enclose the visit of the children, so the scissor holds for this
    // subtree alone and the masks around it are in force again afterwards.
    struct Scissored : Node {
        void visit(Renderer& renderer, const Affine& toWorld) override {
            renderer.pushScissor({0, 0, 256, 50}, toWorld);
            Node::visit(renderer, toWorld);
            renderer.popClip();
        }
    };
    ClippingNode* outer = add(ClippingNode::create(ColorLayer::create({}, {100, 100})));
    ClippingNode* inner = add(ClippingNode::create(ColorLayer::create({}, {20, 20})), {}, outer);
    inner->setInverted(true);
    add(ColorLayer::create(colors::kRed, {256, 256}), {}, add(make<Scissored>(), {}, inner));
    // Added to the outer node after the inner one: it must escape the inner mask and the scissor
    // at row 50, but not the outer mask.
    add(ColorLayer::create(colors::kBlue, {256, 10}), {0, 80}, outer);

    canvas.draw(root);
    EXPECT_THAT(canvas.at(30, 30), IsRgb(255, 0, 0));
    EXPECT_THAT(canvas.at(30, 85), IsRgb(0, 0, 255));
    // Each point fails one limit: (10, 10) is in the inverted inner mask, (30, 60) is above the
    // scissor, and the two at 120 are outside the outer mask.
    for (const auto& [x, y] : {std::pair(10, 10), {30, 60}, {120, 30}, {120, 85}}) {
        EXPECT_THAT(canvas.at(x, y), IsRgb(0, 0, 0)) << x << ", " << y;
    }
}

TEST_F(RendererTest, ShadersRecolourAndABrokenOneFallsBack) {
    Files::setResourceFolder("content");
    SpriteFrame* green = plainFrame(8, colors::kGreen);
    const Shader broken{"broken", "nonsense", "nonsense"};
    add(Sprite::create(green))->setShader(Shader::get("shaders/gray"));
    add(Sprite::create(green), {10, 0})->setShader(Shader::get("shaders/stageMapColor_0"));
    add(Sprite::create(green), {20, 0})->setShader(&broken);

    // Starts recording just before the drawing, which is when the broken shader gets reported.
    ErrorRecorder errors;
    canvas.draw(root);
    EXPECT_THAT(canvas.at(4, 4), IsRgb(150, 150, 150));
    // The frame itself has no red, so what is found here comes from the shader.
    EXPECT_GT(canvas.at(14, 4).r, 50);
    EXPECT_THAT(canvas.at(24, 4), IsRgb(0, 255, 0));
    // Exactly one error, named after the shader; the sprite is still drawn, in its plain colours.
    EXPECT_THAT(errors.take(), testing::ElementsAre(testing::HasSubstr("broken.vsh")));
}

TEST_F(RendererTest, SpritesStretchCropFlipAndKeepTheirTrim) {
    const auto bordered = [](int x, int y) { return y < 4 ? colors::kGreen : x < 4 ? colors::kRed : colors::kBlue; };
    Sprite* panel = add(Sprite::create(paintFrame(12, 12, bordered)));
    panel->setContentSize({200, 60});
    // The outer 5 pixels on each side keep their size while the middle stretches. Without this,
    // the red border would grow from 4 of 12 columns to 66 of 200, and (6, 30) would be red.
    panel->setCapInsets(Insets{5, 5, 5, 5});
    // Keeps the left half of the stretched panel, so it ends at 100 and is not squeezed into a
    // smaller space.
    panel->setCrop({0, 0, 0.5, 1});
    // The right half of a 40 x 40 picture, at two pixels a point; its top quarter was trimmed too.
    auto* texture = make<Texture>(Image(64, 64, colors::kWhite), 2);
    // In points, the 80 x 80 texels are 40 x 40 and the kept part is 20 x 30, in the lower right.
    // Flipping happens within the full picture, so the part moves to columns 0 to 20; raised by
    // 100, it fills rows 100 to 130.
    Sprite* half =
        add(Sprite::create(make<SpriteFrame>(texture, Rect(2, 2, 40, 60), Vec2(40, 20), Size(80, 80))), {0, 100});
    half->setFlippedX(true);

    canvas.draw(root);
    EXPECT_THAT(canvas.at(3, 30), IsRgb(255, 0, 0));
    EXPECT_THAT(canvas.at(6, 30), IsRgb(0, 0, 255));
    EXPECT_THAT(canvas.at(99, 57), IsRgb(0, 255, 0));
    EXPECT_THAT(canvas.at(100, 57), IsRgb(0, 0, 0));
    EXPECT_EQ(half->getContentSize(), Size(40, 40));
    EXPECT_THAT(canvas.at(19, 129), IsRgb(255, 255, 255));
    EXPECT_THAT(canvas.at(20, 129), IsRgb(0, 0, 0));
    EXPECT_THAT(canvas.at(19, 130), IsRgb(0, 0, 0));
}

TEST_F(RendererTest, ProgressTimerSweepsClockwiseFromTheTop) {
    ProgressTimer* timer = add(make<ProgressTimer>(plainFrame(100, colors::kWhite)));
    const std::pair<int, int> cornersClockwise[] = {{98, 98}, {98, 1}, {1, 1}, {1, 98}};
    // A corner comes into view as the sweep passes its diagonal, at 12.5, 37.5, 62.5 and 87.5
    // percent: 10 shows none, 15 one, 50 two and 80 three. Values outside 0 to 100 act as the
    // nearest end.
    for (const auto& [percent, cornersShown] : {std::pair(-5, 0), {10, 0}, {15, 1}, {50, 2}, {80, 3}, {140, 4}}) {
        timer->setPercentage(percent);
        canvas.draw(root);
        for (int i = 0; i < 4; ++i) {
            const auto [x, y] = cornersClockwise[i];
            EXPECT_EQ(canvas.at(x, y).r > 0, i < cornersShown) << percent << "%, corner " << i;
        }
    }
}

}  // namespace
}  // namespace engine
