/*
 * Builds a foe from its data row and keeps its picture in step with its direction and life.
 * createEnemy runs in a fixed order: figures first, then the body, whose size the bars need, then
 * the listeners and the first status. The figures pass through elite strength, the late-game
 * changes, the easing after losses and last the caps. body_ stands for whichever kind of skeleton
 * was loaded, so setDir need not tell them apart.
 */
#include "foes/EnemyArmature.h"

#include <algorithm>
#include <cmath>

#include "actors/DamageRules.h"
#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "data/UserDataTable.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "fight/FightScene.h"
#include "fight/WaveSpawner.h"
#include "foes/EnemyBars.h"

namespace zeko {
namespace {

constexpr float kShadowScale = 0.75f;
constexpr int kBaseZOrder = 9997;
constexpr int kFirstEnteringZOrder = 1;
constexpr int kEliteBodyZOrder = 2;
constexpr int kBarsZOrder = 3;

constexpr double kEliteStrength = 1.8;
constexpr float kEliteScale = 1.2f;
constexpr double kPhysicalAttackDivisor = 1.5;
// Once the player has come further than this, enemies have twice the HP and their spells half the force.
constexpr int kLastEasyStage = 15;

// On the early stages, every fifth loss weakens the enemies of the next try by another twentieth.
constexpr int kLastEasedStage = 14;
constexpr int kLossesPerEasing = 5;
constexpr int kEasingSteps = 20;
constexpr int kLeastEasedHP = 200;

// Raises the row in place, so what initEnemyData reads from it afterwards is already the elite
// figure: 1000 HP become 1800. Speed and MP stay.
void makeElite(EnemyDataTable& row) {
    const auto raised = [](int value) { return saturatingInt(value * kEliteStrength); };
    row.setHPValue(raised(row.getHPValue()));
    row.setPAttackValue(raised(row.getPAttackValue()));
    row.setSAttackValue(raised(row.getSAttackValue()));
    row.setPDefenseValue(raised(row.getPDefenseValue()));
    row.setSDefenseValue(raised(row.getSDefenseValue()));
    row.setHitValue(static_cast<float>(row.getHitValue() * kEliteStrength));
    row.setMissValue(static_cast<float>(row.getMissValue() * kEliteStrength));
}

}  // namespace

EnemyArmature* EnemyArmature::createEnemy(FightScene* scene, int enemyID, int level, Vec2 position, bool isBoss,
                                          bool isForced) {
    EnemyDataTable* row = EnemyDataTable::getEnemyDataByLevel(enemyID, level);
    if (!row) {
        logError("There is no enemy {}", enemyID);
        return nullptr;
    }

    auto* enemy = make<EnemyArmature>();
    enemy->EnemyData_ = row;
    enemy->setActorType(enemyID);
    enemy->setFightScene(scene);
    enemy->addButtonShadow({}, kShadowScale);
    enemy->setIsBoss(isBoss);
    enemy->setIsForcedStatus(isForced);
    // Needs the scene and the elite flag set above: easing reads the loss count from the one, and
    // makeElite depends on the other.
    enemy->initEnemyData();
    enemy->initBody();
    // Placed while its body is still anchored at its middle: the anchor at its feet comes with its first move.
    enemy->setPosition(position);
    // Until it first moves, an enemy that is still coming in is drawn under everyone already on the map.
    enemy->setLocalZOrder(kFirstEnteringZOrder + CommonUtil::getRand(0, 1));
    enemy->initOverlays();
    enemy->initEventListener();
    enemy->setStatus(StatusReset);
    enemy->setCollisionAnchorPoint({0.5f, 0});
    enemy->setDir(CommonUtil::getRand(kFacingLeft, kFacingRight));
    enemy->setBulletName("");
    enemy->setBaseZOrder(kBaseZOrder + CommonUtil::getRand(0, 1));
    return enemy;
}

ui::TextBMFont* EnemyArmature::getNameTextBMFont() const {
    return bars_->getNameTextBMFont();
}

bool EnemyArmature::isSpecial() const {
    return getActorType() >= WaveSpawner::kFirstMainEnemy;
}

void EnemyArmature::initEnemyData() {
    EnemyDataTable& row = *EnemyData_;
    if (IsBoss_) makeElite(row);
    const bool isLateGame = UserDataTable::player()->getStageID() > kLastEasyStage;

    // The maximum goes in first, because setHPValue cuts life down to it.
    setTempHPValue(isLateGame ? saturatingAdd(row.getHPValue(), row.getHPValue()) : row.getHPValue());
    setHPValue(getTempHPValue());
    setMPValue(row.getMPValue());
    setTempMPValue(row.getMPValue());
    setMoveSpanValue(static_cast<float>(row.getMoveSpeedValue()));
    startCoolDown();
    setHitValue(row.getHitValue());
    setMissValue(row.getMissValue());
    setHurtType(row.getHurtType());
    // A physical attack of 300 becomes 200 at any stage. A spell attack of 300 stays 300 until the
    // player is past stage 15, then becomes 150.
    setAttackValue(row.getHurtType() == kPhysical ? static_cast<int>(row.getPAttackValue() / kPhysicalAttackDivisor)
                                                  : row.getSAttackValue() / (isLateGame ? 2 : 1));
    setPDefenseValue(row.getPDefenseValue());
    setSDefenseValue(row.getSDefenseValue());
    setSpecialEffectsType(row.getSpecialEffectsType());
    setSpecialEffectsProbability(row.getSpecialEffectsProbability());

    easeAfterLosses();
    // Capped last, so that neither the elite factor nor easing can leave hit or miss above the
    // hero's limits.
    setHitValue(std::min(getHitValue(), HeroArmature::kHitCap));
    setMissValue(std::min(getMissValue(), HeroArmature::kMissCap));
}

void EnemyArmature::easeAfterLosses() {
    const int losses = getFightScene()->getLoseCount();
    // Works at multiples of 5: 5 losses leave 19/20 of the strength, 45 leave 11/20, while 7
    // change nothing.
    if (getFightScene()->getStageID() > kLastEasedStage || losses < 1 || losses % kLossesPerEasing != 0) return;
    const int stepsLeft = kEasingSteps - losses / kLossesPerEasing;
    // From 50 losses on, 10 steps or fewer would be left, and the enemy keeps its full strength.
    if (stepsLeft <= kEasingSteps / 2) return;

    const auto eased = [stepsLeft](double value) {
        // Fractions are cut off, but 1 is the least: at 19 steps 10 becomes 9 and 1 stays 1.
        return std::max(static_cast<int>(value * stepsLeft / kEasingSteps), 1);
    };
    // The maximum is not eased and still caps the result: 150 HP at 19 steps give 142, are lifted
    // to 200 and end at 150.
    setHPValue(std::max(eased(getHPValue()), kLeastEasedHP));
    setAttackValue(eased(getAttackValue()));
    setPDefenseValue(eased(getPDefenseValue()));
    setSDefenseValue(eased(getSDefenseValue()));
    setHitValue(static_cast<float>(eased(getHitValue())));
    setMissValue(static_cast<float>(eased(getMissValue())));
}

void EnemyArmature::initBody() {
    const EnemyDataTable& row = *EnemyData_;
    if (row.getArmatureType() == 0) {
        initActorArmature(row.getArmatureName());
        body_ = getActorArmature();
    } else {
        initActorSpine(row.getArmatureName(), "", "running", true);
        body_ = getActorSpine();
    }
    if (IsBoss_) {
        body_->setLocalZOrder(kEliteBodyZOrder);
        body_->setScale(kEliteScale);
    }
    // The size grows with the picture: 100 high becomes 120 for an elite, and initOverlays hands
    // that height to the bars.
    setActorSize(row.getActorSize() * (IsBoss_ ? kEliteScale : 1));
}

void EnemyArmature::initOverlays() {
    const EnemyDataTable& row = *EnemyData_;
    extraCollisionWidth_ = static_cast<float>(5 * CommonUtil::getRand(0, 20));

    std::string name = fmt::format("Lv {} .{}", row.getLevel(), row.getName());
    if (IsBoss_) name += CommonUtil::GetTextValue("eliteEnemyNameTip");
    bars_ = make<EnemyBars>(*this, name, IsBoss_ ? colors::kRed : colors::kWhite, getActorSize().height);
    addChild(bars_, kBarsZOrder);

    enterEffect_ = Armature::create("EnemyEnter");
    enterEffect_->setPosition({0, enterEffect_->getContentSize().height / 2});
    addChild(enterEffect_);
}

void EnemyArmature::setDir(int dir) {
    Dir_ = dir;
    const bool isDrawnFacingLeft = EnemyData_->getInitDir() == kFacingLeft;
    // The absolute value drops the sign of the last turn and keeps the size, so an elite stays at
    // 1.2 however often it turns. A picture drawn facing left is shown as drawn when dir is left,
    // and mirrored when it is right.
    body_->setScaleX(signOf(isDrawnFacingLeft ? opposite(dir) : dir) * std::abs(body_->getScaleX()));
}

void EnemyArmature::setHPValue(int hp) {
    storeHPValue(std::min(hp, getTempHPValue()));
    // Null while initEnemyData sets the first life, since initOverlays makes the bars later.
    if (bars_) bars_->showLife(getLifePercent());
}

float EnemyArmature::getLifePercent() const {
    // Divided as floats: 50 of 200 gives 25, where integers would give 0.
    return static_cast<float>(getHPValue()) / static_cast<float>(getTempHPValue()) * 100;
}

}  // namespace zeko
