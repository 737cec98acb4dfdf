/*
 * Turns a JSON tree into a widget tree. loadLayout gets the parsed document from a cache, and
 * buildWidget picks a builder by the entry's kind, applies the settings common to all kinds and
 * then recurses into the children. Builders share the with... helpers, which set one group of
 * properties and return the widget. The readers and builders throw on bad data instead of
 * returning an error, and loadLayout turns an exception into a log line and an empty layout.
 */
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

// The root has depth 0, so a widget at depth 32 is still built and one at depth 33 throws.
constexpr int kMaxDepth = 32;

// Works for types that can be brace-initialised from two floats, here Size and Vec2. at() throws
// when the array is too short, whereas operator[] on a const array would not check.
template <class Pair>
Pair readPair(const Json& value) {
    return {value.at(0).get<float>(), value.at(1).get<float>()};
}

// All four components must be present, even where the caller keeps only the rgb part.
Color4 readColor(const Json& value) {
    return {value.at(0).get<uint8_t>(), value.at(1).get<uint8_t>(), value.at(2).get<uint8_t>(),
            value.at(3).get<uint8_t>()};
}

std::optional<Insets> readInsets(const Json& entry) {
    // This test has to come first: operator[] on a const JSON object must not be given a key that
    // is absent. The same holds for the other contains() checks below.
    if (!entry.contains("insets")) return std::nullopt;
    const auto sides = entry["insets"].get<std::array<float, 4>>();
    return Insets{sides[0], sides[1], sides[2], sides[3]};
}

std::string readText(const Json& entry, const char* key) {
    return entry.value(key, std::string());
}

/// Reads a word as the enumerator at its place in `words`; the first is the default.
template <class Enum>
Enum readChoice(const Json& entry, const char* key, std::initializer_list<std::string_view> words) {
    // An absent key gives the enumerator with value zero, which is why the first word has to be
    // the default.
    if (!entry.contains(key)) return Enum{};
    const auto found = std::ranges::find(words, entry[key].get<std::string>());
    if (found == words.end()) throw std::runtime_error(std::string("bad ") + key);
    // The cast relies on the enumerators being numbered from zero in the order of the words. For
    // "align", the word "right" is at place 2 and becomes the HAlign with value 2. Reordering
    // either side alone would silently change what layouts mean.
    return static_cast<Enum>(found - words.begin());
}

// ---- One builder a kind ----

Widget* withInsets(PictureWidget* widget, const Json& entry) {
    // Without an "insets" key this passes nullopt, which makes the picture plainly stretched.
    widget->setCapInsets(readInsets(entry));
    widget->setFlippedX(entry.value("flipX", false));
    widget->setFlippedY(entry.value("flipY", false));
    return widget;
}

Widget* withTextBox(TextWidget* widget, const Json& entry) {
    widget->setAlignment(readChoice<HAlign>(entry, "align", {"left", "center", "right"}),
                         readChoice<VAlign>(entry, "valign", {"top", "center", "bottom"}));
    widget->setMaxWidth(entry.value("maxWidth", 0.f));
    if (entry.contains("area")) widget->setTextAreaSize(readPair<Size>(entry["area"]));
    return widget;
}

Widget* withBackground(Layout* layout, const Json& entry) {
    layout->setBackgroundImage(readText(entry, "picture"), readInsets(entry));
    if (entry.contains("fill")) layout->setBackgroundColor(readColor(entry["fill"]));
    if (entry.contains("clip")) layout->setClippingEnabled(entry["clip"]);
    return layout;
}

Widget* withScrolling(ScrollView* view, const Json& entry) {
    view->setDirection(readChoice<ScrollView::Direction>(entry, "direction", {"vertical", "horizontal", "both"}));
    if (entry.contains("inner")) view->setInnerContainerSize(readPair<Size>(entry["inner"]));
    return withBackground(view, entry);
}

Widget* buildPanel(const Json& entry) {
    return withBackground(Layout::create(), entry);
}

Widget* buildImage(const Json& entry) {
    return withInsets(ImageView::create(readText(entry, "picture")), entry);
}

