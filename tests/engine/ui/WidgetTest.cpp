/*
 * Drives the widget toolkit as a player would: touches, keys and frames go through the real
 * Director, and events, sizes and positions are checked afterwards. The fixture sets up a scene
 * with two plain pictures in a temporary folder and offers helpers to tap, drag and let frames
 * pass. Logged errors are collected throughout, and any that a test has not taken by its end fails
 * that test. The later tests cover lists, input widgets and layouts loaded from JSON.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widgets.h"
#include "support/TempDir.h"

namespace engine::ui {
namespace {

using enum TouchEventType;
using Events = std::vector<TouchEventType>;

// One character of a TextAtlas. wide.png, 100 x 20, holds ten of them in a row.
constexpr Size kCell{10, 20};

class WidgetTest : public testing::Test {
protected:
    // The resource folder is set first because fullPath decides by it where the pictures are
    // saved. small.png is 40 x 20 and wide.png 100 x 20; many sizes expected below come from these
    // two.
    void SetUp() override {
        Files::setResourceFolder(folder_.path());
        Image(40, 20, colors::kRed).savePng(Files::fullPath("small.png"));
        Image(100, 20, colors::kBlue).savePng(Files::fullPath("wide.png"));
        scene = Scene::create();
        Director::getInstance()->replaceScene(scene);
        run(1);
    }

    // Errors are read after the shutdown, so those logged while the scene is torn down count too.
    // A test that provokes errors on purpose has to empty the recorder with take().
    void TearDown() override {
        Director::getInstance()->shutdown();
        EXPECT_EQ(errors.take(), std::vector<std::string>());
    }

    // Each frame is 1/60 s, so run(30) is half a second. The scene is visited after each step, as
    // it would be when drawn, but nothing reaches a screen.
    void run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Director::getInstance()->step(1.f / 60);
            NullRenderer renderer;
            scene->visit(renderer, {});
        }
    }

    static void touch(TouchPhase phase, Vec2 point, int finger = 0) {
        Director::getInstance()->getInput().touch(phase, finger, point);
    }

    static void tap(Vec2 point) {
        touch(TouchPhase::Began, point);
        touch(TouchPhase::Ended, point);
    }

    /// Rests before lifting unless `fling` is set.
    void drag(Vec2 from, Vec2 to, bool fling = false) {
        // Moving in steps, with a frame after each, gives a list a speed to measure and a chance
        // to notice the drag; a single jump would show it neither.
        constexpr int kSteps = 5;
        touch(TouchPhase::Began, from);
        for (int step = 1; step <= kSteps; ++step) {
            touch(TouchPhase::Moved, from + (to - from) * static_cast<float>(step) / kSteps);
            run(1);
        }
        // 40 frames are two thirds of a second, in which the speed of the drag dies away and the
        // lift does not send the list gliding.
        if (!fling) run(40);
        touch(TouchPhase::Ended, to);
    }

    /// A 100 x 100 button that records all but its moves.
    static Button* recordingButton(Events& events) {
        auto* button = Button::create();
        button->setFixedSize({100, 100});
        button->addTouchEventListener([&events](Widget*, TouchEventType type) {
            // How many moves there are depends on the steps in drag(), so they are left out of the
            // lists of events to compare.
            if (type != Moved) events.push_back(type);
        });
        return button;
    }

    /// A list with its corner at (0, 200), 250 high, of five 100 x 100 buttons.
    ListView* addList(Events& events) {
        auto* list = ListView::create({100, 250});
        list->setPosition({0, 200});
        // The items make 500 in a window of 250, so the inner container goes from y -250, with the
        // first item at the top, to 0, with the last at the bottom.
        for (int i = 0; i < 5; ++i) list->pushBackCustomItem(recordingButton(events));
        scene->addChild(list);
        return list;
    }

    Layout* load(const std::string& name, std::string_view json) {
        folder_.write(name, json);
        return loadLayout(name);
    }

    // Collects what is logged from before SetUp until TearDown checks it.
    ErrorRecorder errors;
    RefPtr<Scene> scene;

private:
    TempDir folder_;
};

// The button is centred on (0, 0) and reaches 50 to each side: (40, 40) lies inside, (80, 0)
// outside. The final tap starts outside and must add no event.
TEST_F(WidgetTest, ReleaseInsideEndsAndOutsideCancels) {
    Events events;
    scene->addChild(recordingButton(events));
    drag({0, 0}, {40, 40});
    drag({0, 0}, {80, 0});
    tap({80, 0});
    EXPECT_EQ(events, (Events{Began, Ended, Began, Canceled}));
}

TEST_F(WidgetTest, WhatSwallowsATouch) {
    const struct {
        const char* cover;
        std::function<void(Layout*)> prepare;
        bool swallows;
    } cases[] = {
        {"no handler", [](Layout*) {}, true},
        {"transparent", [](Layout* cover) { cover->setOpacity(0); }, true},
        {"not bright", [](Layout* cover) { cover->setBright(false); }, true},
        {"untouchable", [](Layout* cover) { cover->setTouchEnabled(false); }, false},
        {"hidden parent", [](Layout* cover) { cover->getParent()->setVisible(false); }, false},
    };
    for (const auto& each : cases) {
        Events events;
        scene->removeAllChildren();
        scene->addChild(recordingButton(events));
        auto* holder = Node::create();
        auto* cover = Layout::create({50, 50});
        cover->setTouchEnabled(true);
        holder->addChild(cover);
        scene->addChild(holder);
        each.prepare(cover);
        tap({10, 10});
        EXPECT_EQ(events.empty(), each.swallows) << each.cover;
    }
}

TEST_F(WidgetTest, TwoFingersOnOneButtonClickItOnce) {
    Events events;
    scene->addChild(recordingButton(events));
    // Both fingers go down before either lifts, so the second release meets a button already
    // clicked.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        for (const int finger : {0, 1}) touch(phase, {0, 0}, finger);
    }
    EXPECT_EQ(std::ranges::count(events, Ended), 1);
}

TEST_F(WidgetTest, AHandlerMayReplaceItselfAndRemoveItsWidget) {
    Events unused;
    Button* button = recordingButton(unused);
    scene->addChild(button);
    std::string said;
    // The handler replaces itself and then still uses its captures. Forty characters are too many
    // for the usual in-place string storage, so a handler destroyed too early would leave the
    // words pointing at freed memory.
    button->onClick([&said, button, words = std::string(40, 'x')] {
        button->onClick({});
        button->removeFromParent();
        said = words;
    });
    run(1);
    tap({0, 0});
    run(1);
    EXPECT_EQ(said, std::string(40, 'x'));
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

TEST_F(WidgetTest, SizeFollowsThePictureUntilAdaptationIsOff) {
    auto* image = ImageView::create("small.png");
    image->setContentSize({7, 9});
    // While the size follows the picture, the size asked for is ignored.
    EXPECT_EQ(image->getContentSize(), Size(40, 20));
    // A fixed size ends the adaptation, so the wider picture loaded next is fitted to 7 x 9
    // instead of changing the widget.
    image->setFixedSize({7, 9});
    image->loadTexture("wide.png");
    EXPECT_EQ(image->getContentSize(), Size(7, 9));
    EXPECT_EQ(image->getRenderer()->getContentSize(), Size(7, 9));
}

TEST_F(WidgetTest, ButtonShowsItsStateButClonesItsRestingPicture) {
    auto* button = Button::create("small.png", "", "wide.png");
    button->addChild(Node::create());
    // Clearing the children must leave the button's own picture in place, which the renderer
    // checks below rely on.
    button->removeAllChildren();
    button->setBright(false);
    // The disabled picture is shown, yet the button keeps the size of its resting one, so a layout
    // does not shift with the state.
    EXPECT_EQ(button->getRenderer()->getPictureSize(), Size(100, 20));
    EXPECT_EQ(button->getContentSize(), Size(40, 20));

    const RefPtr<Sprite> stencil = button->clonePicture();
    run(1);  // The button is gone.
    EXPECT_EQ(stencil->getPictureSize(), Size(40, 20));
}

TEST_F(WidgetTest, APressGrowsTheButtonUnlessItOnlyShowsItsPressedPicture) {
    for (const int type : {Button::kZoomClick, Button::kPictureClick}) {
        auto* button = Button::create("small.png");
        button->setPosition({50, 50});
        button->setButtonClickType(type);
        scene->addChild(button);
        const float held = type == Button::kZoomClick ? 1.1f : 1;

        touch(TouchPhase::Began, {50, 50});
        run(1);
        // The zoom may be on its way after one frame but must not overshoot. Four frames after the
        // press, and again four after the release, it must have arrived.
        EXPECT_LE(button->getPressZoom(), held);
        run(3);  // 0.05 s
        EXPECT_FLOAT_EQ(button->getPressZoom(), held);
        touch(TouchPhase::Ended, {50, 50});
        run(4);
        EXPECT_FLOAT_EQ(button->getPressZoom(), 1);
        button->removeFromParent();
    }
}

TEST_F(WidgetTest, TextIsMeasuredAtOnceAndShrinksToItsRoom) {
    auto* text = TextAtlas::create("123", "wide.png", kCell);
    EXPECT_EQ(text->getContentSize(), Size(30, 20));
    text->setMaxWidth(60);
    // Twelve characters of 10 are 120 wide; fitting them into 60 halves the scale, and the height
    // drops from 20 to 10.
    text->setString("123456789012");
    EXPECT_EQ(text->getContentSize(), Size(60, 10));

    // A height of 0 leaves the height open: five characters fit in a width of 50, so twelve take
    // three lines of 20, which is 60.
    text->setTextAreaSize({50, 0});
    EXPECT_EQ(text->getContentSize(), Size(50, 60));
    text->setTextAreaSize({50, 40});
    EXPECT_EQ(text->getContentSize(), Size(50, 40));
    // Those 60 no longer fit in 40, so the text has to shrink inside its area. One unit is allowed
    // for rounding.
    EXPECT_LE(text->getRenderer()->getTextSize().height * text->getRenderer()->getScale(), 41);
}

TEST_F(WidgetTest, OpacityPassesThroughLayoutsAndListsButNotThroughText) {
    auto* root = Layout::create();
    auto* list = ListView::create({10, 10});
    auto* text = Text::create();
    auto* copy = Text::create();
    root->addChild(list);
    list->pushBackCustomItem(text);
    text->addChild(copy);
    // 51 of 255 reaches the text through the layout and the list. The text's own child keeps its
    // full 255.
    root->setOpacity(51);
    EXPECT_EQ(text->getDisplayedColor().a, 51);
    EXPECT_EQ(copy->getDisplayedColor().a, 255);
}

TEST_F(WidgetTest, DraggingAnItemScrollsTheListAndCancelsTheItem) {
    Events events;
    ListView* list = addList(events);
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -250));
    // Six units are too few to count as a scroll, so the item still gets its click.
    drag({50, 360}, {50, 366});
    EXPECT_EQ(std::exchange(events, {}), (Events{Began, Ended}));

    // The finger moves up by 80, so the container goes from -250 to -170. The 10 sideways have no
    // effect in a vertical list, and the item under the finger loses its click.
    drag({50, 360}, {60, 440});
    run(30);
    EXPECT_EQ(events, (Events{Began, Canceled}));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -170));

    // The drag itself would only bring the container to -70; the speed left at the lift carries it
    // the rest of the way, and it stops at 0.
    drag({50, 300}, {50, 400}, true);
    run(120);
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0)) << "a fling glides on, as far as the end";

    list->setTouchEnabled(false);
    drag({50, 400}, {50, 300});
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(WidgetTest, ItemsScrolledOutOfViewCannotBeTouched) {
    Events events;
    ListView* list = addList(events);
    // The fourth item lies here, from y 50 to 150, but below the window, which starts at 200.
    tap({50, 100});
    EXPECT_TRUE(events.empty());
    // Scrolls no further than needed: the item comes to rest on the lower edge of the window.
    list->reveal(list->getItem(3));
    EXPECT_EQ(list->getItem(3)->getWorldBox(), Rect(0, 200, 100, 100));
}

TEST_F(WidgetTest, ADragAcrossAnInnerListMovesTheOuterOne) {
    Events events;
    ListView* outer = addList(events);
    auto* inner = ListView::create({100, 100});
    inner->setDirection(ScrollView::Direction::Horizontal);
    for (int i = 0; i < 3; ++i) inner->pushBackCustomItem(recordingButton(events));
    // With the inner list on top the outer contents are 600 high, so the outer container starts at
    // -350.
    outer->insertCustomItem(inner, 0);
    drag({90, 400}, {10, 400});
    // This drag starts on the inner list but runs against its direction, so the outer one takes
    // it: -350 + 80 = -270. The inner list keeps its -80.
    drag({50, 400}, {50, 480});
    EXPECT_EQ(inner->getInnerContainerPosition(), Vec2(-80, 0));
    EXPECT_EQ(outer->getInnerContainerPosition(), Vec2(0, -270));
}

TEST_F(WidgetTest, ListClosesGapsAndKeepsAPositionSetAfterFilling) {
    auto* list = ListView::create({150, 120});
    list->setDirection(ScrollView::Direction::Horizontal);
    list->setGravity(ListView::Gravity::End);
    list->setItemsMargin(8);
    scene->addChild(list);
    for (int i = 0; i < 5; ++i) list->pushBackCustomItem(Layout::create({100, 100}));
    list->setInnerContainerPosition({-60, 0});
    Node* last = list->getItem(4);

    list->removeItem(1);
    // There is no item 9; the call must do nothing.
    list->removeItem(9);
    // Four items remain, and the last has three before it, each 100 wide with a margin of 8: 3 *
    // 108 = 324.
    EXPECT_EQ(last->getPosition(), Vec2(324, 0));
    // An item may also leave without the list being asked, and the count and indices must follow.
    list->getItem(0)->removeFromParent();
    EXPECT_EQ(list->getItemCount(), 3);
    EXPECT_EQ(list->getIndex(last), 2);

    list->getItem(0)->setContentSize({50, 100});
    run(2);
    // 50 + 8 + 100 + 8 = 166. The scroll position set at the start has survived every change.
    EXPECT_EQ(last->getPosition(), Vec2(166, 0));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(-60, 0));

    list->setInnerContainerPosition({-1000, 0});
    // The contents are now 266 wide in a window of 150, so the container can go no further than
    // 150 - 266 = -116.
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(-116, 0));
    // 0.2 s are 12 frames: after 6 the list is still on its way, after 16 it has arrived.
    list->scrollToLeft(0.2f);
    run(6);
    EXPECT_LT(list->getInnerContainerPosition().x, 0);
    run(10);
    EXPECT_NEAR(list->getInnerContainerPosition().x, 0, 0.01);
}

TEST_F(WidgetTest, CheckBoxSliderAndFieldAnswerInput) {
    auto* check = CheckBox::create("small.png", "small.png");
    auto* slider = Slider::create();
    auto* field = TextField::create("name");
    slider->loadTextures("wide.png", "wide.png", "small.png");
    slider->setPosition({50, 100});
    field->setFixedSize({100, 20});
    field->setPosition({50, 200});
    field->setMaxLength(3);
    for (Node* widget : std::initializer_list<Node*>{check, slider, field}) scene->addChild(widget);

    tap({0, 0});
    // Released outside the box, this press is canceled and must not untick it.
    drag({0, 0}, {90, 0});
    EXPECT_TRUE(check->isSelected());
    tap({25, 100});
    EXPECT_EQ(slider->getPercent(), 25);
    // The finger leaves the slider on both axes; the drag goes on, and the value stops at 100.
    drag({25, 100}, {400, 300});
    EXPECT_EQ(slider->getPercent(), 100);

    InputDispatcher& input = Director::getInstance()->getInput();
    // No field has the focus yet, so this text must go nowhere.
    input.type("unheard");
    tap({50, 200});
    // The limit counts characters, not bytes: the first three of the four are kept, and Backspace
    // then takes away one whole character of several bytes.
    input.type("a灵炙寒");
    input.key(Key::Backspace, true);
    EXPECT_EQ(field->getValue(), "a灵");
}

TEST_F(WidgetTest, LookUpSurvivesMissingAndWrongWidgets) {
    Layout* root = load("a.csb", R"({"kind": "panel", "size": [200, 100], "children": [
        {"kind": "image", "name": "imgBg", "picture": "small.png"},
        {"kind": "list", "name": "list", "size": [50, 50], "children": [{"kind": "button", "name": "btGo"}]}]})");
    EXPECT_EQ(child<ImageView>(root, "imgBg")->getPosition(), Vec2(100, 50));
    EXPECT_EQ(child<Button>(root, "list/btGo"), child<ListView>(root, "list")->getItem(0));
    // A name is looked up along its path, so "btGo" without "list/" is not found at the root. find
    // returns null in silence, for a missing widget as for one of another kind.
    EXPECT_EQ(find<Button>(root, "btGo"), nullptr);
    EXPECT_EQ(find<Button>(root, "imgBg"), nullptr);
    EXPECT_TRUE(errors.empty());

    Button* standIn = child<Button>(root, "imgBg");
    EXPECT_TRUE(errors.contains(R"("imgBg" of "a.csb" is not a button)"));
    child<TextBMFont>(nullptr, "gone/label")->setString("harmless");
    EXPECT_EQ(errors.take().size(), 2u);
    run(1);
    EXPECT_EQ(standIn->getParent(), nullptr);
}

TEST_F(WidgetTest, ABadLayoutIsNamedAndComesOutEmpty) {
    // Well formed but 99 panels deep, so only the depth can be the reason to refuse it.
    std::string deep;
    for (int i = 0; i < 99; ++i) deep += R"({"kind": "panel", "children": [)";
    for (int i = 0; i < 99; ++i) deep += "]}";
    // In the sixth document the first image is good and only the second is bad; the good one must
    // be dropped as well, so that no half-built layout appears.
    const std::string documents[] = {
        "",
        R"({"kind": "panel", "children": [{"kind": "ima)",
        R"([1, 2])",
        R"({"kind": "button"})",
        R"({"kind": "panel", "children": [{"kind": "dial"}]})",
        R"({"kind": "panel", "children": [{"kind": "image"}, {"kind": "image", "at": [1]}]})",
        R"({"kind": "panel", "children": [{"kind": "list", "direction": "inwards"}]})",
        deep,
    };
    int number = 0;
    for (const std::string& document : documents) {
        const std::string name = "bad" + std::to_string(++number) + ".csb";
        EXPECT_EQ(load(name, document)->getChildrenCount(), 0) << document;
        EXPECT_TRUE(errors.contains(name)) << document;
    }
    EXPECT_NE(loadLayout("absent.csb"), nullptr);
    EXPECT_TRUE(errors.contains("absent.csb"));
    // The errors were wanted here; left in the recorder they would fail TearDown.
    errors.take();
}

}  // namespace
}  // namespace engine::ui
