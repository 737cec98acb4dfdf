/*
 * Keeps the hero's HP, MP and derived combat values, and lets potions and equipment training act
 * on them. Table values are scaled into maxima and combat values by upgradeResetAttr, and the
 * setters clamp the current points to those maxima, so maxima have to be set first. setHPValue is
 * also where a loss feeds the slay bar and endurance training and where reaching zero starts the
 * death. Potions take points from the stock, pass them to the setters, then train equipment, which
 * can level up and lead back to upgradeResetAttr.
 */
#include <algorithm>

#include "actors/HeroArmature.h"
#include "actors/HitEffects.h"
#include "actors/OverheadBar.h"
#include "actors/PassiveSkills.h"
#include "data/ActorDataTable.h"
#include "data/Saturating.h"
#include "data/UserPropsDataTable.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "fight/FightScene.h"

namespace zeko {
namespace {

constexpr float kSlayPerHurt = 2;
constexpr float kLowLifePercent = 30;
constexpr int kQuietLifeBarOpacity = 150;
constexpr int kHurtPerEnduranceLevel = 1800;

constexpr float kPotionCoolDown = 9;
constexpr float kPotionShareOfProficiency = 0.2f;
constexpr Vec2 kPotionFlightEnd{200, 540};  // the hero panel
constexpr float kPotionFlightTime = 0.6f;

int scaled(int value, float multiplier) {
    return saturatingInt(static_cast<float>(value) * multiplier);
}

// A whole of zero or less gives 0 rather than a division by zero; 45 of 150 gives 30. The result
// isn't capped at 100.
float percentage(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) * 100 : 0;
}

// With a maximum of 950 and 30 percent the limit is 285: 285 is low, 286 isn't, and 0 never
// counts. The product is taken in long long because a maximum of 100,000,000 times 30 no longer
// fits an int.
bool isRunningLow(int value, int maximum, int percent) {
    return value > 0 && value <= static_cast<long long>(maximum) * percent / 100;
}

}  // namespace

void HeroArmature::upgradeResetAttr(bool refill, float multiplier) {
    ActorDataTable& row = *getActorData();
    row.updateData();
    // The maxima come before the refill because setHPValue clamps against them: with an old
    // maximum of 1000, a refill to 1200 would stop at 1000.
    setTempHPValue(scaled(row.getHPValue(), multiplier));
    setTempMPValue(scaled(row.getMPValue(), multiplier));
    // A level-up must not bring back a hero who is dead or has no HP left, so the refill is
    // skipped for both.
    if (refill && !isIn(StatusDead) && HPValue_ > 0) {
        setHPValue(row.getHPValue());
        setMPValue(row.getMPValue());
    }
    resetChances(multiplier);
    setAttackValue(scaled(isMage() ? row.getSAttackValue() : row.getPAttackValue(), multiplier));
    setPDefenseValue(scaled(row.getPDefenseValue(), multiplier));
    setSDefenseValue(scaled(row.getSDefenseValue(), multiplier));
    setDamageResistancePercent(row.getDamageResistancePercent());
    setNegativeResistancePercent(row.getNegativeResistancePercent());
}

// The caps are compared with the unscaled table values, and the multiplier applies only to values
// that don't exceed them. Hit above its cap still gains 10 for each point of critical percent: 5
// points give the cap plus 50.
void HeroArmature::resetChances(float multiplier) {
    const ActorDataTable& row = *getActorData();
    setHitValue(row.getHitValue() > kHitCap ? kHitCap + 10 * row.getCritPercentValue()
                                            : row.getHitValue() * multiplier);
    setMissValue(row.getMissValue() > kMissCap ? kMissCap : row.getMissValue() * multiplier);
}

void HeroArmature::setHPValue(int hp) {
    // A body in its death flight keeps its HP; otherwise a late blow at 0 HP would start the death
    // again.
    if (isIn(StatusNone)) return;
    const int maximum = getTempHPValue();
    // In the tutorial a drop below half fills the bar up: of 1000 points, 499 becomes 1000 while
    // 500 stays.
    if (isInTutorial() && hp < maximum / 2) hp = maximum;
    hp = std::max(std::min(hp, maximum), 0);

    // Measured after clamping and before storing, so overkill isn't counted: a blow of 300 on 100
    // HP loses 100. A fatal blow still counts towards endurance below, but adds nothing to the
    // slay bar.
    const int lost = HPValue_ - hp;
    if (lost > 0 && hp > 0) {
        addSlayValue(kSlayPerHurt);
        setIsHurted(true);
    }
    storeHPValue(hp);
    if (LifeBar_) {
        const float percent = percentage(hp, getTempHPValue());
        LifeBar_->setPercent(percent);
        LifeBar_->setBarOpacity(percent < kLowLifePercent ? 255 : kQuietLifeBarOpacity);
    }
    if (lost > 0) countHurt(lost);
    getFightScene()->updateHeroMsgBox();

    if (hp > 0 || isIn(StatusDead)) return;
    // The new HP is already stored by now. During a knock-down setStatus refuses this, and
    // restAfterKnockDown asks for the death again once the hero has come to rest.
    setStatus(StatusDead);
    playVoice("DeadSound");
}

// At level 2 the total has to exceed 3600. It then restarts at 0, so any surplus is dropped. The
// mage's losses are added up too but never train this skill.
void HeroArmature::countHurt(int lost) {
    HurtHpValueCount_ += lost;
    const int level = isMage() ? 0 : skillLevel(kWarriorEnduranceSkill);
    if (level == 0 || HurtHpValueCount_ <= level * kHurtPerEnduranceLevel) return;
    HurtHpValueCount_ = 0;
    trainSkill(kWarriorEnduranceSkill);
}