Widget* buildButton(const Json& entry) {
    auto* button = Button::create(readText(entry, "picture"), readText(entry, "pressed"), readText(entry, "disabled"));
    // The caption settings are read only with a font: an entry that has "text" but no "font" gives
    // a button without a caption.
    if (entry.contains("font")) {
        Label* title = button->getTitleLabel();
        title->setFont(Font::bitmap(entry["font"]));
        title->setScale(entry.value("glyphScale", 1.f));
        if (entry.contains("textColor")) title->setColor(readColor(entry["textColor"]).rgb());
        if (entry.contains("textAt")) button->setTitleOffset(readPair<Vec2>(entry["textAt"]));
        button->setTitleText(readText(entry, "text"));
    }
    button->setBright(entry.value("bright", true));
    return withInsets(button, entry);
}

Widget* buildLabel(const Json& entry) {
    // The font is mandatory here: at() throws when it is absent, and that fails the whole layout.
    // Optional keys go through value() or contains() instead.
    auto* label = TextBMFont::create(readText(entry, "text"), entry.at("font"));
    label->setGlyphScale(entry.value("glyphScale", 1.f));
    return withTextBox(label, entry);
}

Widget* buildText(const Json& entry) {
    auto* text = Text::create(readText(entry, "text"), entry.at("font"), entry.at("fontSize"));
    if (entry.contains("outline")) text->getRenderer()->setOutline(readColor(entry["outline"]), 2);
    return withTextBox(text, entry);
}

Widget* buildDigits(const Json& entry) {
    return withTextBox(
        TextAtlas::create(readText(entry, "text"), entry.at("picture"), readPair<Size>(entry.at("cell"))), entry);
}

Widget* buildField(const Json& entry) {
    auto* field = TextField::create(readText(entry, "text"), entry.at("font"), entry.at("fontSize"));
    field->setMaxLength(entry.value("maxLength", 0));
    return withTextBox(field, entry);
}

Widget* buildScroll(const Json& entry) {
    return withScrolling(ScrollView::create(), entry);
}

Widget* buildList(const Json& entry) {
    auto* list = ListView::create();
    list->setItemsMargin(entry.value("margin", 0.f));
    list->setGravity(readChoice<ListView::Gravity>(entry, "gravity", {"start", "center", "end"}));
    return withScrolling(list, entry);
}

Widget* buildBar(const Json& entry) {
    auto* bar = LoadingBar::create(readText(entry, "picture"), entry.value("percent", 100.f));
    bar->setDirection(readChoice<LoadingBar::Direction>(entry, "from", {"left", "right"}));
    return withInsets(bar, entry);
}

Widget* buildSlider(const Json& entry) {
    auto* slider = Slider::create();
    withInsets(slider, entry);
    slider->loadTextures(readText(entry, "picture"), readText(entry, "filled"), readText(entry, "knob"));
    slider->setPercent(entry.value("percent", 0));
    return slider;
}

Widget* buildCheck(const Json& entry) {
    auto* check = CheckBox::create(readText(entry, "picture"), readText(entry, "tick"));
    check->setSelected(entry.value("selected", false));
    return check;
}

// ---- The tree ----

void applyCommon(Widget* widget, const Json& entry) {
    // Two kinds of key are handled here. Those guarded by contains() leave what the constructor or
    // builder set, such as the zero anchor of a Layout or the enabled touch of a Button. The
    // others are written every time with a default, so a builder that set, say, the opacity would
    // have it overwritten.
    widget->setName(readText(entry, "name"));
    if (entry.contains("size")) widget->setFixedSize(readPair<Size>(entry["size"]));
    if (entry.contains("at")) widget->setPosition(readPair<Vec2>(entry["at"]));
    if (entry.contains("anchor")) widget->setAnchorPoint(readPair<Vec2>(entry["anchor"]));
    if (entry.contains("scale")) widget->setScale(entry["scale"].at(0), entry["scale"].at(1));
    if (entry.contains("color")) widget->setColor(readColor(entry["color"]).rgb());
    if (entry.contains("touch")) widget->setTouchEnabled(entry["touch"]);
    widget->setRotation(entry.value("rotation", 0.f));
    widget->setOpacity(entry.value("opacity", 255));
    widget->setVisible(entry.value("visible", true));
    widget->setLocalZOrder(entry.value("z", 0));
    widget->setTag(entry.value("tag", Node::kNoTag));
}

