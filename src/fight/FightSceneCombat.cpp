/*
 * Keeps the combo, launches the hero's skills and handles gold and pickups. AddCombo raises the
 * count and the power with each hit, while updateCombo drains the power and ends the combo once it
 * drops below zero. dropGold puts coins into the actor layer one by one, and checkWinDropGoods
 * sends pickups to the hero when the fight is over.
 */
#include "actors/HeroArmature.h"
#include "data/ActorSkillDataTable.h"
#include "effects/DropGoodsArmature.h"
#include "effects/SkillArmature.h"
#include "engine/action/Actions.h"
#include "fight/ComboDisplay.h"
#include "fight/FightRules.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

constexpr float kFullComboPower = 100;
constexpr float kComboPowerPerHit = 4;
// A full bar lasts 12.5 seconds without a hit. A later hit wins back half a second: 84 becomes 88,
// but 98 stops at 100.
constexpr float kComboDecayPerSecond = 8;
constexpr float kCoinSpacing = 0.05f;

}  // namespace

void FightScene::AddCombo() {
    ++ComboNum_;
    ComboPower_ = ComboNum_ == 1 ? kFullComboPower : std::min(ComboPower_ + kComboPowerPerHit, kFullComboPower);
    if (GameMode_ != GameModeTeach) comboDisplay_->showHit(ComboNum_, ComboPower_);

    if (!Hero_ || Hero_->getHPValue() <= 0) return;
    Hero_->addSlayValue(1);
    Hero_->setMaxComboValue(std::max(Hero_->getMaxComboValue(), ComboNum_));
}

void FightScene::updateCombo(float dt) {
    if (ComboNum_ <= 0) return;
    ComboPower_ -= kComboDecayPerSecond * dt;
    if (ComboPower_ >= 0) return comboDisplay_->showPower(ComboPower_);
    ComboPower_ = kFullComboPower;
    ComboNum_ = 0;
    comboDisplay_->hide();
}

void FightScene::AddSkill(int facing, float delay, ActorSkillDataTable* skill, int pointTypeX, int pointTypeY,
                          float hurtPercent) {
    // The x is fixed at the call, while Hero_ and his height are read when the delay ends. RefPtr
    // holds the skill until then.
    const float castX = Hero_->getPositionX();
    runAction(act::after(delay, [=, this, skill = RefPtr(skill)] {
        const Vec2 origin(castX, Hero_->getPositionY());
        effectLayer_->addChild(
            SkillArmature::createSkill(this, Hero_, skill, facing, pointTypeX, pointTypeY, origin, hurtPercent));
    }));
}

void FightScene::dropGold(int gold, Vec2 position) {
    float delay = 0;
    for (const fight::Coin coin : fight::splitIntoCoins(gold)) {
        getActorLayer()->runAction(act::after(delay, [=, this] {
            getActorLayer()->addChild(DropGoodsArmature::createDropGoods(this, coin.goodsType, position, coin.value));
        }));
        delay += kCoinSpacing;
    }
}

bool FightScene::checkWinDropGoods() {
    // A call that sends a pickup off still returns false, so callers must ask again until a pass
    // finds none able to fly.
    bool isAllCollected = true;
    for (DropActorBase* pickup : findActors<DropActorBase>()) {
        if (!pickup->canFlyToHero()) continue;
        isAllCollected = false;
        // For a pickup, dying means flying to the hero.
        pickup->setStatus(ActorBase::StatusDead);
    }
    return isAllCollected;
}

}  // namespace zeko