void HeroArmature::setMPValue(int mp) {
    MPValue_ = std::max(std::min(mp, getTempMPValue()), 0);
    getFightScene()->updateHeroMsgBox();
    if (!isInTutorial()) getFightScene()->refreshSkillButtons(MPValue_);
}

// The points that a potion restores now, taken out of the stock; 0 when none can be drunk.
int HeroArmature::takePotion(int propsID, int missing, float coolDown, float unlimitedTime) const {
    if (isIn(StatusDead, StatusNone) || HPValue_ < 1 || missing <= 0 || coolDown > 0) return 0;
    // While unlimited use lasts, all missing points are restored without touching the stock,
    // though the cool-down above still applies.
    if (unlimitedTime > 0) return missing;
    // The stock is counted in points, not bottles: with 300 missing and 120 in stock, 120 are
    // restored and the stock is empty.
    const int points = std::min(missing, UserPropsDataTable::getStock(propsID));
    if (points <= 0) return 0;
    UserPropsDataTable::addStock(propsID, -points);
    return points;
}

void HeroArmature::usedHpDrug() {
    FightScene& scene = *getFightScene();
    const int points = takePotion(props::kHpPotion, getTempHPValue() - HPValue_, scene.getHpPropsCoolTimes(),
                                  scene.getHpPropsUseTime());
    // Nothing was taken from the stock, so no cool-down starts and nothing is trained.
    if (points == 0) return;
    setHPValue(HPValue_ + points);
    scene.setHeroUsedHPValue(scene.getHeroUsedHPValue() + points);
    scene.setHpPropsCoolTimes(kPotionCoolDown);
    showPotion(scene.getHpPropButton(), "particle/hpPropsUseRunParticle.plist", -10);
    trainWithPotion(UseHpDurgValue_, points, getTempHPValue());
}

void HeroArmature::usedMpDrug() {
    FightScene& scene = *getFightScene();
    const int points = takePotion(props::kMpPotion, getTempMPValue() - MPValue_, scene.getMpPropsCoolTimes(),
                                  scene.getMpPropsUseTime());
    if (points == 0) return;
    setMPValue(MPValue_ + points);
    scene.setHeroUsedMPValue(scene.getHeroUsedMPValue() + points);
    scene.setMpPropsCoolTimes(kPotionCoolDown);
    showPotion(scene.getMpPropButton(), "particle/mpPropsUseRunParticle.plist", 0);
    trainWithPotion(UseMpDurgValue_, points, getTempMPValue());
}

void HeroArmature::showPotion(const Node* button, const std::string& particle, float offsetX) {
    playOnce("ZEKO-ZhiLiao", *this, {getActorSize().width / 2 + offsetX, 0}, 999);
    if (!button) return;
    if (auto* trail = addParticles(particle, *getFightScene(), button->getWorldBox().center())) {
        // The trail sits inside the batch node that addParticles wraps around it. Removing the
        // parent takes both away; removing the trail alone would leave the batch in the scene.
        trail->runAction(act::sequence(act::moveTo(kPotionFlightTime, kPotionFlightEnd),
                                       act::call([trail] { trail->getParent()->removeFromParent(); })));
    }
}

// Each fifth of the maximum is worth one point, and the rest stays in the caller's counter. With a
// maximum of 1000, 150 already counted and 450 drunk make 600, which is three points. The share is
// fixed before the loop, even if a level-up inside it changes the maximum.
void HeroArmature::trainWithPotion(int& restored, int amount, int maximum) {
    const float share = static_cast<float>(maximum) * kPotionShareOfProficiency;
    restored += amount;
    while (static_cast<float>(restored) >= share) {
        // At least a point a round: a fifth of a maximum below 5 truncates to nothing, and the loop would never end.
        restored -= std::max(static_cast<int>(share), 1);
        checkAddEqProficiencyValue(eq_sort::kHead, 1);
    }
}

void HeroArmature::checkUsedDrug() {
    const int percent = getFightScene()->getAutoUseDrugPercent();
    // Both ends of the scale, 0 and 100, switch automatic drinking off. In between this runs on
    // each tick, and the cool-down in takePotion spaces the drinks.
    if (percent == 0 || percent == 100) return;
    if (isRunningLow(HPValue_, getTempHPValue(), percent)) usedHpDrug();
    if (isRunningLow(MPValue_, getTempMPValue(), percent)) usedMpDrug();
}

void HeroArmature::checkAddEqProficiencyValue(int eqSortID, int add) {
    for (const auto& piece : getActorData()->getEquipmentDataList()) {
        if (piece->getEqLevelID() != equipment::kGrowingGrade || piece->getEqSortID() != eqSortID) continue;
        piece->setNowProficiencyValue(piece->getNowProficiencyValue() + add);
        if (piece->getNowProficiencyValue() < piece->getNeedProficiencyValue()) continue;
        // A level-up starts again from 0, so points beyond the need are lost. The piece is updated
        // before the hero's values are worked out anew, without a refill.
        piece->setNowProficiencyValue(0);
        piece->setLevel(piece->getLevel() + 1);
        piece->updateData();
        upgradeResetAttr(false, 1);
    }
}

void HeroArmature::updateFightSceneMsg() {
    if (getActorSpine()) getActorSpine()->setColor(colors::kWhite);
    getFightScene()->updateHeroMsgBox();
    if (auto* bar = getFightScene()->getExpLoadingBar()) {
        bar->setPercent(percentage(getActorData()->getExpValue(), getActorData()->getUpgradeExpValue()));
    }
}

}  // namespace zeko
