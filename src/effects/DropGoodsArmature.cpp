/*
 * Brings gold and ingots to the hero and pays them out. land fixes the end point and speed of a
 * leap, tickLanded follows it in StatusAttack, and when leap returns false StatusDead turns the
 * flight into a chase. Touching the hero during either stage collects the value. land passes over
 * StatusWaiting, the one status in which the base class lets a pickup age.
 */
#include "effects/DropGoodsArmature.h"

#include <cmath>

#include "actors/HeroArmature.h"
#include "app/MusicManager.h"
#include "data/UserDataTable.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

constexpr Size kIngotSize{64, 64};
constexpr float kSmallestPileScale = 0.5f;
constexpr float kPileScaleStep = 0.25f;
constexpr float kPileShadowScale = 0.75f;
constexpr float kLeapHeight = 320;
constexpr Size kDigitSize{16, 25};

}  // namespace

DropGoodsArmature* DropGoodsArmature::createDropGoods(FightScene* scene, int goodsType, Vec2 position, int value) {
    auto* goods = make<DropGoodsArmature>();
    goods->GoodsValue_ = value;
    goods->setActorType(goodsType);
    if (goodsType == kIngot) {
        goods->addIcon("ui/goods/props/0-0.png");
        goods->launch(scene, position, kIngotSize, 1);
    } else {
        // Type 0 is drawn at 0.5 and each type adds 0.25, so type 3 reaches 1.25. Its shadow
        // shrinks with it, to three quarters of that.
        const float scale = kSmallestPileScale + kPileScaleStep * static_cast<float>(goodsType);
        goods->initActorArmature("ZEKO-DropBiglGold");
        goods->getActorArmature()->setScale(scale);
        goods->launch(scene, position, goods->getActorArmature()->getContentSize(), scale * kPileShadowScale);
    }
    return goods;
}

void DropGoodsArmature::land() {
    MoveEndPoint_ = getFightScene()->getHero()->getPosition();
    IsMoveRight_ = getPositionX() <= MoveEndPoint_.x;
    // The whole distance serves as the speed per second, so a leap takes about a second however
    // far away the hero stood.
    MoveSpanX_ = MoveEndPoint_.x - getPositionX();
    leap_ = Parabola(getPosition(), MoveEndPoint_, kLeapHeight);
    // From here on it crosses the map freely; floors and walls would otherwise stop the leap or
    // the chase.
    setMapChecks(false);
    setStatus(StatusAttack);
}

void DropGoodsArmature::tickLanded(float dt) {
    if (isIn(StatusDead)) {
        flyAtHero(dt);
        // Leaving here keeps a pickup that is already spent from being collected as well.
        if (isOffMap()) return spend();
    } else if (!leap(dt)) {
        setStatus(StatusDead);
    }
    if (touchesHero()) collect();
}

// Its height is a whole number, and one step behind its x. A leap so short that a step no longer moves it across is
// over too: it would hang where it is for ever.
bool DropGoodsArmature::leap(float dt) {
    const float nextX = getPositionX() + MoveSpanX_ * dt;
    // Reaching the end point exactly counts as past it, and that step is not taken. From 100 to
    // 400 at 1/60 second a tick it moves 5 at a time and stops at 395, where the chase takes over.
    const bool isPast = IsMoveRight_ ? MoveEndPoint_.x <= nextX : MoveEndPoint_.x >= nextX;
    if (isPast || nextX == getPositionX()) return false;
    setPosition({nextX, std::trunc(leap_.at(getPositionX()))});
    return true;
}

void DropGoodsArmature::collect() {
    playEffect("audio/getGold.mp3");
    if (getActorType() == kIngot) {
        UserDataTable::player()->addIngots(GoodsValue_);
    } else {
        UserDataTable::player()->addGold(GoodsValue_);
    }
    // The panel is reset after the sum has been added, so that it can show the new total.
    getFightScene()->resetTopPanel();
    showCount();
    spend();
}

void DropGoodsArmature::showCount() {
    auto* times = ui::ImageView::create("ui/imgCountX.png");
    // Anchored by its lower right corner at the number's origin, the sign stands to the left of
    // the digits. As a child it grows, rises and disappears with them.
    times->setAnchorPoint({1, 0});
    times->setScale(0.5f);

    auto* count = ui::TextAtlas::create(std::to_string(GoodsValue_), "ui/imgLevelNum.png", kDigitSize);
    count->addChild(times);
    count->setAnchorPoint({0, 0});
    count->setPosition(getPosition());
    count->setScale(0.01f);
    count->runAction(act::sequence(act::ease(Ease::BackOut, act::scaleTo(0.3f, 1.25f)),
                                   act::ease(Ease::BackInOut, act::moveBy(1, {0, 150})), act::removeSelf()));
    // The number goes on the effect layer and not on the pickup, which is spent right after this
    // and would take it along.
    getFightScene()->getEffectLayer()->addChild(count);
}

}  // namespace zeko
