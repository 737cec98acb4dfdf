/*
 * Looks up nodes of the running scene by path and tells whether a tap would get to them. findNodes
 * takes a path one step at a time, handing the nodes of one step to the next as parents, and
 * collect walks the visible tree below them. Questions about taps go by the input's list of
 * listening nodes instead: findWidgetAt picks the taker of a point, and isReachable compares that
 * taker with the wanted node. Between calls nothing is kept but the class names.
 */
#include "playtest/NodeSearch.h"

#include <typeindex>

#include <cxxabi.h>

#include "engine/scene/Director.h"
#include "engine/ui/Widgets.h"
#include "ui/MenuLayer.h"
#include "ui/Spotlight.h"

namespace zeko::playtest {
namespace {

// A text matches in part, a name or class in full: "text=ab" finds a node that shows "cabs", but
// "btClose" does not find "btClose2".
bool matches(const Node& node, std::string_view name) {
    constexpr std::string_view kTextPrefix = "text=";
    if (name.starts_with(kTextPrefix)) return node.getShownText().find(name.substr(kTextPrefix.size())) != name.npos;
    return node.getName() == name || className(node) == name;
}

// A hidden node takes its whole subtree out of the search. One parent may lie inside another, so
// the same node can be met twice; it is kept once, or the indices after # would shift.
void collect(Node& node, std::string_view name, std::vector<Node*>& found) {
    if (!node.isVisible()) return;
    if (matches(node, name) && std::ranges::count(found, &node) == 0) found.push_back(&node);
    for (const auto& child : node.getChildren()) collect(*child, name, found);
}

/// The nodes that one step of a path names, below the given ones; below none, in the whole scene.
std::vector<Node*> findStep(const std::vector<Node*>& parents, const std::string& step) {
    const size_t mark = step.rfind('#');
    const std::string name = step.substr(0, mark);
    std::vector<Node*> found;
    if (parents.empty()) collect(*Director::getInstance()->getRunningScene(), name, found);
    for (Node* parent : parents) {
        for (const auto& child : parent->getChildren()) collect(*child, name, found);
    }
    if (mark == step.npos) return found;
    // Counts from zero. An index past the end finds nothing rather than falling back on another
    // match.
    const size_t index = std::strtoul(step.c_str() + mark + 1, nullptr, 10);
    return index < found.size() ? std::vector{found[index]} : std::vector<Node*>();
}

bool isWithin(const Node* node, const Node* ancestor) {
    return node && (node == ancestor || isWithin(node->getParent(), ancestor));
}

void describe(const Node& node, int depth, std::string& lines) {
    if (!node.isVisible()) return;
    const Rect box = node.getWorldBox();
    const std::string text = node.getShownText();
    lines +=
        fmt::format("{:{}}{} {}{} [{:.0f} {:.0f} {:.0f}x{:.0f}]\n", "", 2 * depth, className(node), node.getName(),
                    text.empty() ? "" : " \"" + text + '"', box.minX(), box.minY(), box.size.width, box.size.height);
    for (const auto& child : node.getChildren()) describe(*child, depth + 1, lines);
}

}  // namespace

std::string className(const Node& node) {
    static std::map<std::type_index, std::string> known;
    std::string& name = known[typeid(node)];
    if (name.empty()) {
        // The demangled name is allocated with malloc, hence std::free as the deleter.
        const std::unique_ptr<char, void (*)(void*)> full(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        name = full.get();
        // Cuts the namespaces: "zeko::FightScene" becomes "FightScene". Without a colon rfind
        // gives npos, which plus one is 0, so nothing is erased.
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

std::vector<Node*> findNodes(const std::string& name) {
    std::vector<Node*> found;
    if (!Director::getInstance()->getRunningScene()) return found;
    for (size_t begin = 0; begin < name.size();) {
        // A text runs to the end, since it may hold slashes of its own.
        const bool isText = name.compare(begin, 5, "text=") == 0;
        const size_t end = isText ? name.size() : std::min(name.find('/', begin), name.size());
        found = findStep(found, name.substr(begin, end - begin));
        // Must stop here: findStep takes an empty list of parents for the whole scene, so "a/b"
        // without an a would find any b.
        if (found.empty()) break;
        begin = end + 1;
    }
    return found;
}

Node* findWidgetAt(Vec2 point) {
    // The first match wins, so the order of the listening nodes decides between widgets that
    // overlap.
    for (const auto& node : Director::getInstance()->getInput().getListeningNodes()) {
        const auto* widget = dynamic_cast<const ui::Widget*>(node.get());
        if (widget && !widget->isPaused() && widget->takesTouchAt(point)) return node;
    }
    return nullptr;
}

bool isReachable(const Node& node) {
    const Director& director = *Director::getInstance();
    const Vec2 middle = node.getWorldBox().center();
    if (director.isChangingScene() || !Rect({}, director.getVisibleSize()).contains(middle)) return false;
    const Node* taker = findWidgetAt(middle);
    // With no taker, a plain node still counts as reachable, since nothing covers it; a widget
    // does not, as it should have taken the touch itself.
    if (!taker) return dynamic_cast<const ui::Widget*>(&node) == nullptr;
    if (isWithin(taker, &node)) return true;
    // A button that is switched off lets the touch fall through to its panel, which is no tap on the button.
    return isWithin(&node, taker) && !dynamic_cast<const ui::Button*>(&node);
}

const Node* findSpotlitWidget() {
    for (const Node* node : Director::getInstance()->getInput().getListeningNodes()) {
        if (node->getGlobalZOrder() == Spotlight::kRaisedZ && isReachable(*node)) return node;
    }
    return nullptr;
}

std::string describeLayers() {
    std::string names;
    const std::function<void(const Node&)> add = [&](const Node& node) {
        // The scene has no parent, which is how it gets on the list without being a MenuLayer.
        if (node.isVisible() && (!node.getParent() || dynamic_cast<const MenuLayer*>(&node)))
            names += className(node) + ' ';
        for (const auto& child : node.getChildren()) add(*child);
    };
    if (const Scene* scene = Director::getInstance()->getRunningScene()) add(*scene);
    return names;
}

std::string describeTree() {
    std::string lines;
    if (const Scene* scene = Director::getInstance()->getRunningScene()) describe(*scene, 0, lines);
    return lines;
}

}  // namespace zeko::playtest
