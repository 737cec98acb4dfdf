/*
 * Gives menu screens their frame, their hero tabs and the spotlights that guide the player.
 * openScreen has to come first, because the tabs and the close button are looked up in the layout
 * it loads. A screen then resolves the hero it was asked for, wires the tabs once and marks the
 * chosen one after each change. A spotlight locks the scroll views around the node it raises, and
 * removeSpotlight, which also runs before a new one is shown, unlocks them.
 */
#include "hero/HeroScreenBase.h"

#include <algorithm>

#include "app/CommonUtil.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/ItemIds.h"
#include "data/SqliteUtil.h"
#include "engine/ui/Widgets.h"
#include "menus/MainScene.h"

namespace zeko {
namespace {

/// A spotlit button that could be dragged out of its list would leave nothing to touch.
void setScrollable(Node* node, bool scrollable) {
    // Starts with the node itself and goes up to the root, as lists can be nested. A null node
    // does nothing, so there need not be a spotlight to remove.
    for (; node; node = node->getParent()) {
        if (auto* view = dynamic_cast<ui::ScrollView*>(node)) view->setTouchEnabled(scrollable);
    }
}

}  // namespace

// Read once, so hasJoined gives the same answer for as long as the screen is open.
HeroScreenBase::HeroScreenBase() : isUnLockHeroTwo_(flags::isSet(keys::kIsUnLockHeroTwo)) {
    setTag(tags::kMenuScreen);
}

void HeroScreenBase::openScreen(Node* from, const std::string& layout, bool slideInTopPanel) {
    openOver(from);
    rootNode_ = loadScreen(layout);
    initTopPanel(rootNode_, slideInTopPanel);
    initCornerCloseButton(rootNode_);
}

void HeroScreenBase::setText(const Node* root, std::string_view path, const std::string& text) {
    ui::child<ui::TextWidget>(root, path)->setString(text);
}

bool HeroScreenBase::isOverWorldMap() const {
    return getOpener<MainScene>() != nullptr;
}

void HeroScreenBase::returnToWorldMapWithTalk(int talkID) {
    MainScene* worldMap = getOpener<MainScene>();
    // When no talk starts, the screen returns as usual. Otherwise returnToOpener is not called,
    // and the map's top panel and key listener are reset here.
    if (!SqliteUtil::getInstance()->checkShowDialogue(talkID, -1, worldMap, {})) return returnToOpener();
    worldMap->resetTopPanel();
    worldMap->resetKeyEventListener();
}

// ---- The hero tabs ----

int HeroScreenBase::resolveHeroIndex(int heroIndex) {
    if (heroIndex == kLastUsedHero) heroIndex = UserDefault::getInstance()->getInt(keys::kNowSelHeroID);
    // Clamped after the lookup, so that a stored value out of range is mended as well as a bad
    // argument.
    return std::clamp(heroIndex, kHeroOne, kHeroTwo);
}

void HeroScreenBase::initHeroTabs(const std::function<void(int)>& onChosen) {
    constexpr float kLockAboveMiddle = 20;
    for (const int heroIndex : {kHeroOne, kHeroTwo}) {
        ui::Button* tab = getHeroTab(heroIndex);
        if (hasJoined(heroIndex)) {
            // The callback is captured by copy, because the reference does not outlast this call.
            onTap(tab, [onChosen, heroIndex] { onChosen(heroIndex); });
            continue;
        }
        onTap(tab, [] { CommonUtil::showToast("灵寒未加入队伍，无法切换角色"); });
        auto* lock = ui::ImageView::create("ui/actorScene/imgUI_lock.png");
        lock->setAnchorPoint({0.5f, 1});
        lock->setPosition(tab->getContentSize().center() + Vec2(0, kLockAboveMiddle));
        tab->addChild(lock);
    }
}

void HeroScreenBase::markHeroTab(int heroIndex) {
    // The chosen tab is the one that is not bright.
    for (const int tab : {kHeroOne, kHeroTwo}) getHeroTab(tab)->setBright(tab != heroIndex);
}

ui::Button* HeroScreenBase::getHeroTab(int heroIndex) const {
    return ui::child<ui::Button>(rootNode_, heroIndex == kHeroOne ? "btHeroOne" : "btHeroTwo");
}

bool HeroScreenBase::hasJoined(int heroIndex) const {
    return heroIndex == kHeroOne || isUnLockHeroTwo_;
}

// ---- Spotlights ----

void HeroScreenBase::showSpotlight(Spotlight spotlight) {
    // Has to come before raised_ is overwritten, or the lists around the earlier target would stay
    // locked.
    removeSpotlight();
    const ui::Widget* target = spotlight.target;
    // The target may lie deep in the layout, so its middle goes through world space into this
    // screen's own coordinates.
    spotlight.point = convertToNodeSpace(target->convertToWorldSpace(target->getContentSize().center()));
    raised_ = spotlight.touched ? spotlight.touched : spotlight.target;
    setScrollable(raised_, false);
    spotlight.show(this);
}

void HeroScreenBase::showSpotlightFromBelow(Spotlight spotlight) {
    spotlight.pointerRotation = 180;
    spotlight.bob = -spotlight.bob;
    showSpotlight(spotlight);
}

void HeroScreenBase::pointAtClose() {
    showSpotlight({.target = ui::child<ui::Button>(rootNode_, "btClose"),
                   .pointerRotation = 225,
                   .bob = {-48, -48},
                   .closeVariant = true});
}

void HeroScreenBase::removeSpotlight() {
    // raised_ is needed once more here, so it is cleared afterwards. Being weak, it reads as null
    // if the node has gone.
    setScrollable(raised_, true);
    Spotlight::remove(this, std::exchange(raised_, nullptr));
}

}  // namespace zeko
