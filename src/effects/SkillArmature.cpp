/*
 * Builds one strike of a hero's skill from a row of constants and runs it until it leaves the
 * layer. createSkill finds the row by hero and skill number, and traits_ points to it from then
 * on. Attack events of the animation and, while the strike travels, its ticks both lead to
 * checkAttack. That method either strikes the foes in reach or, for an exploding skill still in
 * flight, goes through explodeAt, which stops the flight and checks again with a larger area.
 */
#include "effects/SkillArmature.h"

#include <algorithm>
#include <optional>

#include "actors/DamageRules.h"
#include "actors/HeroArmature.h"
#include "app/MusicManager.h"
#include "data/ActorDataTable.h"
#include "data/ActorSkillDataTable.h"
#include "engine/action/Actions.h"
#include "fight/FightScene.h"

namespace zeko {

// Everything that sets one skill's strikes apart from another's.
struct SkillArmature::Traits {
    enum class Jolt { None, Pulse, Shake };

    int heroID;
    int skillID;
    // Attack is attackPerLevel * level + baseAttack plus the caster's own attack value. Hero one's
    // skill 1 at level 5 gives 8 * 5 + 72 = 112 before the caster's share.
    int attackPerLevel;
    int baseAttack;
    const char* hitEffect;
    const char* castSound = nullptr;  // on the first "attack" event of each pass of the animation
    Jolt jolt = Jolt::None;           // on every "attack" event
    const char* impactSound = nullptr;
    bool pulsesOnImpact = false;
    // Empty for a skill without a debuff; debuffSeconds is then not read.
    std::optional<Buff> debuff = {};
    float debuffSeconds = 0;
    // In points a second; used only while isTravelling_ is set, so a standing strike keeps the
    // default without effect.
    float speed = 200;  // while travelling
    Vec2 anchor = {0.5f, 0};
    // A positive value adds a second way to end: the strike leaves when the time is up or when its
    // animation completes, whichever comes first.
    float lifetime = 0;  // 0: as long as its animation
    bool groundedFoesOnly = false;
    bool explodes = false;  // flies, also off the map, until it touches a foe
};

namespace {

using Jolt = SkillArmature::Traits::Jolt;

// clang-format off
constexpr SkillArmature::Traits kSkills[] = {
    {.heroID = kHeroOne, .skillID = 1, .attackPerLevel = 8, .baseAttack = 72, .hitEffect = "0003",
     .castSound = "audio/skill_00.mp3", .jolt = Jolt::Pulse, .debuff = Buff::Stun, .debuffSeconds = 2},
    {.heroID = kHeroOne, .skillID = 3, .attackPerLevel = 10, .baseAttack = 500, .hitEffect = "0003",
     .castSound = "audio/skill_01.mp3"},
    {.heroID = kHeroOne, .skillID = 4, .attackPerLevel = 10, .baseAttack = 1000, .hitEffect = "0031",
     .castSound = "audio/zeko2_skill_04.mp3", .jolt = Jolt::Shake, .groundedFoesOnly = true},
    {.heroID = kHeroOne, .skillID = 5, .attackPerLevel = 10, .baseAttack = 500, .hitEffect = "0015",
     .impactSound = "audio/zeko2_skill_05.mp3", .pulsesOnImpact = true, .speed = 600, .lifetime = 2},
    {.heroID = kHeroTwo, .skillID = 1, .attackPerLevel = 50, .baseAttack = 100, .hitEffect = "0030",
     .jolt = Jolt::Shake, .impactSound = "audio/zeko2_skill_04.mp3", .pulsesOnImpact = true,
     .debuff = Buff::Weakness, .debuffSeconds = 3, .speed = 800, .anchor = {0.5f, 0.5f}, .explodes = true},
    {.heroID = kHeroTwo, .skillID = 3, .attackPerLevel = 50, .baseAttack = 500, .hitEffect = "0030",
     .castSound = "audio/skill_05.mp3", .pulsesOnImpact = true, .debuff = Buff::Freeze, .debuffSeconds = 4,
     .anchor = {0, 0}},
    {.heroID = kHeroTwo, .skillID = 4, .attackPerLevel = 45, .baseAttack = 450, .hitEffect = "0021",
     .jolt = Jolt::Shake, .debuff = Buff::Freeze, .debuffSeconds = 8},
    {.heroID = kHeroTwo, .skillID = 5, .attackPerLevel = 80, .baseAttack = 800, .hitEffect = "0030",
     .castSound = "audio/skill_15.mp3", .jolt = Jolt::Pulse},
};
// clang-format on

constexpr float kOffMapMargin = 200;
constexpr int kTravellingMoveType = 1;
constexpr Size kExplosionSize{180, 120};

// Null when no row has both numbers. The pointer leads into a constant table, so it stays valid
// for as long as any strike holds it.
const SkillArmature::Traits* traitsOf(const ActorSkillDataTable& skill) {
    const auto* found = std::ranges::find_if(kSkills, [&](const auto& traits) {
        return traits.heroID == skill.getHeroID() && traits.skillID == skill.getSkillID();
    });
    return found == std::end(kSkills) ? nullptr : found;
}

}  // namespace

SkillArmature* SkillArmature::createSkill(FightScene* scene, HeroArmature* hero, ActorSkillDataTable* skillData,
                                          int dir, int pointTypeX, int pointTypeY, Vec2 heroPoint, float hurtPercent) {
    const Traits* traits = traitsOf(*skillData);
    if (!traits) return nullptr;

    auto* skill = make<SkillArmature>();
    skill->setFightScene(scene);
    skill->traits_ = traits;
    skill->SkillData_ = skillData;
    skill->ParentHero_ = hero;
    // The scene must be set by now, because heroDamageFactor looks up the hero through it. The
    // factor is fixed here: a potion that runs out later does not weaken a strike already made.
    skill->setHurtPercent(hurtPercent * skill->heroDamageFactor());

    const bool isPhysical = traits->heroID == kHeroOne;
    const ActorDataTable& caster = *hero->getActorData();
    skill->setHurtType(isPhysical ? kPhysical : kSpecial);
    // Hero one's skills are physical and the others special, and the choice of hurt type and of
    // the caster's attack value must go together.
    skill->setAttackValue(traits->attackPerLevel * skillData->getLevel() + traits->baseAttack +
                          (isPhysical ? caster.getPAttackValue() : caster.getSAttackValue()));
    // Taken from the scene's current hero, while the attack value above comes from the hero who
    // cast the skill.
    skill->setHitValue(scene->getHero()->getHitValue());

    skill->initActorArmature(skillData->getFileName());
    skill->setActorSize({skillData->getWidth(), skillData->getHeight()});
    skill->setCollisionAnchorPoint(traits->anchor);
    skill->setIsCheckReachBorder(!traits->explodes);
    // Comes after the armature is made, since launch attaches its listeners to it.
    skill->launch(dir, pointTypeX, pointTypeY, heroPoint);
    // Other move types start at rest and travel only once the animation sends a "move" event.
    skill->isTravelling_ = skillData->getMoveType() == kTravellingMoveType;
    if (traits->lifetime > 0) skill->runAction(act::after(traits->lifetime, [skill] { skill->leave(); }));
    return skill;
}

void SkillArmature::onAttackEvent(bool isFirstOfPass) {
    if (isFirstOfPass && traits_->castSound) playEffect(traits_->castSound);
    if (traits_->jolt == Jolt::Pulse) doScaleMapScreen(1.025f, 2);
    if (traits_->jolt == Jolt::Shake) doVerticalVibratingScreen(8, 2);
    checkAttack();
}

void SkillArmature::checkStatus(float dt) {
    if (isIn(StatusDead)) return;
    // The first tick settles the strike, which leaves StatusReset, so the search for ground is not
    // repeated on later ticks.
    if (isIn(StatusReset)) settle(SkillData_->getIsCheckLineIntersect());
    // The margin of 200 points lets a strike go fully out of sight first. It also ends an
    // exploding skill that never meets a foe.
    if (getPositionX() < -kOffMapMargin || getPositionX() > getMapWidth() + kOffMapMargin) return leave();

    if (isTravelling_) setPositionX(getPositionX() + signOf(getDir()) * traits_->speed * dt);
    if (SkillData_->getIsCheckLineIntersect()) fall(dt);
    // Runs after the move and the fall, so foes are tested against this tick's position.
    if (isTravelling_) checkAttack();
}

// A foe still on its way in is passed over: no blow can throw it clear yet, so a travelling skill would strike it
// every tick, heaping its debuff on it and the combo up without end.
void SkillArmature::checkAttack() {
    bool connected = false;
    for (ActorBase* foe : livingFoes()) {
        if (!canHit(*foe)) continue;
        // The first foe in reach sets off the explosion. Returning here leaves the combo and
        // impact effects to the nested checkAttack, so they are not counted twice.
        if (traits_->explodes && isTravelling_) return explodeAt(*foe);
        strike(*foe);
        connected = true;
    }
    // The combo, sound and pulse below come once per check, whether one foe was struck or five.
    if (!connected) return;
    getFightScene()->AddCombo();
    if (traits_->impactSound) playEffect(traits_->impactSound);
    if (traits_->pulsesOnImpact) doScaleMapScreen(1.025f, 2);
}

bool SkillArmature::canHit(const ActorBase& foe) const {
    return reaches(foe) && (!traits_->groundedFoesOnly || foe.getIsLineIntersect());
}

void SkillArmature::explodeAt(const ActorBase& foe) {
    // Must be cleared before checkAttack is called again: with it still set, the same foe would
    // lead straight back here without end.
    isTravelling_ = false;
    setActorSize(kExplosionSize);
    setPositionX(foe.getPositionX());
    setCurrentSegment("dead");
    checkAttack();
}

void SkillArmature::strike(ActorBase& foe) {
    if (traits_->debuff) foe.addBuff(*traits_->debuff, traits_->debuffSeconds);
    foe.showHurtLife({.attacker = ParentHero_,
                      .dir = getDir(),
                      .numberStyle = NumberStyle::Enemy,
                      .attack = getAttackValue(),
                      .hitEffect = traits_->hitEffect,
                      .percent = getHurtPercent() * 100});
    playEffect("audio/skillHurtEnemySound.mp3");

    // Needs a name to live until the end of the method. An unnamed temporary would put the forced
    // state back before setBlow runs.
    const ArmourBreak armourBreak(foe);
    foe.setBlow(getDir(), 180, 240);
}

}  // namespace zeko
