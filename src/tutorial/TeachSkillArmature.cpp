/*
 * Creates one strike of a scripted skill, moves it and lets it hurt the scripted hero's targets.
 * The type decides its looks, its size and its motion: a wave may travel sideways, a blast falls,
 * a bolt does neither. Hits are tested at the animation's attack events and, for a travelling
 * strike, on its ticks too; both ways end in checkAttack().
 */
#include "tutorial/TeachSkillArmature.h"

#include "actors/DamageRules.h"
#include "app/MusicManager.h"
#include "fight/FightScene.h"
#include "tutorial/TeachHeroArmature.h"

namespace zeko {
namespace {

using SkillType = TeachSkillArmature::SkillType;

// A null castSound means that the skill is cast in silence, so it must be tested before playing.
struct Looks {
    const char* armature;
    const char* castSound;
    const char* hitEffect;
};

const Looks& looksOf(SkillType type) {
    static constexpr Looks kWave{"ZEKO-HeroSkill_01", "audio/skill_01.mp3", "0028"};
    static constexpr Looks kBlast{"ZEKO-HeroSkill_03", "audio/skill_03.mp3", "0031"};
    static constexpr Looks kBolt{"ZEKO-HeroSkill_15", nullptr, "0003"};
    switch (type) {
        case SkillType::Blast: return kBlast;
        case SkillType::Bolt: return kBolt;
        case SkillType::Wave: break;
    }
    return kWave;
}

constexpr int kDamage = 999;
constexpr float kHitChance = 9999;
constexpr Size kWaveSize{595, 175};
constexpr float kSlideSpeed = 200;
constexpr int kTossSpeed = 72;

}  // namespace

TeachSkillArmature* TeachSkillArmature::createSkill(FightScene* scene, SkillType type, int dir, int pointTypeX,
                                                    int pointTypeY, Vec2 heroPoint) {
    auto* skill = make<TeachSkillArmature>();
    skill->setFightScene(scene);
    skill->SkillType_ = type;
    skill->setHurtType(kSpecial);
    skill->setAttackValue(kDamage);
    skill->setHitValue(kHitChance);
    skill->initActorArmature(looksOf(type).armature);
    // The other types take their size from the armature, which therefore has to be loaded before
    // this line. The wave has a box of its own.
    skill->setActorSize(type == SkillType::Wave ? kWaveSize : skill->getContentSize());
    if (type == SkillType::Wave) skill->setCollisionAnchorPoint({0, 0});
    skill->launch(dir, pointTypeX, pointTypeY, heroPoint);
    return skill;
}

void TeachSkillArmature::onAttackEvent(bool isFirstOfPass) {
    // One pass of the animation can hold several attack events. The sound plays at the first,
    // while the hit test below runs at them all.
    if (const char* sound = looksOf(SkillType_).castSound; sound && isFirstOfPass) playEffect(sound);
    if (SkillType_ == SkillType::Blast) doVerticalVibratingScreen(10.5f, 2);
    checkAttack();
}

void TeachSkillArmature::checkStatus(float dt) {
    if (isIn(StatusDead)) return;
    if (isIn(StatusReset)) settle(SkillType_ != SkillType::Wave);
    // At 200 a second, a tick of 0.1 seconds moves it by 20 in the direction it faces.
    if (isTravelling_) setPositionX(getPositionX() + signOf(getDir()) * kSlideSpeed * dt);
    if (SkillType_ == SkillType::Blast) fall(dt);
    if (isTravelling_) checkAttack();
}

void TeachSkillArmature::checkAttack() {
    bool connected = false;
    for (ActorBase* foe : findScriptedTargets(*getFightScene())) {
        if (!reaches(*foe)) continue;
        foe->showHurtLife({.attacker = this,
                           .dir = getDir(),
                           .numberStyle = NumberStyle::Enemy,
                           .attack = getAttackValue(),
                           .hitEffect = looksOf(SkillType_).hitEffect,
                           .fixed = true});
        // This object has a name so that it lives to the end of the loop body and is still in
        // force during setBlow(). A temporary would be gone before that call.
        const ArmourBreak armourBreak(*foe);
        foe->setBlow(getDir(), 0, kTossSpeed);
        connected = true;
    }
    if (!connected) return;
    // The combo grows by one per test with a hit, not by one per foe.
    getFightScene()->AddCombo();
    if (SkillType_ != SkillType::Wave) return;
    playEffect("audio/skill_00.mp3");
    doScaleMapScreen(1.025f, 2);
}

}  // namespace zeko
