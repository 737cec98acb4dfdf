/*
 * Lays out a scrolling map, keeps its fixed controls at the screen's edges, runs the ticker and
 * lights one button at a time. loadMap must come first, because scrolling and the spotlight use
 * the scroll view it finds without checking for it. A spotlight either goes up directly or waits
 * in a per-frame check until the map is uncovered; removeSpotlight ends both cases. The lit nodes
 * are remembered in between so that their depth can be put back.
 */
#include "menus/MapScreen.h"

#include <algorithm>

#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "data/UserDataTable.h"
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/ui/Widgets.h"
#include "hero/ItemEffectBox.h"
#include "ui/Spotlight.h"

namespace zeko {
namespace {

constexpr const char* kWaitingSpotlight = "waitingSpotlight";

/// With its badge, sparks and name, which are nodes of their own and would stay under the shade.
void raiseTree(Node* node, float z) {
    // A global depth is not inherited, so each node in the tree needs its own. Lowering sets 0
    // instead of a remembered value, so nodes lit this way should have had 0 before.
    node->setGlobalZOrder(z);
    for (const auto& child : node->getChildren()) raiseTree(child.get(), z);
}

}  // namespace

MapScreen::MapScreen() {
    setTag(tags::kMapScreen);
}

int MapScreen::getProgress() {
    return UserDataTable::player()->getStageID();
}

ui::Layout* MapScreen::loadMap(const std::string& layout) {
    const Size screen = CommonUtil::getVisibleSize();
    ui::Layout* root = ui::loadLayout(layout);
    addChild(root);

    pin(onTap(root, "btBack", [this] { releasedScene(); }), Edge::Right);
    pin(ui::child(root, "topMsgPanel"), Edge::Left);
    initTopPanel(root, true);

    mapScrollView_ = ui::child<ui::ScrollView>(root, "mapScrollView");
    mapScrollView_->setFixedSize(screen);
    // The view is as wide as the screen, so it has to start left of the layout's origin by the
    // border spacing.
    mapScrollView_->setPositionX(-CommonUtil::getScreenBorderSpacing());

    tipPanel_ = ui::child<ui::Layout>(mapScrollView_, "tipPanel");
    tipPanel_->setFixedSize({screen.width, tipPanel_->getContentSize().height});
    pin(tipPanel_, Edge::Middle);
    // The panel is a child of the scrolling view, so each frame it is moved against the scroll:
    // with the inner container at -300, it sits at 300 and appears to stand still.
    tipPanel_->schedule("stayOnScreen", 0,
                        [this](float) { tipPanel_->setPositionX(-mapScrollView_->getInnerContainerPosition().x); });
    createTopTipText();
    return root;
}

// The edge's value is the sign of the sideways shift: with a spacing of 80, Left moves by -80,
// Middle by 0 and Right by 80. The shift is added to the current position, so pinning a node twice
// would move it twice.
void MapScreen::pin(Node* node, Edge edge) {
    // Judged by the node's top edge, so one that merely reaches across the middle is treated as
    // high.
    const bool isHigh = node->getBoundingBox().maxY() > kDesignCenter.y;
    const Vec2 shift(static_cast<float>(edge) * CommonUtil::getScreenBorderSpacing(),
                     isHigh ? CommonUtil::getVisibleSize().height - kDesignSize.height : 0);
    node->setPosition(node->getPosition() + shift);
}

// Leaves 420 units to the right of the place: on a screen 1280 wide, a place at 2000 gives -1140
// and so appears at 860.
void MapScreen::scrollTo(const Node* place) {
    constexpr float kRoomAhead = 420;
    const float x = CommonUtil::getVisibleSize().width - kRoomAhead - place->getPositionX();
    mapScrollView_->setInnerContainerPosition({x, 0});
}

Vec2 MapScreen::centerOf(const Node* node) const {
    return convertToNodeSpace(node->convertToWorldSpace(node->getContentSize().center()));
}

void MapScreen::createTopTipText() {
    constexpr int kTextCount = 3;
    constexpr Color3 kFirstTextColor{80, 231, 39};
    constexpr float kCrossingSeconds = 20;
    constexpr float kLeavingSeconds = 10;
    constexpr float kGlyphScale = 0.8f;  // Our text font stands taller than the strip.

    auto* label = ui::TextBMFont::create(CommonUtil::GetTextValue(fmt::format("TieBaTip{}", topTipIndex_ + 1)),
                                         "fonts/zekoNormalText.fnt");
    label->setGlyphScale(kGlyphScale);
    if (topTipIndex_ == 0) label->setColor(kFirstTextColor);
    // Wraps round, so the texts follow one another as TieBaTip1, 2, 3 and then 1 again.
    topTipIndex_ = (topTipIndex_ + 1) % kTextCount;

    const float width = label->getContentSize().width;
    const float y = tipPanel_->getContentSize().height / 2;
    label->setAnchorPoint({0, 0.5f});
    label->setPosition({CommonUtil::getVisibleSize().width, y});
    // Posted instead of called directly, so that the next label is not created in the middle of
    // this one's action.
    const auto startNext = [this] { Scheduler::post(keepAlive(this, [this] { createTopTipText(); })); };
    // The next text sets out once half of this one has passed the left edge; the other half glides
    // out meanwhile, and the label then removes itself.
    label->runAction(act::sequence(act::moveTo(kCrossingSeconds, {-width / 2, y}), act::call(startNext),
                                   act::moveTo(kLeavingSeconds, {-width, y}), act::removeSelf()));
    tipPanel_->addChild(label);
}

// Only direct children are looked at, so a MenuLayer nested deeper does not count as covering the
// map.
bool MapScreen::isCovered() const {
    return std::ranges::any_of(getChildren(),
                               [](const RefPtr<Node>& child) { return dynamic_cast<MenuLayer*>(child.get()); });
}

// One wait exists at a time, since a new one replaces the old under the same key.
void MapScreen::whenUncovered(std::function<void()> show) {
    unschedule(kWaitingSpotlight);
    schedule(kWaitingSpotlight, 0, [this, show = std::move(show)](float) {
        if (isCovered() || !acceptsTaps()) return;
        show();
        // Comes last because it drops the callback that is running, along with the `show` it
        // holds. A wait that `show` itself started under this key would be dropped too.
        unschedule(kWaitingSpotlight);
    });
}

// The list of lit nodes is overwritten here, so an earlier spotlight must have been removed first
// or its nodes would stay raised.
void MapScreen::showSpotlight(const Spotlight& spotlight, Node* title) {
    // A map that is still gliding would carry the button out from under the hole.
    mapScrollView_->setInnerContainerPosition(mapScrollView_->getInnerContainerPosition());
    mapScrollView_->setTouchEnabled(false);
    spotlight.show(this);
    // The hole may belong to a different node than the one to tap, as with the first chapter; the
    // node to tap is the one raised.
    litNodes_ = {spotlight.touched ? spotlight.touched : spotlight.target};
    if (title) litNodes_.push_back(title);
    for (Node* node : litNodes_) raiseTree(node, Spotlight::kRaisedZ);
}

void MapScreen::removeSpotlight() {
    unschedule(kWaitingSpotlight);
    // The list is emptied as it is read, so a second call, or one with nothing lit, lowers
    // nothing. The pointers are plain, so lit nodes must live until this runs.
    for (Node* node : std::exchange(litNodes_, {})) raiseTree(node, 0);
    Spotlight::remove(this);
    mapScrollView_->setTouchEnabled(true);
}

void MapScreen::setMusicLowered(bool lowered) {
    MusicManager::getInstance()->setBackgroundMusicVolume(lowered ? 0.5f : 1);
}

Node* MapScreen::addSparks(Node* button) {
    Node* sparks = ItemRoundEffectBox::addTo(button);
    sparks->setLocalZOrder(-1);
    return sparks;
}

void MapScreen::addFire(Node* node, Vec2 position, int z) {
    constexpr float kScale = 1.6f;  // Enough to lick out from behind what it marks.
    auto* fire = ParticleSystem::create("particle/fire.plist");
    // If the particle file cannot be loaded, the place simply goes unmarked.
    if (!fire) return;
    // Grouped particles move along with their emitter, so the flames do not trail behind when the
    // map scrolls.
    fire->setPositionType(ParticleSystem::PositionType::Grouped);
    fire->setPosition(position);
    fire->setScale(kScale);
    node->addChild(fire, z, "fire");
}

}  // namespace zeko
