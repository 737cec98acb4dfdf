/*
 * Runs a full-screen menu from opening to closing, and offers static helpers that decorate any
 * node without using a layer's state. The back key passes from the opener to the new screen in
 * `openOver` and returns through `closeScreen`, `returnToOpener` and `onScreenAboveClosed`.
 * Closing and opening the store both wait for a flush of the save, so their real work sits in
 * callbacks. Until those run, `closing_` or the touch flag keeps further taps from starting the
 * same thing again.
 */
#include "ui/KZBaseLayer.h"

#include "app/CommonUtil.h"
#include "data/DBManager.h"
#include "data/UserDataTable.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widgets.h"
#include "fight/FightScene.h"
#include "shop/StoreScene.h"

namespace zeko {
namespace {

constexpr const char* kTipIconName = "tipSign";
constexpr const char* kTipIconPicture = "ui/imgTipIcon.png";

void emitRing(Node* badge) {
    auto* ring = ui::ImageView::create(kTipIconPicture);
    // Ring and badge use the same picture, so the middle of the ring's own size is also the middle
    // of the badge.
    ring->setPosition(ring->getContentSize().center());
    ring->runAction(act::sequence(act::spawn(act::scaleTo(1, 1.4f), act::fadeOut(1)), act::removeSelf()));
    badge->addChild(ring);
}

}  // namespace

KZBaseLayer::KZBaseLayer() {
    resetKeyEventListener();
}

void KZBaseLayer::resetKeyEventListener() {
    removeKeyEventListener();
    keyEventListener_ = addKeyListener({.released = [this](Key key) { onKeyReleased(key); }});
}

void KZBaseLayer::removeKeyEventListener() {
    // The id is set to 0 as it is read, so a repeated call does not pass on an old id. The
    // constructor also comes through here, with the initial 0.
    removeListener(std::exchange(keyEventListener_, 0));
}

void KZBaseLayer::onKeyReleased(Key key) {
    if (key != Key::Back && key != Key::Backspace) return;
    // The wait bar stops touches during a flush; this stops the key.
    if (!closing_ && !DBManager::getInstance()->isFlushPending()) releasedScene();
}

void KZBaseLayer::openOver(Node* from) {
    setFromScene(from);
    // This layer has been listening since its constructor, so dropping the opener's listener
    // leaves one screen to answer a key press. An opener of another kind, such as a fight, is only
    // remembered.
    if (auto* screen = dynamic_cast<KZBaseLayer*>(from)) screen->removeKeyEventListener();
}

ui::Layout* KZBaseLayer::loadScreen(const std::string& layout) {
    constexpr uint8_t kBackdropOpacity = 100;
    addBackdrop(kBackdropOpacity);
    ui::Layout* root = ui::loadLayout(layout);
    addContent(root);
    // Only the content fades in; the backdrop is not below `root` and swallows touches from the
    // start.
    root->setOpacity(0);
    root->runAction(act::fadeIn(0.25f));
    if (auto* background = ui::find(root, "imgBg")) background->setScaleX(CommonUtil::getlongScreenScaleValue());
    return root;
}

void KZBaseLayer::initCornerCloseButton(Node* root) {
    Node* button = onTap(root, "btClose", [this] { releasedScene(); });
    button->setPositionX(button->getPositionX() + CommonUtil::getScreenBorderSpacing());
}

void KZBaseLayer::closeScreen(std::function<void()> beforeRemoval) {
    // The flag is set before the flush because the removal comes only after it. In between,
    // `onKeyReleased` and `acceptsTaps` read it and refuse input. It is never cleared, as the
    // layer is on its way out.
    if (std::exchange(closing_, true)) return;
    flushThen([this, beforeRemoval = std::move(beforeRemoval)] {
        // Runs while the layer is still in the scene and its opener can still be looked up.
        if (beforeRemoval) beforeRemoval();
        removeFromParent();
    });
}

void KZBaseLayer::closeScreen() {
    closeScreen([this] { returnToOpener(); });
}

void KZBaseLayer::returnToOpener() {
    // `getOpener` gives null for an opener that has left the scene, so in that case neither branch
    // does anything. A fight that is already won or lost is not resumed.
    if (auto* screen = getOpener<KZBaseLayer>()) return screen->onScreenAboveClosed();
    auto* fight = getOpener<FightScene>();
    if (!fight || fight->getGameStatus() == GameStatusWin || fight->getGameStatus() == GameStatusLose) return;
    fight->actorStatusResetMsg();
    refreshFight(*fight);
    fight->resume();
}

void KZBaseLayer::onScreenAboveClosed() {
    resetTopPanel();
    resetKeyEventListener();
}

void KZBaseLayer::initTopPanel(Node* root, bool slideIn) {
    constexpr float kSlideDistance = 40;
    topPanel_ = ui::find<ui::Layout>(root, "topMsgPanel");
    if (!topPanel_) return;
    if (slideIn) {
        // Lifted by 40 and moved down by 40 over half a second, the panel ends where the layout
        // put it.
        topPanel_->setPositionY(topPanel_->getPositionY() + kSlideDistance);
        topPanel_->runAction(act::moveBy(0.5f, {0, -kSlideDistance}));
    }
    goldLabel_ = ui::find<ui::TextWidget>(topPanel_, "goldLabel");
    ingotLabel_ = ui::find<ui::TextAtlas>(topPanel_, "IngotLabel");
    // Layouts name the ingot label in two ways, one for each label type. If neither is found the
    // pointer stays null and `resetTopPanel` skips it.
    if (!ingotLabel_) ingotLabel_ = ui::find<ui::TextBMFont>(topPanel_, "ingotLabel");
    // The qualified name runs this base version even if a subclass overrides it, unlike the
    // virtual call in `onScreenAboveClosed`.
    KZBaseLayer::resetTopPanel();
    onTap(topPanel_, [this] { openStore(); });
}

void KZBaseLayer::resetTopPanel() {
    if (goldLabel_) goldLabel_->setString(CommonUtil::int2string(UserDataTable::player()->getGoldValue()));
    if (ingotLabel_) ingotLabel_->setString(CommonUtil::int2string(UserDataTable::player()->getIngotValue()));
}

void KZBaseLayer::openStore() {
    // Taps stay off until the store has been added, so a second tap during the flush cannot open a
    // second store.
    setIsTouchButtonEnabel(false);
    flushThen([this] {
        addChild(StoreScene::createScene(this, StoreScene::kGiftTab));
        setIsTouchButtonEnabel(true);
    });
}

void KZBaseLayer::setTeachTip(Node* parent, Vec2 position, TipSide side, const std::string& text, Vec2 signOffset) {
    struct Placement {
        Vec2 direction;
        float arrowRotation;
    };
    // Indexed by `TipSide`, so the rows must keep the order of the enum: Left, Right, Above,
    // Below. Above, for instance, gives direction (0, 1) and an unturned arrow.
    constexpr Placement kPlacements[] = {{{-1, 0}, -90}, {{1, 0}, 90}, {{0, 1}, 0}, {{0, -1}, 180}};
    constexpr float kFontSize = 26;
    constexpr float kLineThickness = 42;
    constexpr float kBoxThickness = 49;
    constexpr float kBoxDistance = 36;
    constexpr float kBobDistance = 10;
    constexpr float kTipGlobalZ = 20;
    const auto [direction, arrowRotation] = kPlacements[static_cast<int>(side)];

    auto* box = ui::ImageView::create("ui/imgTeachTipBox.png");
    auto* arrow = ui::ImageView::create("ui/imgTeachTipBoxSign.png");
    auto* label = ui::Text::create(text, {}, kFontSize);
    label->setColor(colors::kBlack);
    label->setAlignment(HAlign::Center, VAlign::Center);
    if (direction.x != 0) {
        box->setRotation(90);
        // With the box turned a quarter, its width runs vertically and so sets the label's height.
        // The label is not turned, so its characters stay upright.
        label->setFixedSize({kLineThickness, box->getContentSize().width - 10});
    } else {
        // `size` counts bytes, and each adds half a font size: 10 bytes give (5 + 0.5) * 26 = 143
        // for the label and 149 for the box.
        const float width = (static_cast<float>(text.size()) / 2 + 0.5f) * kFontSize;
        box->setFixedSize({width + 6, kBoxThickness});
        label->setFixedSize({width, kLineThickness});
    }
    box->setPosition(signOffset + direction * kBoxDistance);
    label->setPosition(box->getPosition());
    arrow->setRotation(arrowRotation);

    Node* tip = Node::create();
    for (Node* part : std::initializer_list<Node*>{box, arrow, label}) tip->addChild(part);
    tip->setTag(tags::kTeachTip);
    tip->setGlobalZOrder(kTipGlobalZ);
    tip->setPosition(position);
    // The move and its reverse cancel out, so the tip swings 10 units away from its point and back
    // without creeping.
    const ActionPtr bob = act::moveBy(0.5f, direction * kBobDistance);
    tip->runAction(act::forever(act::sequence(bob, bob->reversed())));
    parent->addChild(tip);
}

void KZBaseLayer::addTipIcon(Node* target, Vec2 anchor, Vec2 position, float scale) {
    constexpr int kBadgeZ = 10;
    removeTipIcon(target);
    const Size corner = target->getContentSize() * 0.8f;
    auto* badge = ui::ImageView::create(kTipIconPicture);
    badge->setName(kTipIconName);
    badge->setAnchorPoint(anchor);
    // A zero position stands for the default: on a target of 100 by 50 the dot goes to (80, 40).
    badge->setPosition(position == Vec2() ? Vec2(corner.width, corner.height) : position);
    badge->setScale(scale);
    badge->runAction(act::forever(act::sequence(act::delay(0.8f), act::callWith(emitRing))));
    target->addChild(badge, kBadgeZ, tags::kTipIcon);
}

void KZBaseLayer::removeTipIcon(Node* target) {
    target->removeChildByName(kTipIconName);
}

}  // namespace zeko
