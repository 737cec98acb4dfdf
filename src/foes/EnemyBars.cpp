#include "foes/EnemyBars.h"

#include "actors/OverheadBar.h"
#include "engine/action/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace zeko {
namespace {

constexpr float kHeadroom = 56;
constexpr float kNameScale = 11.f / 13;
// Without it a white name is lost against a bright sky.
constexpr Color4 kNameShadow{40, 20, 20, 255};
constexpr Vec2 kNameShadowOffset{1.5f, -1.5f};
constexpr float kLifeBarShowTime = 5;
constexpr float kLifeBarFadeTime = 1;
constexpr uint8_t kOpaque = 255;
constexpr Vec2 kChargePosition{0, -20};
constexpr float kChargeFadeTime = 0.5f;

}  // namespace

EnemyBars::EnemyBars(Node& enemy, const std::string& name, Color3 nameColor, float bodyHeight)
    : lifeBar_(OverheadBar::addTo(*this, bodyHeight + kHeadroom)),
      NameTextBMFont_(ui::TextBMFont::create(name, "fonts/zekoNormalText.fnt")),
      chargeGauge_(Node::create()),
      chargeBar_(ui::LoadingBar::create("ui/imgComboBarFg.png", 0)),
      lifeBarShowTime_(kLifeBarShowTime) {
    lifeBar_->setCascadeOpacityEnabled(true);

    NameTextBMFont_->setScale(kNameScale);
    NameTextBMFont_->setColor(nameColor);
    NameTextBMFont_->getRenderer()->setShadow(kNameShadow, kNameShadowOffset);
    NameTextBMFont_->setAnchorPoint({0.5f, 0});
    NameTextBMFont_->setPosition(lifeBar_->getPosition() + Vec2(0, lifeBar_->getBarHeight()));
    addChild(NameTextBMFont_, lifeBar_->getLocalZOrder());
    fadeLifeBar();

    chargeGauge_->addChild(ui::ImageView::create("ui/imgComboBarBg.png"));
    chargeGauge_->addChild(chargeBar_);
    chargeGauge_->setCascadeOpacityEnabled(true);
    chargeGauge_->setPosition(kChargePosition);
    chargeGauge_->setScale(0.75f, 0.8f);
    chargeGauge_->setVisible(false);
    enemy.addChild(chargeGauge_);
}

void EnemyBars::showLife(float percent) {
    setLife(percent);
    lifeBarShowTime_ = kLifeBarShowTime;
    // A bar still at full opacity is left alone, even when its fade was started this very tick.
    if (lifeBar_->getOpacity() == kOpaque) return;
    lifeBar_->stopAllActions();
    lifeBar_->setOpacity(kOpaque);
    NameTextBMFont_->stopAllActions();
    NameTextBMFont_->setPosition(lifeBar_->getPosition() + Vec2(0, lifeBar_->getBarHeight()));
}

void EnemyBars::setLife(float percent) {
    lifeBar_->setPercent(percent);
}

// The bar fades on the tick that takes its time below zero. A count that lands on zero exactly would leave it up until
// the life next changes, but the fight's fixed tick steps past zero.
void EnemyBars::tick(float dt) {
    if (lifeBarShowTime_ <= 0) return;
    lifeBarShowTime_ -= dt;
    if (lifeBarShowTime_ < 0) fadeLifeBar();
}

void EnemyBars::fadeLifeBar() {
    lifeBar_->runAction(act::fadeOut(kLifeBarFadeTime));
    NameTextBMFont_->runAction(act::moveTo(kLifeBarFadeTime, lifeBar_->getPosition()));
}

void EnemyBars::startCharge() {
    setCharge(0);
    chargeGauge_->stopAllActions();
    chargeGauge_->setVisible(true);
    chargeGauge_->setOpacity(0);
    chargeGauge_->runAction(act::fadeIn(kChargeFadeTime));
}

void EnemyBars::hideCharge() {
    chargeGauge_->setVisible(false);
}

float EnemyBars::getCharge() const {
    return chargeBar_->getPercent();
}

void EnemyBars::setCharge(float percent) {
    chargeBar_->setPercent(percent);
}

}  // namespace zeko