/// Puts the child's anchor on the same point of its parent: centre on centre, corner on corner.
void alignInParent(Widget* child, const Widget* parent) {
    // Children of a scroll view are placed within its inner container, which can be larger than
    // the visible box, so that is the size to align to.
    const auto* scrolling = dynamic_cast<const ScrollView*>(parent);
    const Size room = scrolling ? scrolling->getInnerContainerSize() : parent->getContentSize();
    // In a room of 200 by 100, an anchor of (0.5, 0.5) gives the position (100, 50), and an anchor
    // of (0, 0) gives the bottom left corner.
    child->setPosition({room.width * child->getAnchorPoint().x, room.height * child->getAnchorPoint().y});
}

Widget* buildWidget(const Json& entry, int depth) {
    static const std::map<std::string, Widget* (*)(const Json&)> kBuilders = {
        {"panel", buildPanel}, {"image", buildImage},   {"button", buildButton}, {"label", buildLabel},
        {"text", buildText},   {"digits", buildDigits}, {"field", buildField},   {"scroll", buildScroll},
        {"list", buildList},   {"bar", buildBar},       {"slider", buildSlider}, {"check", buildCheck},
    };
    const auto builder = kBuilders.find(entry.at("kind"));
    if (builder == kBuilders.end()) throw std::runtime_error("unknown kind " + readText(entry, "kind"));
    // Checked before the builder runs, so overly deep input ends in an exception, not in a stack
    // overflow.
    if (depth > kMaxDepth) throw std::runtime_error("nested too deeply");

    Widget* widget = builder->second(entry);
    // Has to come before the children are built, because alignInParent reads this widget's size. A
    // child's own anchor is likewise set by the time its recursive call returns.
    applyCommon(widget, entry);
    if (!entry.contains("children")) return widget;

    auto* list = dynamic_cast<ListView*>(widget);
    for (const Json& child : entry["children"]) {
        Widget* built = buildWidget(child, depth + 1);
        if (!child.contains("at")) alignInParent(built, widget);
        // A list takes the child as an item and arranges it itself, so a position from "at" or
        // from alignInParent does not last there.
        list ? list->pushBackCustomItem(built) : widget->addChild(built);
    }
    return widget;
}

/// Kept once read, since a list loads the layout of its rows once a row. Null when the file cannot be read.
const Json* readDocument(const std::string& path) {
    // Callers hold pointers into this map while others are added. std::map keeps its elements in
    // place on insertion, which a vector or a flat map would not.
    static std::map<std::string, Json> documents;
    const std::string key = Files::fullPath(path);
    if (const auto found = documents.find(key); found != documents.end()) return &found->second;
    const std::optional<std::string> bytes = Files::read(path);
    // The text is parsed before anything is stored. A file that cannot be read or parsed therefore
    // leaves no entry, and the next call tries it again.
    return bytes ? &documents.emplace(key, Json::parse(*bytes)).first->second : nullptr;
}

}  // namespace

Layout* loadLayout(const std::string& path) {
    Layout* root = nullptr;
    try {
        if (const Json* document = readDocument(path)) {
            // The cast also accepts kinds derived from Layout, such as a scroll view. Any other
            // root throws below and is handled like malformed JSON.
            root = dynamic_cast<Layout*>(buildWidget(*document, 0));
            if (!root) throw std::runtime_error("the root is not a panel");
        }
    } catch (const std::exception& error) {
        logError("{}: malformed layout: {}", path, error.what());
    }
    if (!root) root = Layout::create();
    // Replaces the name that applyCommon took from the root entry, so error messages can name the
    // layout by its path.
    root->setName(path);
    return root;
}

}  // namespace engine::ui
