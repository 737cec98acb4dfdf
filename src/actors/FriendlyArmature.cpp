/*
 * Adds to the common hit rules what the player's side suffers from enemies: special effects,
 * knocks and map pulses. showHurtLife adjusts the hit, hands it to ActorBase, and goes on to
 * effects and reaction only if the actor was hit and lived. The attacker's kind decides which
 * effect it carries, and the victim's resistance how likely it is. The file also sets up the
 * shared body and the warning mark.
 */
#include "actors/FriendlyArmature.h"

#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "data/ItemIds.h"
#include "engine/action/Actions.h"
#include "engine/ui/ImageView.h"
#include "fight/FightScene.h"
#include "tutorial/TutorialStep.h"

namespace zeko {
namespace {

// The values are the numbers of the tips that announce them.
enum class SpecialEffect {
    None = -1,
    QuickerAttack = 0,
    Poison = 1,
    SpeedUp = 3,
    Slow = 4,
    Entangle = 5,
    Drain = 9,
    DoubleStrike = 10,
    Weakness = 14,
};

// Attackers that are not enemies have no effect, whatever their type number. Several types may
// share one effect, so a new enemy type needs a case here to have any.
SpecialEffect specialEffectOf(const ActorBase& attacker) {
    if (!attacker.isEnemy()) return SpecialEffect::None;
    switch (attacker.getActorType()) {
        case 0:
        case 101: return SpecialEffect::QuickerAttack;
        case 1:
        case 100:
        case 103: return SpecialEffect::Poison;
        case 3: return SpecialEffect::SpeedUp;
        case 4:
        case 102: return SpecialEffect::Slow;
        case 5: return SpecialEffect::Entangle;
        case 9: return SpecialEffect::Drain;
        case 10: return SpecialEffect::DoubleStrike;
        case 14:
        case 104: return SpecialEffect::Weakness;
        default: return SpecialEffect::None;
    }
}

constexpr float kEffectSeconds = 5;
constexpr float kWeaknessSeconds = 10;
constexpr int kHitsPerKnockDown = 10;
constexpr int kKnockSpeedX = 160;
constexpr int kKnockSpeedY = 240;

}  // namespace

void FriendlyArmature::initBody(FightScene* scene, int actorType, Size size) {
    setFightScene(scene);
    setActorType(actorType);
    setActorSize(size);
    setCollisionAnchorPoint({0.5f, 0});
    setBaseZOrder(kBaseZOrder);
    addButtonShadow();
}

bool FriendlyArmature::showHurtLife(Hit hit) {
    if (HPValue_ <= 0) return false;
    // Played before the dodge is rolled, so a hit that misses is heard as well.
    if (isHero() || getKind() == ActorKind::TeachHero) {
        playEffect(getActorType() == kHeroTwo ? "audio/heroTwoByAttackSound.mp3" : "audio/heroOneByAttackSound.mp3");
    }

    // Without an attacker the chance is 0, and the tests of chance below keep the null pointer
    // from being read.
    const int chance = hit.attacker ? specialEffectChance(*hit.attacker) : 0;
    if (chance > 0 && specialEffectOf(*hit.attacker) == SpecialEffect::DoubleStrike) {
        // Must come before the call to ActorBase, which works out the damage from hit.attack. The
        // hit is a copy, so the caller's stays as it was.
        hit.attack *= 2;
        addSpecialHurtTip(this, static_cast<int>(SpecialEffect::DoubleStrike));
    }

    if (!ActorBase::showHurtLife(hit)) return false;
    // A chance of 20 succeeds on draws 1 to 20 of 100.
    if (chance > 0 && CommonUtil::getRand(1, 100) <= chance) sufferSpecialEffect(*hit.attacker, hit.attack);
    reactToHit(hit.dir);
    return true;
}

// Resistance is taken off in whole points: a probability of 30 against a resistance of 10 leaves
// 20. The result can be 0 or less, which means no effect.
int FriendlyArmature::specialEffectChance(const ActorBase& attacker) const {
    switch (attacker.getSpecialEffectsType()) {
        case 0: return attacker.getSpecialEffectsProbability() - DamageResistancePercent_;
        case 1: return attacker.getSpecialEffectsProbability() - NegativeResistancePercent_;
        default: return 0;
    }
}

void FriendlyArmature::sufferSpecialEffect(ActorBase& enemy, int attack) {
    const SpecialEffect effect = specialEffectOf(enemy);
    // The tip appears over the actor named here: the victim, unless the effect strengthens the
    // enemy itself.
    ActorBase* affected = this;
    switch (effect) {
        case SpecialEffect::None: return;
        case SpecialEffect::QuickerAttack:
            // Halved anew each time the effect strikes: 800 becomes 400, then 200.
            enemy.setAttackSpeedValue(enemy.getAttackSpeedValue() / 2);
            affected = &enemy;
            break;
        case SpecialEffect::SpeedUp:
            enemy.addUpMoveBuff(kEffectSeconds);
            affected = &enemy;
            break;
        case SpecialEffect::Poison: addFuShiBuff(kEffectSeconds); break;
        case SpecialEffect::Slow: addDownMoveBuff(kEffectSeconds); break;
        case SpecialEffect::Entangle: addChanRaoBuff(kEffectSeconds); break;
        case SpecialEffect::Weakness: addShuaiRuoBuff(kWeaknessSeconds); break;
        // Heals by half the attack that was sent, not by the life actually lost: an attack of 80
        // gives 40.
        case SpecialEffect::Drain: enemy.setHPValue(enemy.getHPValue() + attack / 2); break;
        case SpecialEffect::DoubleStrike: break;  // already dealt
    }
    addSpecialHurtTip(affected, static_cast<int>(effect));
}

void FriendlyArmature::reactToHit(int dir) {
    // In any other status, such as a fall already under way, the actor finishes what it is doing.
    if (!isIn(StatusWaiting, StatusRunning, StatusByAttack, StatusBlow, StatusJump, StatusLand)) return;
    if (getFightScene()->getGameMode() == GameModeTeach) {
        // Until the boss rages, tutorial hits only pulse the map; from then on each one throws the
        // actor back.
        if (getFightScene()->getTeachID() < tutorial::kBossRages) {
            doScaleMapScreen(1.01f, 2);
        } else {
            setBlow(dir, kKnockSpeedX, kKnockSpeedY);
        }
    } else if (LandedHitCount_ % kHitsPerKnockDown == 0) {
        // Falls on the 10th, 20th, 30th hit survived. ActorBase has already counted the present
        // hit, so the count is at least 1 here and a first hit cannot match.
        setFallDown(opposite(dir), kKnockSpeedX, kKnockSpeedY, 2, 3);
    } else {
        doScaleMapScreen(1.025f, 2);
    }
}

void FriendlyArmature::showWarnTip() {
    constexpr float kScale = 0.8f;
    auto* tip = ui::ImageView::create("ui/imgUI_findEnemyWarnTip.png");
    tip->setName("imgWarnTip");
    tip->setAnchorPoint({0.5f, 0});
    tip->setScale(kScale);
    tip->setPosition({0, 160});
    addChild(tip);
    // Eight pulses of 0.3 seconds, between scales 0.8 and 0.6; after 2.4 seconds the mark removes
    // itself.
    tip->runAction(
        act::sequence(act::repeat(act::sequence(act::scaleTo(0.15f, kScale * 0.75f), act::scaleTo(0.15f, kScale)), 8),
                      act::removeSelf()));
}

}  // namespace zeko
