/*
 * Runs a paid skill from the click to the end of its cool-down. An accepted click takes the
 * ingots, locks the button, starts the clock and strikes. From then on coolDown lowers the clock
 * and the sweep together and unlocks the button at zero.
 */
#include "fight/ClearSkill.h"

#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "data/UserDataTable.h"
#include "effects/ClearEnemySkillArmature.h"
#include "fight/CoolDownSweep.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

constexpr int kIngotPrice = 10;
constexpr int kFewestEnemies = 3;
constexpr float kCoolSeconds = 10;
constexpr float kStunSeconds = 5;
constexpr float kStrikeSpacing = 0.1f;
constexpr float kSweepSide = 80;

}  // namespace

ClearSkill::ClearSkill(FightScene& scene, ui::Button* button)
    : scene_(scene), button_(button), sweep_(addCoolDownSweep(button, "ui/imgClearSkillCoolTimeBg.png", kSweepSide)) {
    button_->onClick([this] { onClick(); });
}

void ClearSkill::onClick() {
    playEffect(sounds::kButton);
    auto* player = UserDataTable::player();
    // Showing the HUD again makes the button touchable while it may still be cooling.
    if (player->getIngotValue() < kIngotPrice || isCooling()) return scene_.offerIngots("ingotNotEnoughToUseCS");
    if (scene_.getEnemyCount() < kFewestEnemies) return CommonUtil::showToast("当前妖怪数不足3，无法使用特殊技能！");

    // Both refusals return above this point, so a refused click costs nothing.
    player->addIngots(-kIngotPrice);
    button_->setTouchEnabled(false);
    coolTime_ = kCoolSeconds;
    strikeEveryFoe();
}

void ClearSkill::strikeEveryFoe() {
    // Counts only the foes struck, so the dead leave no gaps: the first three get 0, 0.1 and 0.2.
    int strikes = 0;
    for (ActorBase* foe : scene_.findActors<ActorBase>()) {
        if (!foe->isFoe() || foe->getHPValue() <= 0) continue;
        foe->addXuanYunBuff(kStunSeconds);
        const Vec2 heart = foe->getPosition() + Vec2(0, foe->getActorSize().height / 2);
        scene_.getEffectLayer()->addChild(
            ClearEnemySkillArmature::createSkill(&scene_, foe, heart, strikes++ * kStrikeSpacing));
    }
}

// With 7.5 of 10 seconds left the sweep stands at 75 percent.
void ClearSkill::coolDown(float dt) {
    coolTime_ -= dt;
    sweep_->setPercentage(coolTime_ / kCoolSeconds * 100);
    if (!isCooling()) button_->setTouchEnabled(true);
}

}  // namespace zeko
