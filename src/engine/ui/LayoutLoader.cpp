#include "engine/ui/LayoutLoader.h"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/ui/Widgets.h"

// A compiled layout is one JSON object a widget, with styles, templates and placement already worked out by
// tools/content/formats/layouts. Any fault in it is thrown as far as `loadLayout`.

namespace engine::ui {
namespace {

using Json = nlohmann::json;

constexpr int kMaxDepth = 32;

template <class Pair>
Pair readPair(const Json& value) {
    return {value.at(0).get<float>(), value.at(1).get<float>()};
}

Color4 readColor(const Json& value) {
    return {value.at(0).get<uint8_t>(), value.at(1).get<uint8_t>(), value.at(2).get<uint8_t>(),
            value.at(3).get<uint8_t>()};
}

std::optional<Insets> readInsets(const Json& spec) {
    if (!spec.contains("insets")) return std::nullopt;
    const auto sides = spec["insets"].get<std::array<float, 4>>();
    return Insets{sides[0], sides[1], sides[2], sides[3]};
}

std::string readText(const Json& spec, const char* key) {
    return spec.value(key, std::string());
}

/// Reads a word as the enumerator at its place in `words`; the first is the default.
template <class Enum>
Enum readChoice(const Json& spec, const char* key, std::initializer_list<std::string_view> words) {
    if (!spec.contains(key)) return Enum{};
    const auto found = std::ranges::find(words, spec[key].get<std::string>());
    if (found == words.end()) throw std::runtime_error(std::string("bad ") + key);
    return static_cast<Enum>(found - words.begin());
}

// ---- One builder a kind ----

Widget* withInsets(PictureWidget* widget, const Json& spec) {
    widget->setCapInsets(readInsets(spec));
    widget->setFlippedX(spec.value("flipX", false));
    widget->setFlippedY(spec.value("flipY", false));
    return widget;
}

Widget* withTextBox(TextWidget* widget, const Json& spec) {
    widget->setAlignment(readChoice<HAlign>(spec, "align", {"left", "center", "right"}),
                         readChoice<VAlign>(spec, "valign", {"top", "center", "bottom"}));
    widget->setMaxWidth(spec.value("maxWidth", 0.f));
    if (spec.contains("area")) widget->setTextAreaSize(readPair<Size>(spec["area"]));
    return widget;
}

Widget* withBackground(Layout* layout, const Json& spec) {
    layout->setBackgroundImage(readText(spec, "picture"), readInsets(spec));
    if (spec.contains("fill")) layout->setBackgroundColor(readColor(spec["fill"]));
    if (spec.contains("clip")) layout->setClippingEnabled(spec["clip"]);
    return layout;
}

Widget* withScrolling(ScrollView* view, const Json& spec) {
    view->setDirection(readChoice<ScrollView::Direction>(spec, "direction", {"vertical", "horizontal", "both"}));
    if (spec.contains("inner")) view->setInnerContainerSize(readPair<Size>(spec["inner"]));
    return withBackground(view, spec);
}

Widget* buildPanel(const Json& spec) {
    return withBackground(Layout::create(), spec);
}

Widget* buildImage(const Json& spec) {
    return withInsets(ImageView::create(readText(spec, "picture")), spec);
}

Widget* buildButton(const Json& spec) {
    auto* button = Button::create(readText(spec, "picture"), readText(spec, "pressed"), readText(spec, "disabled"));
    if (spec.contains("font")) {
        Label* title = button->getTitleLabel();
        title->setFont(Font::bitmap(spec["font"]));
        title->setScale(spec.value("glyphScale", 1.f));
        if (spec.contains("textColor")) title->setColor(readColor(spec["textColor"]).rgb());
        if (spec.contains("textAt")) button->setTitleOffset(readPair<Vec2>(spec["textAt"]));
        button->setTitleText(readText(spec, "text"));
    }
    button->setBright(spec.value("bright", true));
    return withInsets(button, spec);
}

Widget* buildLabel(const Json& spec) {
    auto* label = TextBMFont::create(readText(spec, "text"), spec.at("font"));
    label->setGlyphScale(spec.value("glyphScale", 1.f));
    return withTextBox(label, spec);
}

Widget* buildText(const Json& spec) {
    auto* text = Text::create(readText(spec, "text"), spec.at("font"), spec.at("fontSize"));
    if (spec.contains("outline")) text->getRenderer()->setOutline(readColor(spec["outline"]), 2);
    return withTextBox(text, spec);
}

Widget* buildDigits(const Json& spec) {
    return withTextBox(TextAtlas::create(readText(spec, "text"), spec.at("picture"), readPair<Size>(spec.at("cell"))),
                       spec);
}

Widget* buildField(const Json& spec) {
    auto* field = TextField::create(readText(spec, "text"), spec.at("font"), spec.at("fontSize"));
    field->setMaxLength(spec.value("maxLength", 0));
    return withTextBox(field, spec);
}

Widget* buildScroll(const Json& spec) {
    return withScrolling(ScrollView::create(), spec);
}

Widget* buildList(const Json& spec) {
    auto* list = ListView::create();
    list->setItemsMargin(spec.value("margin", 0.f));
    list->setGravity(readChoice<ListView::Gravity>(spec, "gravity", {"start", "center", "end"}));
    return withScrolling(list, spec);
}

Widget* buildBar(const Json& spec) {
    auto* bar = LoadingBar::create(readText(spec, "picture"), spec.value("percent", 100.f));
    bar->setDirection(readChoice<LoadingBar::Direction>(spec, "from", {"left", "right"}));
    return withInsets(bar, spec);
}

Widget* buildSlider(const Json& spec) {
    auto* slider = Slider::create();
    withInsets(slider, spec);
    slider->loadTextures(readText(spec, "picture"), readText(spec, "filled"), readText(spec, "knob"));
    slider->setPercent(spec.value("percent", 0));
    return slider;
}

Widget* buildCheck(const Json& spec) {
    auto* check = CheckBox::create(readText(spec, "picture"), readText(spec, "tick"));
    check->setSelected(spec.value("selected", false));
    return check;
}

// ---- The tree ----

void applyCommon(Widget* widget, const Json& spec) {
    widget->setName(readText(spec, "name"));
    if (spec.contains("size")) widget->setFixedSize(readPair<Size>(spec["size"]));
    if (spec.contains("at")) widget->setPosition(readPair<Vec2>(spec["at"]));
    if (spec.contains("anchor")) widget->setAnchorPoint(readPair<Vec2>(spec["anchor"]));
    if (spec.contains("scale")) widget->setScale(spec["scale"].at(0), spec["scale"].at(1));
    if (spec.contains("color")) widget->setColor(readColor(spec["color"]).rgb());
    if (spec.contains("touch")) widget->setTouchEnabled(spec["touch"]);
    widget->setRotation(spec.value("rotation", 0.f));
    widget->setOpacity(spec.value("opacity", 255));
    widget->setVisible(spec.value("visible", true));
    widget->setLocalZOrder(spec.value("z", 0));
    widget->setTag(spec.value("tag", Node::kNoTag));
}

/// Puts the child's anchor on the same point of its parent: centre on centre, corner on corner.
void alignInParent(Widget* child, const Widget* parent) {
    const auto* scrolling = dynamic_cast<const ScrollView*>(parent);
    const Size room = scrolling ? scrolling->getInnerContainerSize() : parent->getContentSize();
    child->setPosition({room.width * child->getAnchorPoint().x, room.height * child->getAnchorPoint().y});
}

Widget* buildWidget(const Json& spec, int depth) {
    static const std::map<std::string, Widget* (*)(const Json&)> kBuilders = {
        {"panel", buildPanel}, {"image", buildImage},   {"button", buildButton}, {"label", buildLabel},
        {"text", buildText},   {"digits", buildDigits}, {"field", buildField},   {"scroll", buildScroll},
        {"list", buildList},   {"bar", buildBar},       {"slider", buildSlider}, {"check", buildCheck},
    };
    const auto builder = kBuilders.find(spec.at("kind"));
    if (builder == kBuilders.end()) throw std::runtime_error("unknown kind " + readText(spec, "kind"));
    if (depth > kMaxDepth) throw std::runtime_error("nested too deeply");

    Widget* widget = builder->second(spec);
    applyCommon(widget, spec);
    if (!spec.contains("children")) return widget;

    auto* list = dynamic_cast<ListView*>(widget);
    for (const Json& child : spec["children"]) {
        Widget* built = buildWidget(child, depth + 1);
        if (!child.contains("at")) alignInParent(built, widget);
        list ? list->pushBackCustomItem(built) : widget->addChild(built);
    }
    return widget;
}

/// Kept once read, since a list loads the layout of its rows once a row. Null when the file cannot be read.
const Json* readDocument(const std::string& path) {
    static std::map<std::string, Json> documents;
    const std::string key = Files::fullPath(path);
    if (const auto found = documents.find(key); found != documents.end()) return &found->second;
    const std::optional<std::string> bytes = Files::read(path);
    return bytes ? &documents.emplace(key, Json::parse(*bytes)).first->second : nullptr;
}

}  // namespace

Layout* loadLayout(const std::string& path) {
    Layout* root = nullptr;
    try {
        if (const Json* document = readDocument(path)) {
            root = dynamic_cast<Layout*>(buildWidget(*document, 0));
            if (!root) throw std::runtime_error("the root is not a panel");
        }
    } catch (const std::exception& error) {
        logError("{}: malformed layout: {}", path, error.what());
    }
    if (!root) root = Layout::create();
    root->setName(path);
    return root;
}

}  // namespace engine::ui
