/*
 * Turns the player's stock of timed boosts into icons, sparks and a countdown. The stock itself is
 * the number of seconds left: refresh reads it to add or remove icons, while update takes one from
 * it per elapsed second and announces a boost that reaches zero. Both find an icon by its tag, the
 * boost's props ID. The attack speed boost also puts sparks on the heroes, and these hang on a tag
 * that the start and the end of the effect share.
 */
#include "fight/BuffBar.h"

#include "actors/HeroArmature.h"
#include "actors/HitEffects.h"
#include "data/UserPropsDataTable.h"
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/ui/Widgets.h"
#include "fight/FightScene.h"
#include "fight/HudMetrics.h"

namespace zeko {
namespace {

struct Boost {
    int propsID;
    const char* picture;
    const char* overTextKey;
};

constexpr Boost kBoosts[] = {
    {props::kExpBoost, "ui/goods/props/3-0.png", "doubleExpLiquidOver"},
    {props::kDamageBoost, "ui/goods/props/3-1.png", "doubleDamageLiquidOver"},
    {props::kAttackSpeedBoost, "ui/goods/props/3-2.png", "doubleSpLiquidOver"},
};
/// When two run out together, the toast of the one spent last stays.
constexpr Boost kSpendingOrder[] = {kBoosts[2], kBoosts[0], kBoosts[1]};

constexpr float kOverToastSeconds = 3;
constexpr const char* kSpeedParticles = "particle/heroAddSpeedParticle.plist";

Node* createIcon(const Boost& boost) {
    auto* icon = ui::ImageView::create(boost.picture);
    icon->setTag(boost.propsID);
    icon->setFixedSize({40, 40});
    icon->setOpacity(180);
    // Up 5 points and down 5 again adds up to nothing, so the endless bobbing does not drift.
    icon->runAction(act::forever(act::sequence(act::moveBy(0.5f, {0, 5}), act::moveBy(0.5f, {0, -5}))));
    return icon;
}

}  // namespace

// The list is looked up inside panel_, and members are initialised in the order of their
// declaration, so panel_ must stay declared before icons_.
BuffBar::BuffBar(FightScene& scene, const Node* hudRoot)
    : scene_(scene),
      panel_(ui::child<ui::Layout>(hudRoot, "buffPanel")),
      icons_(ui::child<ui::ListView>(panel_, "buffListView")) {
    panel_->setPosition(panel_->getPosition() + hud::lift());
    icons_->setTouchEnabled(false);
}

void BuffBar::refresh() {
    const bool isAnyHeld = std::ranges::any_of(
        kBoosts, [](const Boost& boost) { return UserPropsDataTable::getStock(boost.propsID) > 0; });
    panel_->setVisible(isAnyHeld);
    if (!isAnyHeld) return;

    for (const Boost& boost : kBoosts) {
        Node* icon = icons_->getChildByTag(boost.propsID);
        if (UserPropsDataTable::getStock(boost.propsID) < 1) {
            // A refresh may come in the middle of a frame: the icon goes at the next one.
            if (icon)
                Scheduler::post(keepAlive(
                    icons_, [list = icons_, tag = boost.propsID] { list->removeItem(list->getChildByTag(tag)); }));
        } else if (!icon) {
            // Only a held boost without an icon gets here, so repeated refreshes neither double
            // the icon nor restart the sparks.
            icons_->pushBackCustomItem(createIcon(boost));
            if (boost.propsID == props::kAttackSpeedBoost) showSpeedEffect();
        }
    }
}

void BuffBar::update(float dt) {
    // The clock carries its remainder: 0.995 and a step of 0.01 make 1.005, which spends one
    // second and stores 0.005. Exactly 1 spends nothing yet.
    float usedTime = scene_.getBuffPropsUsedTime() + dt;
    scene_.setBuffPropsUsedTime(usedTime > 1 ? usedTime - 1 : usedTime);
    if (usedTime <= 1) return;

    for (const Boost& boost : kSpendingOrder) {
        const int seconds = UserPropsDataTable::getStock(boost.propsID);
        if (seconds <= 0) continue;
        UserPropsDataTable::setStock(boost.propsID, seconds - 1);
        if (seconds > 1) continue;

        // A boost picked up during the fight has no icon.
        icons_->removeItem(icons_->getChildByTag(boost.propsID));
        CommonUtil::showToast(CommonUtil::GetTextValue(boost.overTextKey), kOverToastSeconds);
        if (boost.propsID == props::kAttackSpeedBoost) endSpeedEffect();
    }
}

void BuffBar::showSpeedEffect() const {
    // The sparks take over the slay aura's tag, so whatever held it is removed first;
    // endSpeedEffect later finds them by that tag.
    for (HeroArmature* hero : scene_.getHeroVector()) {
        for (const int tag : {HeroBase::kSlayAuraTag, HeroBase::kChargeAuraTag, HeroBase::kChargeGaugeTag}) {
            hero->removeChildByTag(tag);
        }
        addParticles(kSpeedParticles, *hero, {0, hero->getActorSize().height + 32}, 0, HeroBase::kSlayAuraTag);
    }
}

/// The sparks leave the hero and rise out of sight.
void BuffBar::endSpeedEffect() const {
    for (HeroArmature* hero : scene_.getHeroVector()) hero->removeChildByTag(HeroBase::kSlayAuraTag);

    const HeroArmature* hero = scene_.getHero();
    const Vec2 head = hero->getPosition() + Vec2(0, hero->getActorSize().height);
    auto* particles = addParticles(kSpeedParticles, *scene_.getEffectLayer(), head);
    if (!particles) return;
    // The particles' parent is what gets removed after the rise, and they go with it.
    const auto vanish = [batch = particles->getParent()] { batch->removeFromParent(); };
    particles->runAction(act::sequence(act::moveBy(1, {0, 480}), act::call(vanish)));
}

}  // namespace zeko
