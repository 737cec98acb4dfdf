/*
 * Drives the mage's showpiece in two steps: a storm once enough foes have gathered, then a series
 * of leaps that ends in a dive. The storm is scheduled whole in one go, as snow, random bolts and
 * aimed bolts on separate delays, and it plays on while the script moves to the leaps. After the
 * dive the step number matches no rule, so the script idles.
 */
#include "tutorial/MageScript.h"

#include "actors/HitEffects.h"
#include "app/CommonUtil.h"
#include "engine/particle/ParticleSystem.h"
#include "fight/FightScene.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "foes/EnemyArmature.h"
#include "tutorial/TeachHeroArmature.h"
#include "tutorial/TeachSkillArmature.h"

namespace zeko {
namespace {

enum Step { kStorm, kLeaps };

constexpr int kFoesWorthAStorm = 3;
constexpr int kStormTag = 20001;
constexpr float kCloudHeight = 680;
constexpr float kDarkSeconds = 5;
constexpr float kFirstStrikeDelay = 2.5f;
constexpr int kStrayStrikes = 9;
constexpr float kStrayInterval = 0.33f;
constexpr int kAimedStrikes = 8;

}  // namespace

void MageScript::watchStep(int step, float /*dt*/) {
    if (scene_.getIsUnLockHeroTwo()) return;
    TeachHeroArmature& mage = *scene_.getTeachHero();
    // This rule is still checked during the second before the next step. Leaving the waiting
    // status is what keeps the storm from being called again in that time.
    if (step == kStorm && scene_.getEnemyCount() >= kFoesWorthAStorm && mage.isIn(ActorBase::StatusWaiting)) {
        mage.setStatus(ActorBase::StatusSkillShow);
        callStorm();
        updateTeach(1, Controls::Release);
    } else if (step == kLeaps && leapAndDive()) {
        updateTeach(0, Controls::Release);
    }
}

void MageScript::callStorm() {
    const float mapWidth = scene_.getMapLayer()->getMapSize().width;
    const RefPtr<ParticleSystem> snow =
        addParticles("particle/heroSkill_15.plist", scene_, {mapWidth / 2, kCloudHeight}, 0, kStormTag);
    if (snow) {
        snow->setPosVar({mapWidth, 0});
        snow->setPositionType(ParticleSystem::PositionType::Grouped);
        // The snow stops with the last stray bolt, at 2.5 + 0.33 * 8 = 5.14 seconds. Aimed bolts
        // go on until 9.5 seconds. The captured reference keeps the particle system alive until
        // then.
        after(kFirstStrikeDelay + kStrayInterval * (kStrayStrikes - 1), [snow] { snow->stopSystem(); });
    }
    for (int i = 0; i < kStrayStrikes; ++i) {
        after(kFirstStrikeDelay + kStrayInterval * static_cast<float>(i), [this] { strikeSomewhere(); });
    }
    for (int i = 0; i < kAimedStrikes; ++i) {
        after(kFirstStrikeDelay + static_cast<float>(i), [this] { strikeSomeFoe(); });
    }
    scene_.darkenMap(kDarkSeconds);
}

void MageScript::strike(Vec2 point) {
    scene_.getEffectLayer()->addChild(
        TeachSkillArmature::createSkill(&scene_, TeachSkillArmature::SkillType::Bolt, kFacingLeft, 0, 0, point));
}

void MageScript::strikeSomewhere() {
    constexpr float kMargin = 200;
    const Size screen = CommonUtil::getVisibleSize();
    const int x = CommonUtil::getRand(0, static_cast<int>(screen.width - kMargin));
    const int y = CommonUtil::getRand(0, static_cast<int>(screen.height - kMargin));
    // Turns a screen point into a map point. With the camera offset at -500, screen x 300 becomes
    // map x 800.
    strike(Vec2(x, y) - scene_.getOffsetPoint());
}

void MageScript::strikeSomeFoe() {
    // Foes are looked up when the bolt falls, not when the storm is called, so there may be none
    // left to draw from.
    if (scene_.isNotEnemy()) return;
    const auto foes = scene_.findActors<EnemyArmature>();
    strike(foes[CommonUtil::getRand(0, static_cast<int>(foes.size()) - 1)]->getPosition());
}

}  // namespace zeko
